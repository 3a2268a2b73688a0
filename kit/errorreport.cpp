/*
 * Turns a runtime error into labelled fields, then into an HTML fragment for the log or CRLF text
 * for the stop box; both renderings share reportFields.
 */
#include "kit/errorreport.h"

#include <utility>

#include "kit/htmlescape.h"

namespace kit {

namespace {

// The number with leading zeros to `width` digits (a negative one as it is).
std::string padded(int value, std::size_t width) {
  std::string digits = std::to_string(value);
  // padded(7, 2) gives "07", padded(123, 2) stays "123", and padded(-3, 2) stays "-3".
  if (value >= 0 && digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

std::string timeText(const ReportTime& t) {
  // The result reads year-month-day then hours:minutes:seconds; a time of 9:05:03 is written
  // "09:05:03".
  return padded(t.year, 4) + "-" + padded(t.month, 2) + "-" + padded(t.day, 2) + " " + padded(t.hour, 2) + ":" +
         padded(t.minute, 2) + ":" + padded(t.second, 2);
}

std::string yesNo(bool value) { return value ? "yes" : "no"; }

}  // namespace

std::vector<ReportField> reportFields(const ErrorReport& report) {
  const rt::RuntimeError& e = report.error;
  const int genCode = static_cast<int>(e.genCode);
  std::vector<ReportField> out = {
      {"Time", timeText(report.time)},
      {"Subsystem", e.subsystem},
      {"General code", std::to_string(genCode) + " " + std::string(rt::genCodeDescription(e.genCode))},
      {"Description", e.description},
      {"Sub-code", std::to_string(e.subCode)},
      {"Operation", e.operation},
      {"File", e.fileName},
      {"OS code", std::to_string(e.osCode)},
      {"Retry offered", yesNo(e.canRetry)},
      {"Default offered", yesNo(e.canDefault)},
  };
  // Arguments are numbered from 1, in the order the error stored them.
  for (std::size_t i = 0; i < e.args.size(); ++i)
    out.emplace_back("Argument " + std::to_string(i + 1), rt::describe(e.args[i]));
  std::string routines;
  // Routine names are joined with " > "; MAIN then POTVRDI gives "MAIN > POTVRDI". With no
  // routines the field is empty.
  for (const std::string& routine : report.routines) routines += (routines.empty() ? "" : " > ") + routine;
  out.emplace_back("Routines", routines);
  return out;
}

std::string reportHtml(const ErrorReport& report) {
  // The heading repeats the subsystem, the numeric general code and the description, and each of
  // these is HTML-escaped like the table cells.
  std::string html = "<h3>Error " + escapeHtml(report.error.subsystem) + "/" +
                     std::to_string(static_cast<int>(report.error.genCode)) + ": " +
                     escapeHtml(report.error.description) + "</h3>\r\n<table border=\"1\">\r\n";
  for (const auto& [label, value] : reportFields(report))
    html += "<tr><th align=\"left\">" + escapeHtml(label) + "</th><td>" + escapeHtml(value) + "</td></tr>\r\n";
  return html + "</table>\r\n<hr>\r\n";
}

std::string reportText(const ErrorReport& report) {
  std::string text;
  // Each field becomes one "label: value" line ending in CRLF, unescaped.
  for (const auto& [label, value] : reportFields(report)) text += label + ": " + value + "\r\n";
  return text;
}

}  // namespace kit
