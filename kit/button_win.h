// Push buttons: a BUTTON control that runs its action on each press. The
// buttons with an image build on it.
#pragma once

#include "kit/control_win.h"
#include "kit/controls.h"

namespace kit {

class PushButton : public Control {
 public:
  PushButton(std::string name, HWND hwnd, Action action);
  void command(WORD notification) override;

 private:
  Action action_;
};

// The style of every push button of the kit.
inline constexpr DWORD kPushButtonStyle = BS_PUSHBUTTON | WS_TABSTOP;

}  // namespace kit
