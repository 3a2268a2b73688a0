/*
 * Checks the two renderings of an ErrorReport. reportText lists every field as written, one per
 * line ending in CR LF. reportHtml puts the same fields in table cells with <, >, & and quotes
 * escaped. The fixture fills every field, several of them with text that needs escaping, so both
 * renderings are checked against the same values.
 */
#include "kit/errorreport.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

class ErrorReportTest : public ::testing::Test {
 protected:
  ErrorReportTest() {
    // The fields are year, month, day, hour, minute and second. The renderings zero-pad them, so
    // month 3 and minute 5 appear as 03 and 05.
    report.time = {2024, 3, 7, 9, 5, 1};
    report.error.subsystem = "BASE";
    report.error.genCode = rt::GenCode::Open;
    report.error.description = "Open error <b>";
    report.error.subCode = 2012;
    report.error.operation = "FCOPY";
    report.error.fileName = "c:\\a&b\\rv.exe";
    report.error.osCode = 5;
    report.error.canRetry = true;
    report.error.canDefault = false;
    report.error.args = {rt::Value::text("<i>x</i>"), rt::Value::integer(7)};
    report.routines = {"MAIN", "POTVRDI"};
  }
  ErrorReport report;
};

TEST_F(ErrorReportTest, TextHoldsEveryFieldAsItIs) {
  // Text arguments are quoted and numbers are not. The general code appears as its number followed
  // by its name, e.g. Open as 21 Open error.
  EXPECT_EQ(reportText(report),
            "Time: 2024-03-07 09:05:01\r\n"
            "Subsystem: BASE\r\n"
            "General code: 21 Open error\r\n"
            "Description: Open error <b>\r\n"
            "Sub-code: 2012\r\n"
            "Operation: FCOPY\r\n"
            "File: c:\\a&b\\rv.exe\r\n"
            "OS code: 5\r\n"
            "Retry offered: yes\r\n"
            "Default offered: no\r\n"
            "Argument 1: \"<i>x</i>\"\r\n"
            "Argument 2: 7\r\n"
            "Routines: MAIN > POTVRDI\r\n");
}

TEST_F(ErrorReportTest, HtmlHoldsEveryFieldEscaped) {
  const std::string html = reportHtml(report);
  for (const char* part : {"2024-03-07 09:05:01", "BASE", "21 Open error", "Open error &lt;b&gt;", "2012", "FCOPY",
                           "c:\\a&amp;b\\rv.exe", "<td>5</td>", "<td>yes</td>", "<td>no</td>",
                           "&quot;&lt;i&gt;x&lt;/i&gt;&quot;", "<td>7</td>", "MAIN &gt; POTVRDI"}) {
    SCOPED_TRACE(part);
    EXPECT_NE(html.find(part), std::string::npos);
  }
  // No text of the error reaches the log as markup.
  EXPECT_EQ(html.find("<b>"), std::string::npos);
  EXPECT_EQ(html.find("<i>"), std::string::npos);
}

// With nothing to list, the Argument lines disappear entirely, while the Routines line and table
// row remain with an empty value.
TEST_F(ErrorReportTest, AnErrorWithoutArgumentsOrRoutinesStillListsItsFields) {
  report.error.args.clear();
  report.routines.clear();
  const std::string text = reportText(report);
  EXPECT_EQ(text.find("Argument"), std::string::npos);
  EXPECT_NE(text.find("Routines: \r\n"), std::string::npos);
  EXPECT_NE(reportHtml(report).find("<th align=\"left\">Routines</th><td></td>"), std::string::npos);
}

}  // namespace
}  // namespace kit
