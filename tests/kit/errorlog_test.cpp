/*
 * Checks appendToErrorLog in a temporary folder. A missing or empty log first gets
 * kErrorLogHeader, and each report is then appended as given. A log that already has content is
 * only appended to. A path whose folder does not exist returns false rather than creating it.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/errorhandler.h"
#include "kit/errorreport.h"
#include "tests/support/temp_folder.h"

namespace kit {
namespace {

class ErrorLogTest : public TempFolderTest {
 protected:
  // The log path inside this test's temporary folder.
  std::string log() const { return path(kErrorLogName); }
};

TEST_F(ErrorLogTest, ANewLogGetsTheHeaderOnceAndEveryReportAppended) {
  ASSERT_TRUE(appendToErrorLog(log(), "<p>first</p>"));
  ASSERT_TRUE(appendToErrorLog(log(), "<p>second</p>"));
  EXPECT_EQ(readBytes(log()), std::string(kErrorLogHeader) + "<p>first</p><p>second</p>");
}

TEST_F(ErrorLogTest, AnEmptyLogGetsTheHeader) {
  writeBytes(log(), "");
  ASSERT_TRUE(appendToErrorLog(log(), "<p>x</p>"));
  EXPECT_EQ(readBytes(log()), std::string(kErrorLogHeader) + "<p>x</p>");
}

TEST_F(ErrorLogTest, AnExistingLogKeepsWhatItHolds) {
  writeBytes(log(), "earlier reports");
  ASSERT_TRUE(appendToErrorLog(log(), "<p>new</p>"));
  EXPECT_EQ(readBytes(log()), "earlier reports<p>new</p>");
}

TEST_F(ErrorLogTest, ALogThatCannotBeOpenedIsReportedAsFalse) {
  EXPECT_FALSE(appendToErrorLog(path("missing") + "/" + std::string(kErrorLogName), "<p>x</p>"));
}

}  // namespace
}  // namespace kit
