/*
 * Reads another process's windows from the test process, mostly by sending messages through
 * sendBounded so a hung program throws instead of hanging the test. Texts and list items are read
 * in two steps, the length first and then a buffer one longer for the terminator. Button image
 * lists go through a RemoteBuffer in the button's process, and focus comes from the GUI thread's
 * state, polled by waitForFocus.
 */
#include "control_state_win.h"

#include <commctrl.h>

#include <stdexcept>

#include "find_window_win.h"
#include "remote_memory_win.h"

namespace e2e {

LRESULT sendBounded(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  // SMTO_ABORTIFHUNG also gives up at once on a window Windows already deems hung; a zero return
  // covers both cases.
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, static_cast<UINT>(kReactTimeout.count()),
                           &result)) {
    throw std::runtime_error("window did not answer message " + std::to_string(message));
  }
  return static_cast<LRESULT>(result);
}

std::wstring className(HWND window) {
  wchar_t name[256] = {};
  // Class names longer than 255 characters are cut to fit the buffer.
  GetClassNameW(window, name, 256);
  return name;
}

std::wstring windowText(HWND window) {
  const auto length = static_cast<size_t>(sendBounded(window, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(length + 1, L'\0');
  const auto copied =
      static_cast<size_t>(sendBounded(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  // copied counts characters without the terminator, so this drops the trailing zero and any room
  // left over if the text shrank between the two messages.
  text.resize(copied);
  return text;
}

std::wstring messageBoxText(HWND box) {
  std::wstring text;
  // Static children are taken in z-order and joined with nothing between them.
  for (HWND child : childWindows(box)) {
    if (lstrcmpiW(className(child).c_str(), L"Static") == 0) {
      text += windowText(child);
    }
  }
  return text;
}

LONG_PTR windowStyle(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }

LONG_PTR windowExStyle(HWND window) { return GetWindowLongPtrW(window, GWL_EXSTYLE); }

Placement screenPlacement(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

Placement placementInParent(HWND control, HWND parent) {
  RECT rect{};
  GetWindowRect(control, &rect);
  // Maps both corners of the screen rectangle into parent's client coordinates in one call.
  MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

std::vector<std::wstring> comboItems(HWND combo) {
  const auto count = sendBounded(combo, CB_GETCOUNT, 0, 0);
  if (count < 0) {
    throw std::runtime_error("combo box gave no item count");
  }
  std::vector<std::wstring> items;
  for (LRESULT i = 0; i < count; ++i) {
    const auto length = sendBounded(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
    if (length < 0) {
      throw std::runtime_error("combo box gave no length for an item");
    }
    std::wstring item(static_cast<size_t>(length) + 1, L'\0');
    const auto copied = sendBounded(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
    // CB_ERR is negative, so a failed copy leaves an empty item.
    item.resize(copied < 0 ? 0 : static_cast<size_t>(copied));
    items.push_back(item);
  }
  return items;
}

int comboSelection(HWND combo) { return static_cast<int>(sendBounded(combo, CB_GETCURSEL, 0, 0)); }

int checkState(HWND button) { return static_cast<int>(sendBounded(button, BM_GETCHECK, 0, 0)); }

ButtonImage buttonImage(HWND button) {
  DWORD processId = 0;
  GetWindowThreadProcessId(button, &processId);
  RemoteBuffer remote(processId, sizeof(BUTTON_IMAGELIST));
  BUTTON_IMAGELIST list{};
  // The zeroed struct is written first so the remote memory holds defined values before the button
  // fills it.
  remote.write(0, &list, sizeof list);
  if (!sendBounded(button, BCM_GETIMAGELIST, 0, remote.address())) {
    return {};
  }
  remote.read(0, &list, sizeof list);
  return {list.himl != nullptr, list.uAlign};
}

unsigned editLimit(HWND edit) { return static_cast<unsigned>(sendBounded(edit, EM_GETLIMITTEXT, 0, 0)); }

HWND focusOfThread(DWORD threadId) {
  GUITHREADINFO info{};
  // GetGUIThreadInfo fails unless cbSize is set; a failure gives nullptr.
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(threadId, &info) ? info.hwndFocus : nullptr;
}

HWND waitForFocus(DWORD threadId, HWND expected, Millis timeout) {
  HWND seen = nullptr;
  pollFor(timeout, [&] {
    seen = focusOfThread(threadId);
    return seen == expected;
  });
  return seen;
}

DWORD threadOf(HWND window) { return GetWindowThreadProcessId(window, nullptr); }

}  // namespace e2e
