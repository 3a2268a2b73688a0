/*
 * Creates a push button in the open window definition, then registers it so that the window routes
 * the button's notifications back to it.
 */
#include "kit/button_win.h"

#include "kit/window_win.h"

namespace kit {

PushButton::PushButton(std::string name, HWND hwnd, Action action)
    : Control(std::move(name), hwnd), action_(std::move(action)) {}

void PushButton::command(WORD notification) {
  // Only a click notification runs the action, and an empty action is skipped.
  if (notification == BN_CLICKED && action_) action_();
}

void DEFINEBUTTON(const ButtonArgs& args) {
  Window& window = windowForNewControl("_DEFINEBUTTON", args.name);
  const HWND hwnd =
      window.createControl("_DEFINEBUTTON", args.name, WC_BUTTONW, kPushButtonStyle, args.place, args.caption);
  window.add(std::make_unique<PushButton>(args.name, hwnd, args.action));
}

}  // namespace kit
