/*
 * Builds the lParam of keyboard messages by hand and posts key and mouse messages straight to a
 * window of another process; every post that fails throws with the last Windows error.
 */
#include "keyboard_win.h"

#include "win_error_win.h"

namespace e2e {
namespace {

// Bit 29 is the context code (Alt held), bit 30 the previous key state, bit 31 the transition
// state of a key message.
constexpr LPARAM kAltHeld = LPARAM{1} << 29;
constexpr LPARAM kWasDown = LPARAM{1} << 30;
constexpr LPARAM kReleased = LPARAM{1} << 31;

// Repeat count 1 in the low 16 bits and the key's scan code from bit 16 up; a scan code of 0x1E
// gives 0x001E0001.
LPARAM keyData(UINT vk) { return 1 | static_cast<LPARAM>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)) << 16; }

void post(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!PostMessageW(target, message, wParam, lParam)) {
    throwLastError("PostMessageW of a key");
  }
}

wchar_t upper(wchar_t letter) {
  // Upper case because the virtual-key code of a letter key is its upper-case letter.
  CharUpperBuffW(&letter, 1);
  return letter;
}

bool isLatinLetter(wchar_t letter) { return (letter >= L'A' && letter <= L'Z') || (letter >= L'a' && letter <= L'z'); }

}  // namespace

void postKey(HWND target, UINT vk) {
  post(target, WM_KEYDOWN, vk, keyData(vk));
  post(target, WM_KEYUP, vk, keyData(vk) | kWasDown | kReleased);
}

void postAltKey(HWND target, UINT vk) {
  post(target, WM_SYSKEYDOWN, vk, keyData(vk) | kAltHeld);
  post(target, WM_SYSKEYUP, vk, keyData(vk) | kAltHeld | kWasDown | kReleased);
}

void postAltLetter(HWND target, wchar_t letter) {
  if (isLatinLetter(letter)) {
    postAltKey(target, upper(letter));
  } else {
    // Posted as a single character message with repeat count 1 and Alt held, without key-down or
    // key-up.
    post(target, WM_SYSCHAR, letter, 1 | kAltHeld);
  }
}

void postClick(HWND control) {
  RECT client{};
  GetClientRect(control, &client);
  // Centre of the client area in client coordinates; a 115 by 35 client area gives 57,17.
  const LPARAM middle = MAKELPARAM((client.right - client.left) / 2, (client.bottom - client.top) / 2);
  post(control, WM_LBUTTONDOWN, MK_LBUTTON, middle);
  post(control, WM_LBUTTONUP, 0, middle);
}

}  // namespace e2e
