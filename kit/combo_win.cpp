// Combo boxes: drop-down lists (CBS_DROPDOWNLIST, unsorted) whose value is
// the number of the selected item.
#include "kit/controls.h"
#include "kit/window_win.h"

#include "runtime/wintext.h"

namespace kit {

namespace {

constexpr int kListHeight = 200;  // room below the box for the open list

class Combo final : public Control {
 public:
  using Control::Control;

  std::optional<rt::Value> value() const override {
    const LRESULT index = SendMessageW(hwnd(), CB_GETCURSEL, 0, 0);
    return rt::Value::integer(index == CB_ERR ? 0 : index + 1);
  }
};

int boxHeight(HWND combo) {
  RECT box{};
  GetWindowRect(combo, &box);
  return box.bottom - box.top;
}

// Makes the closed box `height` pixels high. Its height follows from the
// selection field's item height, which systems report back differently from
// how they take it, so the second try corrects what the first one missed.
void fitBoxHeight(HWND combo, int height) {
  LRESULT field = SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
  for (int attempt = 0; attempt < 2 && field != CB_ERR && boxHeight(combo) != height; ++attempt) {
    field += height - boxHeight(combo);
    if (field <= 0) return;
    SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
  }
}

}  // namespace

void DEFINECOMBO(const ComboArgs& args) {
  Window& window = windowForNewControl("_DEFINECOMBO", args.name);
  // The height given to a drop-down list's window includes the open list.
  Placement withList = args.place;
  withList.height += kListHeight;
  const HWND hwnd = window.createControl("_DEFINECOMBO", args.name, WC_COMBOBOXW,
                                         CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, withList, "");
  for (const std::string& item : args.items)
    if (SendMessageW(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(rt::toWide(item).c_str())) < 0)
      raiseCreateError("_DEFINECOMBO", args.name);
  SendMessageW(hwnd, CB_SETCURSEL, static_cast<WPARAM>(args.selected - 1), 0);
  fitBoxHeight(hwnd, args.place.height);
  window.addTooltip("_DEFINECOMBO", args.name, hwnd, args.tooltip);
  window.add(std::make_unique<Combo>(args.name, hwnd));
}

}  // namespace kit
