// A failure inside the standard library ends a kit program as the internal
// error its exception would give: the report is appended to "ErrorLog.Htm" and
// shown in the "Program Error" box, then the process ends with exit code 0.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "child_process_win.h"
#include "control_state_win.h"
#include "find_window_win.h"
#include "keyboard_win.h"
#include "program_path_win.h"
#include "runtime/wintext.h"
#include "work_folder_win.h"

namespace e2e {
namespace {

TEST(LibraryFailure, EndsInTheErrorReport) {
  const struct {
    const wchar_t* how;
    const char* kind;
    const char* message;
  } kCases[] = {
      {L"at", "std::out_of_range", "vector::_M_range_check: __n (which is 7) >= this->size() (which is 3)"},
      {L"length", "std::length_error", "basic_string::_M_create"},
      {L"function", "std::bad_function_call", "bad_function_call"},
      {L"terminate", "std::runtime_error", "left a function that may not throw"},
  };
  const std::wstring probe = programFromEnvironment(L"KORVELO_LIBRARY_FAILURE_PROBE_EXE");
  for (const auto& c : kCases) {
    SCOPED_TRACE(rt::fromWide(c.how));
    const WorkFolder folder;
    const ChildProcess process(probe, c.how, folder.path());
    HWND box = waitForTopLevel(TopLevelQuery(process.id(), L"#32770").titled(L"Program Error"));
    ASSERT_NE(box, nullptr) << "no \"Program Error\" box";
    const std::string shown = rt::fromWide(messageBoxText(box));
    const std::string description = std::string("Unexpected C++ exception ") + c.kind + ": " + c.message;
    for (const std::string& expected : {std::string("Internal error"), description}) {
      EXPECT_NE(shown.find(expected), std::string::npos) << expected << " not in:\n" << shown;
    }
    postClick(childById(box, IDOK));
    EXPECT_EQ(process.waitForExit(kReactTimeout), 0u);

    const std::string log = folder.read(L"ErrorLog.Htm");
    EXPECT_NE(log.find(std::string("Unexpected C++ exception ") + c.kind), std::string::npos) << log;
  }
}

}  // namespace
}  // namespace e2e
