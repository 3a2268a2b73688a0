// What a test reads back from a status-bar control: its parts' right edges,
// texts and border types, and its font.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "kit/handles_win.h"

namespace kit {

inline std::vector<int> partEdges(HWND bar) {
  const auto count = static_cast<int>(SendMessageW(bar, SB_GETPARTS, 0, 0));
  std::vector<int> edges(static_cast<std::size_t>(count));
  SendMessageW(bar, SB_GETPARTS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(edges.data()));
  return edges;
}

// The part's text as Windows holds it.
inline std::wstring partText(HWND bar, int part) {
  const auto length = LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, static_cast<WPARAM>(part), 0));
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(bar, SB_GETTEXTW, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text.data()));
  text.resize(length);
  return text;
}

// The part's border: 0 (sunken), SBT_NOBORDERS or SBT_POPOUT.
inline int partBorder(HWND bar, int part) {
  return HIWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, static_cast<WPARAM>(part), 0)) & (SBT_NOBORDERS | SBT_POPOUT);
}

inline LOGFONTW fontOf(HWND control) {
  LOGFONTW logFont{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof logFont, &logFont);
  return logFont;
}

// The height of a font of `points` on this screen, as the kit makes it.
inline LONG fontHeight(int points) {
  const UniqueScreenDc screen(GetDC(nullptr));
  return -MulDiv(points, GetDeviceCaps(screen.get(), LOGPIXELSY), 72);
}

inline int outerWidth(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect.right - rect.left;
}

}  // namespace kit
