// What crosses the kit's boundary around a button's action: every exception is
// reported like a runtime error and ends the process with exit code 0. Each
// case runs in a child process (a death test), which writes its log in a
// folder of its own.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <new>
#include <stdexcept>

#include "kit/controls.h"
#include "kit/errorhandler.h"
#include "kit/messagebox.h"
#include "kit_fixture_win.h"
#include "runtime/memvars.h"

namespace kit {
namespace {

class ErrorBoundaryTest : public KitTest {
 protected:
  // The child process runs SetUp again: it finds the parent's folder in the
  // environment it inherits.
  void SetUp() override {
    KitTest::SetUp();
    wchar_t inherited[MAX_PATH] = {};
    if (GetEnvironmentVariableW(kFolderVariable, inherited, MAX_PATH) != 0) {
      folder = inherited;
      return;
    }
    wchar_t temp[MAX_PATH] = {};
    ASSERT_NE(GetTempPathW(MAX_PATH, temp), 0U);
    folder = std::wstring(temp) + L"kit_boundary_" + std::to_wstring(GetCurrentProcessId());
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    ASSERT_TRUE(SetEnvironmentVariableW(kFolderVariable, folder.c_str()));
  }
  void TearDown() override {
    DeleteFileW(logPath().c_str());
    RemoveDirectoryW(folder.c_str());
    SetEnvironmentVariableW(kFolderVariable, nullptr);
    KitTest::TearDown();
  }

  static constexpr const wchar_t* kFolderVariable = L"KORVELO_BOUNDARY_TEST_FOLDER";

  std::wstring logPath() const { return folder + L"\\" + rt::toWide(kErrorLogName); }

  // In the child: a window whose button runs `action` inside a routine, the
  // stop box answered by the test, then the press.
  void pressButtonRunning(const std::function<void()>& action) const {
    if (!SetCurrentDirectoryW(folder.c_str())) return;
    setMessagePrompt([](const Message&) {});
    DEFINEWINDOW({.name = "frmBoundary", .place = {100, 100, 300, 200}, .title = "boundary"});
    DEFINEBUTTON({.name = "cmdThrow", .place = {10, 10, 80, 30}, .caption = "throw", .action = [action] {
                    const rt::Scope routine("FOLDERZACOPY");
                    action();
                  }});
    ENDWINDOW();
    const rt::Scope main("MAIN");
    SendMessageW(GetDlgItem(windowTitled("boundary"), kFirstControlId), BM_CLICK, 0, 0);
  }

  std::string log() const {
    std::ifstream in(logPath().c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::wstring folder;
};

TEST_F(ErrorBoundaryTest, AnExceptionFromAnActionIsReportedAndEndsWithExitCodeZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    const char* name;
    std::function<void()> action;
    const char* expected;
  } kCases[] = {
      {"runtime error", [] { throw std::runtime_error("disk <gone>"); },
       "Unexpected C++ exception std::runtime_error: disk &lt;gone&gt;"},
      {"out of memory", [] { throw std::bad_alloc(); }, "Unexpected C++ exception std::bad_alloc"},
      {"not a standard exception", [] { throw 7; }, "of a kind outside the standard library"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(pressButtonRunning(c.action), ::testing::ExitedWithCode(0), "");
    const std::string written = log();
    EXPECT_NE(written.find(c.expected), std::string::npos) << written;
    EXPECT_NE(written.find("<td>0 Internal error</td>"), std::string::npos);
    EXPECT_NE(written.find("<td>MAIN &gt; FOLDERZACOPY</td>"), std::string::npos);
    DeleteFileW(logPath().c_str());
  }
}

}  // namespace
}  // namespace kit
