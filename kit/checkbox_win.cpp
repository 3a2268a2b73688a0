// Check boxes: auto check boxes whose value is their state as a logical.
#include "kit/controls.h"
#include "kit/window_win.h"

namespace kit {

namespace {

// Keeps no state of its own: the check state is always read from the control itself.
class CheckBox final : public Control {
 public:
  using Control::Control;

  std::optional<rt::Value> value() const override {
    // Only BST_CHECKED counts as true; any other state reads as false.
    return rt::Value::logical(SendMessageW(hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED);
  }
};

}  // namespace

void DEFINECHECKBOX(const CheckBoxArgs& args) {
  Window& window = windowForNewControl("_DEFINECHECKBOX", args.name);
  const HWND hwnd = window.createControl("_DEFINECHECKBOX", args.name, WC_BUTTONW, BS_AUTOCHECKBOX | WS_TABSTOP,
                                         args.place, args.caption);
  // The initial state is set before the tooltip is added and the control is registered.
  SendMessageW(hwnd, BM_SETCHECK, args.checked ? BST_CHECKED : BST_UNCHECKED, 0);
  window.addTooltip("_DEFINECHECKBOX", args.name, hwnd, args.tooltip);
  window.add(std::make_unique<CheckBox>(args.name, hwnd));
}

}  // namespace kit
