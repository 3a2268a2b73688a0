/*
 * Lists the tools of a tooltip in another process. One remote block holds a TTTOOLINFOW followed
 * by a text buffer. For each index, TTM_ENUMTOOLSW fills the struct in that block, and the struct
 * is read back. Its lpszText is then pointed at the buffer and TTM_GETTEXTW is sent, so each tool
 * takes two round trips through the same memory.
 */
#include "tooltips_win.h"

#include <commctrl.h>

#include <stdexcept>

#include "control_state_win.h"
#include "remote_memory_win.h"

namespace e2e {
namespace {

// Room for the longest tip text a tooltip keeps, in characters.
constexpr size_t kTextChars = 1024;
// The block's layout is the struct at offset 0, then kTextChars wide characters.
constexpr size_t kTextOffset = sizeof(TTTOOLINFOW);

}  // namespace

std::vector<Tool> tooltipTools(HWND tooltip) {
  DWORD processId = 0;
  GetWindowThreadProcessId(tooltip, &processId);
  // If tooltip is not a window, processId stays 0, OpenProcess fails and the constructor throws.
  RemoteBuffer remote(processId, kTextOffset + kTextChars * sizeof(wchar_t));

  const auto count = sendBounded(tooltip, TTM_GETTOOLCOUNT, 0, 0);
  std::vector<Tool> tools;
  for (LRESULT i = 0; i < count; ++i) {
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    remote.write(0, &info, sizeof info);
    if (!sendBounded(tooltip, TTM_ENUMTOOLSW, static_cast<WPARAM>(i), remote.address())) {
      throw std::runtime_error("tooltip did not give tool " + std::to_string(i));
    }
    remote.read(0, &info, sizeof info);

    // Ask for the text separately: TTM_ENUMTOOLSW does not bound the copy.
    const wchar_t empty = L'\0';
    // The pointer must be an address in the tooltip's process, hence the remote address and not a
    // local one.
    info.lpszText = reinterpret_cast<LPWSTR>(remote.address(kTextOffset));
    remote.write(0, &info, sizeof info);
    // The first character is cleared so that a reply which writes no text reads as empty, not as
    // the previous tool's text.
    remote.write(kTextOffset, &empty, sizeof empty);
    // wParam gives the buffer's size in characters. The reply is not checked; the cleared first
    // character covers a missed reply.
    sendBounded(tooltip, TTM_GETTEXTW, kTextChars, remote.address());
    std::wstring text(kTextChars, L'\0');
    remote.read(kTextOffset, text.data(), kTextChars * sizeof(wchar_t));
    // The text ends at the first NUL. With no NUL in all 1024 characters, 1023 are kept; for
    // "Check tip" the NUL is at 9, so the size is 9.
    text.resize(text.find(L'\0') == std::wstring::npos ? kTextChars - 1 : text.find(L'\0'));

    tools.push_back({info.uFlags, info.hwnd, info.uId, text});
  }
  return tools;
}

}  // namespace e2e
