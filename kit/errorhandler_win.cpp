/*
 * Reports a runtime error and ends the process. The report's text and HTML are built from the
 * error, the current local time and the routine chain. The HTML goes to the log before the stop
 * box appears, and the process exits with code 0 after the box.
 */
#include "kit/errorhandler_win.h"

#include <windows.h>

#include "kit/errorreport.h"
#include "kit/messagebox.h"
#include "runtime/memvars.h"

namespace kit {

namespace {

ReportTime now() {
  SYSTEMTIME t{};
  GetLocalTime(&t);
  return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

}  // namespace

void reportAndExit(const rt::RuntimeError& error) {
  const ErrorReport report{now(), error, error.routines};
  std::string text = reportText(report);
  // If the log cannot be written, the box text gains a line saying so instead.
  if (!appendToErrorLog(kErrorLogName, reportHtml(report)))
    text += "\r\nThis report could not be written to " + std::string(kErrorLogName) + ".";
  showMessage({.text = text, .title = std::string(kErrorBoxTitle), .icon = MessageIcon::Stop});
  ExitProcess(0);
}

rt::Answer handleRuntimeError(const rt::RuntimeError& error) {
  // A quiet answer returns to the runtime; every other error ends the process here.
  if (const std::optional<rt::Answer> answer = quietAnswer(error)) return *answer;
  reportAndExit(error);
}

void runGuarded(const std::function<void()>& action) {
  try {
    action();
  } catch (const rt::Unwind& unwind) {
    (void)rt::takeUnwoundRoutines();
    reportAndExit(unwind.error);
  } catch (...) {
    reportAndExit(rt::errorOfException(std::current_exception(), rt::takeUnwoundRoutines()));
  }
}

}  // namespace kit
