// The tools of another process's tooltip control, read through memory placed
// in that process (TTM_ENUMTOOLSW and TTM_GETTEXTW carry pointers).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

struct Tool {
  UINT flags = 0;
  HWND window = nullptr;  // the window the tool belongs to (TTTOOLINFO.hwnd)
  UINT_PTR id = 0;        // a control's HWND when flags hold TTF_IDISHWND
  std::wstring text;
};

// Every tool of tooltip, in the control's order. Throws std::runtime_error when
// the tooltip does not answer or its process's memory cannot be used.
[[nodiscard]] std::vector<Tool> tooltipTools(HWND tooltip);

}  // namespace e2e
