/*
 * Shows the kit's message boxes through MessageBoxW, unless a prompt installed with
 * setMessagePrompt is set; that prompt then gets each box instead and nothing appears on screen.
 */
#include "kit/messagebox.h"

#include <windows.h>

#include <utility>

#include "runtime/wintext.h"

namespace kit {

namespace {

// A function-local static, made on the first call, so setMessagePrompt and showMessage share one
// prompt.
MessagePrompt& installedPrompt() {
  static MessagePrompt prompt;
  return prompt;
}

UINT iconStyle(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None: return 0;
    case MessageIcon::Information: return MB_ICONINFORMATION;
    case MessageIcon::Stop: return MB_ICONSTOP;
  }
  // Reached only for a value outside the enumeration, which then shows no icon.
  return 0;
}

}  // namespace

MessagePrompt setMessagePrompt(MessagePrompt prompt) { return std::exchange(installedPrompt(), std::move(prompt)); }

void showMessage(const Message& message) {
  if (const MessagePrompt& prompt = installedPrompt()) {
    prompt(message);
    return;
  }
  const UINT style = MB_OK | iconStyle(message.icon) | (message.systemModal ? MB_SYSTEMMODAL : 0);
  MessageBoxW(GetActiveWindow(), rt::toWide(message.text).c_str(), rt::toWide(message.title).c_str(), style);
}

void MSGBOX(std::string_view text) {
  showMessage({.text = std::string(text), .title = "", .icon = MessageIcon::None, .systemModal = true});
}

void MSGINFO(std::string_view text, std::string_view title) {
  showMessage({.text = std::string(text), .title = std::string(title), .icon = MessageIcon::Information,
               .systemModal = true});
}

}  // namespace kit
