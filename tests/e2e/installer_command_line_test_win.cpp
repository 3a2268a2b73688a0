// The command line picks the country: the first argument that is no "//"
// switch. A code outside the six ends in the runtime-error report (the log
// appended in the working folder, the "Program Error" box, exit code 0) and
// never shows the installer window.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "control_state_win.h"
#include "expected_texts.h"
#include "find_window_win.h"
#include "installer_fixture_win.h"
#include "keyboard_win.h"
#include "runtime/wintext.h"
#include "work_folder_win.h"

namespace e2e {
namespace {

using CommandLine = InstallerTest;

TEST_F(CommandLine, FirstPassedArgumentIsTheCountry) {
  const struct {
    const wchar_t* arguments;
    const wchar_t* country;
  } kCases[] = {
      {L"", L"KS"},       {L"//x RS", L"RS"},  {L"HR MK", L"HR"},
      {L"\"BA\"", L"BA"}, {L"\t MK  ", L"MK"}, {L"//x //y=1 \"CG\" KS", L"CG"},
  };
  for (const auto& c : kCases) {
    const std::wstring arguments = c.arguments;
    SCOPED_TRACE("arguments [" + rt::fromWide(arguments) + "]");
    ASSERT_NO_FATAL_FAILURE(open(arguments));
    const CountryTexts& texts = countryTexts(c.country);
    EXPECT_EQ(windowText(window_), texts.title);
    EXPECT_EQ(windowText(control(Control::lblJazik)), texts.labelJazik);
    const std::vector<std::wstring> languages(texts.languages.begin(), texts.languages.end());
    EXPECT_EQ(comboItems(control(Control::cbJazik)), languages);
    postClick(control(Control::cmdCancel));
    EXPECT_EQ(waitForExit(), 0u);
  }
}

const wchar_t* const kLog = L"ErrorLog.Htm";

class UnknownCountry : public InstallerTest {
 protected:
  // Waits for the "Program Error" box, watching that no installer window
  // exists meanwhile; returns the box, or nullptr when none shows in time.
  HWND waitForErrorBox() {
    return pollFor(kStartTimeout, [&] {
      if (findTopLevel(TopLevelQuery(process_->id(), kInstallerClass).hiddenToo()) != nullptr) {
        sawInstallerWindow_ = true;
      }
      return findTopLevel(TopLevelQuery(process_->id(), L"#32770").titled(L"Program Error"));
    });
  }

  bool sawInstallerWindow_ = false;
};

TEST_F(UnknownCountry, ReportsTheMissingTextAndShowsNoWindow) {
  for (const wchar_t* arguments : {L"mk", L"\"\"", L"Mk", L"\"MK \"", L"XX"}) {
    const std::wstring tail = arguments;
    SCOPED_TRACE("arguments [" + rt::fromWide(tail) + "]");
    emptyFolder(folder_.path());
    sawInstallerWindow_ = false;
    ASSERT_NO_FATAL_FAILURE(start(tail));

    HWND box = waitForErrorBox();
    ASSERT_NE(box, nullptr) << "no \"Program Error\" box";
    EXPECT_NE(messageBoxText(box).find(L"CVALUETXBFOLDER"), std::wstring::npos);
    postClick(childById(box, IDOK));
    EXPECT_EQ(waitForExit(), 0u);
    EXPECT_FALSE(sawInstallerWindow_) << "the installer window was defined";

    EXPECT_EQ(folder_.entries(), std::vector<std::wstring>{kLog});
    EXPECT_NE(folder_.read(kLog).find("CVALUETXBFOLDER"), std::string::npos);
  }
}

TEST_F(UnknownCountry, AppendsToTheLogAndKeepsEarlierReports) {
  const std::string earlier = "<p>an earlier report</p>\r\n";
  folder_.write(kLog, earlier);
  ASSERT_NO_FATAL_FAILURE(start(L"mk"));
  HWND box = waitForErrorBox();
  ASSERT_NE(box, nullptr) << "no \"Program Error\" box";
  postClick(childById(box, IDOK));
  EXPECT_EQ(waitForExit(), 0u);

  const std::string log = folder_.read(kLog);
  EXPECT_EQ(log.substr(0, earlier.size()), earlier);
  EXPECT_NE(log.find("CVALUETXBFOLDER", earlier.size()), std::string::npos);
}

}  // namespace
}  // namespace e2e
