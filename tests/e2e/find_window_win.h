// Finding another process's windows from outside: its top-level windows by
// class, owner and title, and a window's controls by their IDs.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "wait.h"

namespace e2e {

// Which top-level window to look for: a process's visible window of a class,
// narrowed by owner and title when asked.
struct TopLevelQuery {
  TopLevelQuery(DWORD process, std::wstring windowClass) : processId(process), className(std::move(windowClass)) {}
  TopLevelQuery& ownedBy(HWND window) {
    owner = window;
    return *this;
  }
  TopLevelQuery& titled(std::wstring text) {
    title = std::move(text);
    return *this;
  }
  TopLevelQuery& hiddenToo() {
    visibleOnly = false;
    return *this;
  }

  DWORD processId;
  std::wstring className;             // matched without case
  std::optional<HWND> owner;          // GW_OWNER must be this window
  std::optional<std::wstring> title;  // exact window text
  bool visibleOnly = true;
};

// Every top-level window of the process, in z-order.
[[nodiscard]] std::vector<HWND> topLevelWindows(DWORD processId);
// The first top-level window that matches, or nullptr.
[[nodiscard]] HWND findTopLevel(const TopLevelQuery& query);
// As findTopLevel, waiting up to timeout for the window to appear; nullptr when it does not.
[[nodiscard]] HWND waitForTopLevel(const TopLevelQuery& query, Millis timeout = kStartTimeout);
// Waits up to timeout for the window to be gone (destroyed or hidden); true when it is.
[[nodiscard]] bool waitUntilGone(HWND window, Millis timeout = kReactTimeout);

// The direct child of parent with control ID id, or nullptr.
[[nodiscard]] HWND childById(HWND parent, int id);
// Every direct child of parent, in z-order.
[[nodiscard]] std::vector<HWND> childWindows(HWND parent);

}  // namespace e2e
