/*
 * Repeats the error log checks through Win32 calls in a folder made per test. The path is held as
 * UTF-8 and converted with rt::toWide for each file call. Reading in binary mode compares the
 * bytes exactly as appendToErrorLog wrote them.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>

#include "kit/errorhandler.h"
#include "kit/errorreport.h"
#include "runtime/wintext.h"

namespace kit {
namespace {

// A fresh folder of its own under the temporary folder, for each test.
class ErrorLogTest : public ::testing::Test {
 protected:
  // The folder name joins the process id and the test name, so each test and each concurrent run
  // gets its own folder. CreateDirectoryW fails if the folder already exists, which stops the
  // test.
  void SetUp() override {
    wchar_t temp[MAX_PATH] = {};
    ASSERT_NE(GetTempPathW(MAX_PATH, temp), 0U);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = rt::fromWide(temp) + "kit_errorlog_" + std::to_string(GetCurrentProcessId()) + "_" + test->name();
    ASSERT_TRUE(CreateDirectoryW(rt::toWide(folder).c_str(), nullptr));
    log = folder + "\\" + std::string(kErrorLogName);
  }
  void TearDown() override {
    // The log is deleted first because RemoveDirectoryW removes only an empty folder.
    DeleteFileW(rt::toWide(log).c_str());
    RemoveDirectoryW(rt::toWide(folder).c_str());
  }
  std::string contents() const {
    std::ifstream in(rt::toWide(log).c_str(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  std::string folder;
  std::string log;
};

TEST_F(ErrorLogTest, ANewLogGetsTheHeaderOnceAndEveryReportAppended) {
  ASSERT_TRUE(appendToErrorLog(log, "<p>first</p>"));
  ASSERT_TRUE(appendToErrorLog(log, "<p>second</p>"));
  EXPECT_EQ(contents(), std::string(kErrorLogHeader) + "<p>first</p><p>second</p>");
}

TEST_F(ErrorLogTest, AnExistingLogKeepsWhatItHolds) {
  {
    std::ofstream out(rt::toWide(log).c_str(), std::ios::binary);
    out << "earlier reports";
  }
  ASSERT_TRUE(appendToErrorLog(log, "<p>new</p>"));
  EXPECT_EQ(contents(), "earlier reports<p>new</p>");
}

TEST_F(ErrorLogTest, ALogThatCannotBeOpenedIsReportedAsFalse) {
  // The missing subfolder is never created, so opening fails.
  EXPECT_FALSE(appendToErrorLog(folder + "\\missing\\" + std::string(kErrorLogName), "<p>x</p>"));
}

}  // namespace
}  // namespace kit
