/*
 * Finds windows of a given process: top-level ones by a query of class, owner, title and
 * visibility, and children by control id. Each query enumerates the windows afresh, so
 * waitForTopLevel simply repeats findTopLevel until one matches or the time runs out.
 */
#include "find_window_win.h"

#include "control_state_win.h"

namespace e2e {
namespace {

BOOL CALLBACK collect(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  // TRUE keeps EnumWindows going over every top-level window.
  return TRUE;
}

bool matches(HWND window, const TopLevelQuery& query) {
  if (query.visibleOnly && !IsWindowVisible(window)) {
    return false;
  }
  if (lstrcmpiW(className(window).c_str(), query.className.c_str()) != 0) {
    return false;
  }
  if (query.owner && GetWindow(window, GW_OWNER) != *query.owner) {
    return false;
  }
  // The title is read last, as it costs a message to the window and may throw when the window does
  // not answer.
  return !query.title || windowText(window) == *query.title;
}

}  // namespace

std::vector<HWND> topLevelWindows(DWORD processId) {
  std::vector<HWND> all;
  EnumWindows(collect, reinterpret_cast<LPARAM>(&all));
  std::vector<HWND> ours;
  for (HWND window : all) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == processId) {
      ours.push_back(window);
    }
  }
  return ours;
}

HWND findTopLevel(const TopLevelQuery& query) {
  for (HWND window : topLevelWindows(query.processId)) {
    if (matches(window, query)) {
      return window;
    }
  }
  return nullptr;
}

HWND waitForTopLevel(const TopLevelQuery& query, Millis timeout) {
  return pollFor(timeout, [&] { return findTopLevel(query); });
}

bool waitUntilGone(HWND window, Millis timeout) {
  // A hidden window counts as gone, as well as a destroyed one.
  return pollFor(timeout, [&] { return !IsWindow(window) || !IsWindowVisible(window); });
}

HWND childById(HWND parent, int id) {
  for (HWND child : childWindows(parent)) {
    // Only direct children are searched; the first with that id wins.
    if (GetDlgCtrlID(child) == id) {
      return child;
    }
  }
  return nullptr;
}

std::vector<HWND> childWindows(HWND parent) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

}  // namespace e2e
