/*
 * Converts texts between the active code page (437 under "EN", else UTF-8) and UTF-16 for Windows
 * calls. Each direction calls Windows twice: once to size the result, then to fill it.
 */
#include "runtime/wintext.h"

#include <windows.h>

#include "runtime/codepage.h"

namespace rt {

namespace {

// "EN" is code page 437: each byte one character.
UINT windowsCodePage() { return activeCodePage() == CodePage::EN ? 437 : CP_UTF8; }

}  // namespace

std::wstring toWide(std::string_view text) {
  // A zero length would make the Windows call fail, so empty input returns at once.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // With no output buffer this only returns the count of UTF-16 units needed.
  const int count = MultiByteToWideChar(windowsCodePage(), 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(count), L'\0');
  MultiByteToWideChar(windowsCodePage(), 0, text.data(), size, wide.data(), count);
  return wide;
}

std::string fromWide(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // Again a sizing call; null default-character arguments are what UTF-8 requires.
  const int count = WideCharToMultiByte(windowsCodePage(), 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(count), '\0');
  WideCharToMultiByte(windowsCodePage(), 0, text.data(), size, bytes.data(), count, nullptr, nullptr);
  return bytes;
}

}  // namespace rt
