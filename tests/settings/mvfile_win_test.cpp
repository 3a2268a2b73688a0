// Share modes are real only under Windows: a file another opener holds
// without sharing refuses both the save and the restore, with code 32.
#include <windows.h>

#include <gtest/gtest.h>

#include "runtime/winhandle.h"
#include "runtime/wintext.h"
#include "settings/mvfile.h"
#include "settings_fixture.h"

namespace {

using rt::Value;

constexpr int kSharingViolation = 32;  // ERROR_SHARING_VIOLATION

// Another opener of the file, holding it with the given share mode.
rt::UniqueFile holdFile(const std::string& name, DWORD access, DWORD share) {
  return rt::UniqueFile(CreateFileW(rt::toWide(name).c_str(), access, share, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
}

class MvFileSharingTest : public SettingsFileTest {
 protected:
  void SetUp() override {
    SettingsFileTest::SetUp();
    file = path("rv.mem");
    rt::declarePublic("CVER", Value::text("2.3"));
    MVSAVE({Value::text(file), Value::text("*"), Value::logical(true)});
    saved = readBytes(file);
    ASSERT_EQ(saved.size(), 37u);
  }

  static void MVSAVE(std::vector<Value> args) { settings::MVSAVE(args); }

  std::string file;
  std::string saved;
};

TEST_F(MvFileSharingTest, SaveIsRefusedWhileAnotherOpenerHoldsTheFile) {
  const struct {
    const char* name;
    DWORD access, share;
  } kHolders[] = {
      {"reader sharing nothing", GENERIC_READ, 0},
      {"writer sharing nothing", GENERIC_READ | GENERIC_WRITE, 0},
      {"reader sharing reads and writes", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE},
  };
  rt::assign("CVER", Value::text("9.9"));
  for (const auto& holder : kHolders) {
    SCOPED_TRACE(holder.name);
    errors.clear();
    {
      const rt::UniqueFile held = holdFile(file, holder.access, holder.share);
      ASSERT_TRUE(held);
      answers = {rt::Answer::Default};
      EXPECT_FALSE(run([&] { MVSAVE({Value::text(file), Value::text("*"), Value::logical(true)}); }).has_value());
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].genCode, rt::GenCode::Create);
    EXPECT_EQ(errors[0].subCode, 2006);
    EXPECT_EQ(errors[0].osCode, kSharingViolation);
    EXPECT_EQ(readBytes(file), saved);
    EXPECT_FALSE(exists(file + ".tmp"));
  }
}

TEST_F(MvFileSharingTest, SaveRetriesOnceTheHolderLetsGo) {
  rt::assign("CVER", Value::text("9.9"));
  rt::UniqueFile held = holdFile(file, GENERIC_READ, 0);
  answers = {rt::Answer::Retry};
  onError = [&](const rt::RuntimeError&) { held.reset(); };
  EXPECT_FALSE(run([&] { MVSAVE({Value::text(file), Value::text("*"), Value::logical(true)}); }).has_value());
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(readBytes(file).substr(32, 3), "9.9");
}

TEST_F(MvFileSharingTest, RestoreGivesUpQuietlyOnDefault) {
  const rt::UniqueFile held = holdFile(file, GENERIC_READ | GENERIC_WRITE, 0);
  ASSERT_TRUE(held);
  answers = {rt::Answer::Default};
  Value result;
  EXPECT_FALSE(run([&] { result = settings::MVRESTORE({Value::text(file), Value::logical(true)}); }).has_value());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].genCode, rt::GenCode::Open);
  EXPECT_EQ(errors[0].subCode, 2005);
  EXPECT_EQ(errors[0].osCode, kSharingViolation);
  EXPECT_TRUE(result.isLogical());
  EXPECT_FALSE(result.logical());
}

TEST_F(MvFileSharingTest, RestoreReadsBesideASharingReader) {
  const rt::UniqueFile held = holdFile(file, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
  ASSERT_TRUE(held);
  EXPECT_EQ(settings::MVRESTORE({Value::text(file), Value::logical(true)}).text(), "2.3");
}

}  // namespace
