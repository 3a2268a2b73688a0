// Text boxes: single-line EDIT controls whose value is their text.
#include "kit/controls.h"
#include "kit/properties.h"
#include "kit/window_win.h"

#include "runtime/wintext.h"

namespace kit {

namespace {

class TextBox final : public Control {
 public:
  using Control::Control;

  std::optional<rt::Value> value() const override {
    // The buffer holds the reported length plus one for the terminating null.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd())) + 1, L'\0');
    // The string is then cut to the count GetWindowTextW returns, so a shorter text or a failed
    // call, which returns 0, leaves no trailing nulls.
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd(), text.data(), static_cast<int>(text.size()))));
    return rt::Value::text(rt::fromWide(text));
  }

  bool setValue(const rt::Value& value) override {
    // Only a text value is taken; any other kind returns false, which SETPROPERTY turns into the
    // argument error.
    return value.isText() && SetWindowTextW(hwnd(), rt::toWide(withoutTrailingBlanks(value.text())).c_str());
  }
};

}  // namespace

void DEFINETEXTBOX(const TextBoxArgs& args) {
  Window& window = windowForNewControl("_DEFINETEXTBOX", args.name);
  const HWND hwnd = window.createControl("_DEFINETEXTBOX", args.name, WC_EDITW, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP,
                                         args.place, args.value, WS_EX_CLIENTEDGE);
  SendMessageW(hwnd, EM_SETLIMITTEXT, 0, 0);  // 0: the largest length the control can hold
  window.addTooltip("_DEFINETEXTBOX", args.name, hwnd, args.tooltip);
  // createControl took this control's id from the control count, so add must come before any
  // further control is created for the ids to match controlById.
  window.add(std::make_unique<TextBox>(args.name, hwnd));
}

}  // namespace kit
