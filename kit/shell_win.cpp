#include "kit/shell.h"

#include <windows.h>
#include <shellapi.h>

#include <optional>
#include <string>
#include <utility>

#include "kit/session_win.h"
#include "runtime/wintext.h"

namespace kit {

namespace {

// An empty text is passed to the shell as no text at all.
std::optional<std::wstring> wideOrNone(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return rt::toWide(text);
}

const wchar_t* pointerTo(const std::optional<std::wstring>& text) { return text ? text->c_str() : nullptr; }

ShellStandIn& installedStandIn() {
  static ShellStandIn standIn;
  return standIn;
}

}  // namespace

WindowHandle GETACTIVEWINDOW() { return GetActiveWindow(); }

ShellStandIn setShellStandIn(ShellStandIn standIn) { return std::exchange(installedStandIn(), std::move(standIn)); }

void EXECUTE(WindowHandle owner, std::string_view verb, std::string_view file, std::string_view parameters,
             std::string_view directory, int showMode) {
  if (const ShellStandIn& standIn = installedStandIn()) {
    standIn({.verb = std::string(verb), .file = std::string(file), .parameters = std::string(parameters),
             .directory = std::string(directory), .showMode = showMode});
    return;
  }
  startOle();  // the shell may hand the file to an extension that needs COM
  const std::optional<std::wstring> wideVerb = wideOrNone(verb);
  const std::wstring wideFile = rt::toWide(file);
  const std::optional<std::wstring> wideParameters = wideOrNone(parameters);
  const std::optional<std::wstring> wideDirectory = wideOrNone(directory);
  // The result is not looked at: the caller relies on nothing the shell reports.
  (void)ShellExecuteW(owner, pointerTo(wideVerb), wideFile.c_str(), pointerTo(wideParameters),
                      pointerTo(wideDirectory), showMode);
}

}  // namespace kit
