// A write that fails part way (here: the file-size limit standing in for a
// full disk) must leave the previous file as it was.
#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "settings/mvfile.h"
#include "settings_fixture.h"

namespace {

using rt::Value;
using settings::MVSAVE;

// Lowers the file-size limit for the test's duration; writes past it fail
// with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t previousHandler_;
};

TEST_F(SettingsFileTest, FailedWriteKeepsThePreviousFile) {
  rt::Scope routine("TEST");
  rt::declarePrivate("CVER", Value::text("2.3"));
  const std::string file = path("rv.mem");
  MVSAVE({Value::text(file), Value::text("*"), Value::logical(true)});
  const std::string before = readBytes(file);

  rt::assign("CVER", Value::text(std::string(200000, 'x')));
  answers = {rt::Answer::Retry, rt::Answer::Default};
  {
    FileSizeLimit limit(4096);
    EXPECT_FALSE(run([&] { MVSAVE({Value::text(file), Value::text("*"), Value::logical(true)}); }).has_value());
  }
  ASSERT_EQ(errors.size(), 2u);  // retry wrote again and failed again
  for (const rt::RuntimeError& e : errors) {
    EXPECT_EQ(e.genCode, rt::GenCode::Write);
    EXPECT_EQ(e.description, "Write error");
    EXPECT_EQ(e.subCode, 2009);
    // The write that failed went to the new file beside the old one.
    EXPECT_TRUE(e.fileName.starts_with(file + ".") && e.fileName.ends_with(".tmp")) << e.fileName;
    EXPECT_EQ(e.osCode, EFBIG);
    EXPECT_TRUE(e.canRetry && e.canDefault);
  }
  EXPECT_EQ(readBytes(file), before);
  EXPECT_FALSE(exists(errors[0].fileName));
  EXPECT_FALSE(exists(errors[1].fileName));
}

TEST_F(SettingsFileTest, ReplaceKeepsThePermissionsOfTheOldFile) {
  rt::Scope routine("TEST");
  rt::declarePrivate("CVER", Value::text("2.3"));
  const std::string file = path("rv.mem");
  MVSAVE({Value::text(file), Value::text("*"), Value::logical(true)});
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  rt::assign("CVER", Value::text("9.9"));
  MVSAVE({Value::text(file), Value::text("*"), Value::logical(true)});
  EXPECT_EQ(readBytes(file).substr(32, 3), "9.9");
  EXPECT_EQ(std::filesystem::status(file).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
