#include "kit/errorreport.h"

#include <cstdio>
#include <utility>

#include "kit/htmlescape.h"

namespace kit {

namespace {

using Field = std::pair<std::string, std::string>;  // label, value

std::string timeText(const ReportTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buf;
}

std::string yesNo(bool value) { return value ? "yes" : "no"; }

// Both forms list these fields in this order.
std::vector<Field> fields(const ErrorReport& report) {
  const rt::RuntimeError& e = report.error;
  const int genCode = static_cast<int>(e.genCode);
  std::vector<Field> out = {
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
  for (std::size_t i = 0; i < e.args.size(); ++i)
    out.emplace_back("Argument " + std::to_string(i + 1), rt::describe(e.args[i]));
  std::string routines;
  for (const std::string& routine : report.routines) routines += (routines.empty() ? "" : " > ") + routine;
  out.emplace_back("Routines", routines);
  return out;
}

}  // namespace

std::string reportHtml(const ErrorReport& report) {
  std::string html = "<h3>Error " + escapeHtml(report.error.subsystem) + "/" +
                     std::to_string(static_cast<int>(report.error.genCode)) + ": " +
                     escapeHtml(report.error.description) + "</h3>\r\n<table border=\"1\">\r\n";
  for (const auto& [label, value] : fields(report))
    html += "<tr><th align=\"left\">" + escapeHtml(label) + "</th><td>" + escapeHtml(value) + "</td></tr>\r\n";
  return html + "</table>\r\n<hr>\r\n";
}

std::string reportText(const ErrorReport& report) {
  std::string text;
  for (const auto& [label, value] : fields(report)) text += label + ": " + value + "\r\n";
  return text;
}

}  // namespace kit
