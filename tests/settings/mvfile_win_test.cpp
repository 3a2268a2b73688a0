// Share modes are real only under Windows: a file another opener holds
// without sharing refuses both the save and the restore, with code 32.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include <filesystem>

#include "runtime/files.h"
#include "runtime/winhandle.h"
#include "runtime/wintext.h"
#include "settings/mvfile.h"
#include "settings_fixture.h"

namespace {

using rt::Value;

constexpr int kSharingViolation = 32;  // ERROR_SHARING_VIOLATION

// Another opener of the file, holding it with the given share mode.
rt::UniqueFile holdFile(const std::string& name, DWORD access, DWORD share) {
  // Opens only an existing file, with the caller's access and share mode. The handle stays open
  // until the returned UniqueFile is destroyed or reset, and callers check the result with
  // ASSERT_TRUE before relying on it.
  return rt::UniqueFile(CreateFileW(rt::toWide(name).c_str(), access, share, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
}

class MvFileSharingTest : public SettingsFileTest {
 protected:
  // Every test starts from one saved file holding the public CVER as "2.3". Its 37 bytes are kept
  // in saved so a test can check byte for byte that a refused save left the file as it was.
  void SetUp() override {
    SettingsFileTest::SetUp();
    file = path("rv.mem");
    rt::declarePublic("CVER", Value::text("2.3"));
    MVSAVE({Value::text(file), Value::text("*"), Value::logical(true)});
    saved = readBytes(file);
    ASSERT_EQ(saved.size(), 37u);
  }

  static void MVSAVE(std::vector<Value> args) { settings::MVSAVE(args); }

  // Counts every entry in the test folder, folders as well as files, so a test can show that no
  // new file was left behind.
  std::size_t entries() const {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path(""))))
      ++count;
    return count;
  }

  static DWORD attributesOf(const std::string& name) { return GetFileAttributesW(rt::toWide(name).c_str()); }

  std::string file;
  std::string saved;
};

TEST_F(MvFileSharingTest, SaveIsRefusedWhileAnotherOpenerHoldsTheFile) {
  // The first two holders share nothing, and the third shares reads and writes but not deletion.
  // The save must fail with the sharing violation under all three.
  const struct {
    const char* name;
    DWORD access, share;
  } kHolders[] = {
      {"reader sharing nothing", GENERIC_READ, 0},
      {"writer sharing nothing", GENERIC_READ | GENERIC_WRITE, 0},
      {"reader sharing reads and writes", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE},
  };
  // CVER is changed first, so a save that got through would no longer match saved.
  rt::assign("CVER", Value::text("9.9"));
  for (const auto& holder : kHolders) {
    SCOPED_TRACE(holder.name);
    // errors collects across iterations, so it is emptied before each holder.
    errors.clear();
    {
      // The holder lives only in this block, so the file is released before the error checks and
      // before the next holder opens it.
      const rt::UniqueFile held = holdFile(file, holder.access, holder.share);
      ASSERT_TRUE(held);
      // A single Default answer makes the save give up after its first error instead of retrying.
      answers = {rt::Answer::Default};
      EXPECT_FALSE(run([&] { MVSAVE({Value::text(file), Value::text("*"), Value::logical(true)}); }).has_value());
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].genCode, rt::GenCode::Create);
    EXPECT_EQ(errors[0].subCode, 2006);
    EXPECT_EQ(errors[0].osCode, kSharingViolation);
    EXPECT_EQ(readBytes(file), saved);
    EXPECT_EQ(entries(), 1u);  // no new file left beside it
  }
}

TEST_F(MvFileSharingTest, SaveRetriesOnceTheHolderLetsGo) {
  rt::assign("CVER", Value::text("9.9"));
  rt::UniqueFile held = holdFile(file, GENERIC_READ, 0);
  answers = {rt::Answer::Retry};
  // The handler releases the holder when the error is raised, so the Retry answer finds the file
  // free. Exactly one error is expected, and the retried save writes "9.9".
  onError = [&](const rt::RuntimeError&) { held.reset(); };
  EXPECT_FALSE(run([&] { MVSAVE({Value::text(file), Value::text("*"), Value::logical(true)}); }).has_value());
  EXPECT_EQ(errors.size(), 1u);
  // The value of CVER starts at byte 32, so "9.9" there proves the retried save replaced the file.
  EXPECT_EQ(readBytes(file).substr(32, 3), "9.9");
}

TEST_F(MvFileSharingTest, RestoreGivesUpQuietlyOnDefault) {
  // A holder that shares nothing blocks reading as well. On Default the restore reports the open
  // error and returns logical false rather than unwinding.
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
  // A reader that shares reads and writes leaves the restore free to read, so it returns "2.3"
  // without raising any error.
  const rt::UniqueFile held = holdFile(file, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
  ASSERT_TRUE(held);
  EXPECT_EQ(settings::MVRESTORE({Value::text(file), Value::logical(true)}).text(), "2.3");
}

TEST_F(MvFileSharingTest, AStaleEntryOfTheOldFixedTemporaryNameBlocksNothing) {
  // A leftover entry named after the settings file plus ".tmp" must not hinder the save, whether
  // it is a folder or a read-only file.
  const std::string stale = file + ".tmp";
  const struct {
    const char* name;
    std::function<void()> make;
  } kStale[] = {
      {"folder", [&] { std::filesystem::create_directory(stale); }},
      {"read-only file",
       [&] {
         writeBytes(stale, "stale");
         SetFileAttributesW(rt::toWide(stale).c_str(), FILE_ATTRIBUTE_READONLY);
       }},
  };
  for (const auto& entry : kStale) {
    SCOPED_TRACE(entry.name);
    entry.make();
    // CVER takes the case name, so the six bytes from offset 32 ("folder" or "read-o") show that
    // this iteration's save landed.
    rt::assign("CVER", Value::text(entry.name));
    EXPECT_FALSE(run([&] { MVSAVE({Value::text(file), Value::text("*"), Value::logical(true)}); }).has_value());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(readBytes(file).substr(32, 6), std::string(entry.name).substr(0, 6));
    EXPECT_EQ(entries(), 2u);  // the settings file and the stale entry, nothing else
    // Read-only is cleared first so that remove can delete the stale file before the next case.
    SetFileAttributesW(rt::toWide(stale).c_str(), FILE_ATTRIBUTE_NORMAL);
    std::filesystem::remove(stale);
  }
}

TEST_F(MvFileSharingTest, AHiddenOldFileStaysHidden) {
  // The save must keep the hidden bit on the replaced file and leave no extra entry beside it.
  ASSERT_TRUE(SetFileAttributesW(rt::toWide(file).c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  rt::assign("CVER", Value::text("9.9"));
  EXPECT_FALSE(run([&] { MVSAVE({Value::text(file), Value::text("*"), Value::logical(true)}); }).has_value());
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(readBytes(file).substr(32, 3), "9.9");
  EXPECT_NE(attributesOf(file) & FILE_ATTRIBUTE_HIDDEN, 0u);
  EXPECT_EQ(entries(), 1u);
}

TEST_F(MvFileSharingTest, AReadOnlyOldFileIsRefusedAndStaysAsItWas) {
  ASSERT_TRUE(SetFileAttributesW(rt::toWide(file).c_str(), FILE_ATTRIBUTE_READONLY));
  rt::assign("CVER", Value::text("9.9"));
  answers = {rt::Answer::Default};
  EXPECT_FALSE(run([&] { MVSAVE({Value::text(file), Value::text("*"), Value::logical(true)}); }).has_value());
  ASSERT_EQ(errors.size(), 1u);
  // Windows refuses the claim on the old file (the create error); where the
  // claim gets through (Wine run by root), the replace refuses: the write
  // error, the new file removed. Either names the settings file.
  EXPECT_TRUE(errors[0].genCode == rt::GenCode::Create || errors[0].genCode == rt::GenCode::Write);
  EXPECT_EQ(errors[0].fileName, file);
  EXPECT_EQ(readBytes(file), saved);
  EXPECT_NE(attributesOf(file) & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_EQ(entries(), 1u);
  // Read-only is cleared at the end so the file no longer resists deletion.
  SetFileAttributesW(rt::toWide(file).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(MvFileSharingTest, AReplaceThatFailsLeavesBothFilesWhole) {
  // replaceFile is called directly here, with a fresh file standing beside the settings file and a
  // third path that must not exist after the failed replace.
  const std::string fresh = path("rv.mem.new.tmp");
  writeBytes(fresh, "new contents");
  {
    // Another opener that does not let the file be deleted or renamed.
    const rt::UniqueFile held = holdFile(file, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_TRUE(held);
    // A nonzero return reports the refused replace; the checks after the block show that neither
    // file changed.
    EXPECT_NE(rt::replaceFile(fresh, file, path("rv.mem.old.tmp")), 0);
  }
  EXPECT_EQ(readBytes(file), saved);
  EXPECT_EQ(readBytes(fresh), "new contents");
  EXPECT_FALSE(exists(path("rv.mem.old.tmp")));
}

}  // namespace
