// The kit's message boxes. Every box goes through showMessage, so a test can
// take the place of the user with setMessagePrompt. Windows build only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kit {

enum class MessageIcon { None, Information, Stop };

// A box with one OK button, owned by the active window.
struct Message {
  std::string text{};
  std::string title{};
  MessageIcon icon = MessageIcon::None;
  bool systemModal = false;
};

// Answers the boxes instead of the user while it is set.
using MessagePrompt = std::function<void(const Message&)>;

// Installs `prompt` (an empty one restores the real boxes); returns the previous one.
MessagePrompt setMessagePrompt(MessagePrompt prompt);

// Shows the box and returns when it is closed.
void showMessage(const Message& message);

// A system-modal box with the text, no icon and a blank title.
void MSGBOX(std::string_view text);

// A system-modal box with the information icon and the title.
void MSGINFO(std::string_view text, std::string_view title);

}  // namespace kit
