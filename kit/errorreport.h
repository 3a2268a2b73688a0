// The report of a runtime error that the kit's error handler writes: the same
// fields as an HTML fragment for the log "ErrorLog.Htm" and as plain text for
// the stop box.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/errors.h"

namespace kit {

// Local date and time at which the error was reported.
struct ReportTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Everything a report holds: the time, every field of the error and the
// routines that were running (outermost first).
struct ErrorReport {
  ReportTime time;
  rt::RuntimeError error;
  std::vector<std::string> routines;
};

// Written once at the start of a new, empty log file, before its first report.
inline constexpr std::string_view kErrorLogHeader =
    "<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"><title>ErrorLog</title></head><body>\r\n";

using ReportField = std::pair<std::string, std::string>;  // label, value

// The fields that both forms list, in their order: the time, every field of
// the error, each argument described, the routines.
std::vector<ReportField> reportFields(const ErrorReport& report);

// One report as a self-contained HTML fragment, appended to the log; every
// text in it is HTML-escaped.
std::string reportHtml(const ErrorReport& report);

// The same report as lines of "label: value", for the stop box.
std::string reportText(const ErrorReport& report);

}  // namespace kit
