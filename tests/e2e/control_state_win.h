// Reading another process's windows and controls from outside: class, text,
// styles, placement, combo items, check state, button images and the keyboard
// focus. Messages whose pointers Windows does not copy between processes go
// through memory placed in the other process.
#pragma once

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "wait.h"

namespace e2e {

struct Placement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Placement&) const = default;
};

// How test failures show a placement: "x,y width x height".
inline void PrintTo(const Placement& place, std::ostream* out) {
  *out << place.x << "," << place.y << " " << place.width << "x" << place.height;
}

[[nodiscard]] std::wstring className(HWND window);
// The window's text as the window itself answers WM_GETTEXT (an edit box: what
// it shows now). Throws std::runtime_error when the window does not answer in time.
[[nodiscard]] std::wstring windowText(HWND window);
// The text a message box shows: the texts of its static controls, joined.
[[nodiscard]] std::wstring messageBoxText(HWND box);
[[nodiscard]] LONG_PTR windowStyle(HWND window);
[[nodiscard]] LONG_PTR windowExStyle(HWND window);
// Outer rectangle on the screen.
[[nodiscard]] Placement screenPlacement(HWND window);
// Outer rectangle relative to the top-left corner of parent's client area.
[[nodiscard]] Placement placementInParent(HWND control, HWND parent);

// The text of a message box: the texts of its "Static" children, together.
[[nodiscard]] std::wstring messageBoxText(HWND box);

// The items of a combo box, in list order. Throws when the box does not answer.
[[nodiscard]] std::vector<std::wstring> comboItems(HWND combo);
// The selected item's index from 0, or CB_ERR when none.
[[nodiscard]] int comboSelection(HWND combo);
// BST_CHECKED, BST_UNCHECKED or BST_INDETERMINATE.
[[nodiscard]] int checkState(HWND button);
// The image list a button shows beside its caption (BCM_GETIMAGELIST, read
// through the button's process): whether it has one, and its alignment.
struct ButtonImage {
  bool present = false;
  UINT align = 0;  // BUTTON_IMAGELIST_ALIGN_...
};
[[nodiscard]] ButtonImage buttonImage(HWND button);
// EM_GETLIMITTEXT of an edit box.
[[nodiscard]] unsigned editLimit(HWND edit);

// The window that has the keyboard focus in the GUI thread, or nullptr.
[[nodiscard]] HWND focusOfThread(DWORD threadId);
// Waits up to timeout for the GUI thread's focus to be on expected, and
// returns where the focus was last seen (expected, or what it was instead).
[[nodiscard]] HWND waitForFocus(DWORD threadId, HWND expected, Millis timeout = kReactTimeout);
// The GUI thread that owns window.
[[nodiscard]] DWORD threadOf(HWND window);

// Sends message and returns its result, failing with std::runtime_error when
// the window does not answer within a few seconds (so a hung program cannot hang the test).
LRESULT sendBounded(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace e2e
