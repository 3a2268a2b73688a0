// A failure inside the standard library ends a kit program as a runtime error
// does: the report is appended to "ErrorLog.Htm" and shown in the "Program
// Error" box, then the process ends with exit code 0.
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
    const char* generalCode;
    const char* description;
    const char* operation;
  } kCases[] = {
      {L"at", "2 Bound error", "vector::_M_range_check: __n (which is 7) >= this->size() (which is 3)",
       "std::out_of_range"},
      {L"length", "1 Argument error", "basic_string::_M_create", "std::length_error"},
      {L"function", "1 Argument error", "Call of an empty function", "std::bad_function_call"},
  };
  const std::wstring probe = programFromEnvironment(L"KORVELO_LIBRARY_FAILURE_PROBE_EXE");
  for (const auto& c : kCases) {
    SCOPED_TRACE(rt::fromWide(c.how));
    const WorkFolder folder;
    const ChildProcess process(probe, c.how, folder.path());
    HWND box = waitForTopLevel(TopLevelQuery(process.id(), L"#32770").titled(L"Program Error"));
    ASSERT_NE(box, nullptr) << "no \"Program Error\" box";
    const std::string shown = rt::fromWide(messageBoxText(box));
    for (const char* expected : {c.generalCode, c.description, c.operation}) {
      EXPECT_NE(shown.find(expected), std::string::npos) << expected << " not in:\n" << shown;
    }
    postClick(childById(box, IDOK));
    EXPECT_EQ(process.waitForExit(kReactTimeout), 0u);

    const std::string log = folder.read(L"ErrorLog.Htm");
    EXPECT_NE(log.find(c.operation), std::string::npos) << log;
  }
}

}  // namespace
}  // namespace e2e
