// What only Windows has: hidden and system attributes, and share modes that
// refuse a copy's source or destination.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "runtime/codepage.h"
#include "runtime/files.h"
#include "runtime/winhandle.h"
#include "runtime/wintext.h"
#include "tests/support/answered_errors.h"

namespace {

using FilesWinTest = AnsweredErrorsTest;

constexpr int kSharingViolation = 32;  // ERROR_SHARING_VIOLATION

rt::UniqueFile holdUnshared(const std::string& name) {
  return rt::UniqueFile(CreateFileW(rt::toWide(name).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
}

TEST_F(FilesWinTest, HiddenAndSystemFilesDoNotExist) {
  const struct {
    const char* name;
    DWORD attributes;
    bool exists;
  } kCases[] = {
      {"plain.exe", FILE_ATTRIBUTE_NORMAL, true},
      {"readonly.exe", FILE_ATTRIBUTE_READONLY, true},
      {"archive.exe", FILE_ATTRIBUTE_ARCHIVE, true},
      {"hidden.exe", FILE_ATTRIBUTE_HIDDEN, false},
      {"system.exe", FILE_ATTRIBUTE_SYSTEM, false},
      {"both.exe", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    writeBytes(path(c.name), "MZ");
    ASSERT_TRUE(SetFileAttributesW(rt::toWide(path(c.name)).c_str(), c.attributes));
    EXPECT_EQ(rt::fileExists(path(c.name)), c.exists);
  }
  // A wildcard that matches only hidden or system files finds nothing; one
  // that also matches a plain file finds it.
  EXPECT_FALSE(rt::fileExists(path("*m.exe")));
  EXPECT_TRUE(rt::fileExists(path("*.exe")));
}

TEST_F(FilesWinTest, PathsLongerThanTheOldLimitAreTestedWhole) {
  // A name of 300 bytes cannot be resolved (no component may pass 255), so it
  // does not exist, although its first 262 bytes might name a file.
  writeBytes(path("rv.exe"), "MZ");
  EXPECT_FALSE(rt::fileExists(path("rv.exe") + std::string(300, 'x')));
}

TEST_F(FilesWinTest, ASourceHeldWithoutSharingRefusesTheCopyWithCode32) {
  writeBytes(path("source"), "bytes");
  const rt::UniqueFile held = holdUnshared(path("source"));
  ASSERT_TRUE(held);
  answers = {rt::Answer::Default};
  bool copied = true;
  EXPECT_FALSE(run([&] { copied = rt::copyFile(path("source"), path("copy")); }).has_value());
  EXPECT_FALSE(copied);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].genCode, rt::GenCode::Open);
  EXPECT_EQ(errors[0].osCode, kSharingViolation);
  EXPECT_EQ(errors[0].fileName, path("source"));
  EXPECT_EQ(entries(), (std::vector<std::string>{"source"}));
}

// The copy's claim refuses a destination that is no file it may replace (a
// folder is not moved aside) or that another opener holds; the destination
// stays as it was and no temporary file stays.
TEST_F(FilesWinTest, ADestinationThatIsNoReplaceableFileStaysAsItWas) {
  writeBytes(path("source"), "new bytes");
  const struct {
    const char* name;
    std::function<rt::UniqueFile()> make;  // what holds the destination during the copy, if anything
    std::function<void()> expectUnchanged;
  } kCases[] = {
      {"a file held without sharing",
       [&] {
         writeBytes(path("copy"), "old bytes");
         rt::UniqueFile held = holdUnshared(path("copy"));
         EXPECT_TRUE(held);
         return held;
       },
       [&] {
         EXPECT_EQ(readBytes(path("copy")), "old bytes");
         ASSERT_TRUE(DeleteFileW(rt::toWide(path("copy")).c_str()));
       }},
      {"a folder with a file in it",
       [&] {
         EXPECT_TRUE(CreateDirectoryW(rt::toWide(path("copy")).c_str(), nullptr));
         writeBytes(path("copy") + "\\inside.txt", "inside");
         return rt::UniqueFile();
       },
       [&] {
         const DWORD attributes = GetFileAttributesW(rt::toWide(path("copy")).c_str());
         ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
         EXPECT_NE(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
         EXPECT_EQ(readBytes(path("copy") + "\\inside.txt"), "inside");
         ASSERT_TRUE(DeleteFileW(rt::toWide(path("copy") + "\\inside.txt").c_str()));
         ASSERT_TRUE(RemoveDirectoryW(rt::toWide(path("copy")).c_str()));
       }},
      {"a read-only file",
       [&] {
         writeBytes(path("copy"), "old bytes");
         EXPECT_TRUE(SetFileAttributesW(rt::toWide(path("copy")).c_str(), FILE_ATTRIBUTE_READONLY));
         return rt::UniqueFile();
       },
       [&] {
         EXPECT_EQ(readBytes(path("copy")), "old bytes");
         ASSERT_TRUE(SetFileAttributesW(rt::toWide(path("copy")).c_str(), FILE_ATTRIBUTE_NORMAL));
         ASSERT_TRUE(DeleteFileW(rt::toWide(path("copy")).c_str()));
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    rt::UniqueFile held = c.make();
    errors.clear();
    answers = {rt::Answer::Default};
    bool copied = true;
    EXPECT_FALSE(run([&] { copied = rt::copyFile(path("source"), path("copy")); }).has_value());
    EXPECT_FALSE(copied);
    held.reset();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].genCode, rt::GenCode::Create);
    EXPECT_EQ(errors[0].fileName, path("copy"));
    EXPECT_EQ(entries(), (std::vector<std::string>{"copy", "source"}));
    ASSERT_NO_FATAL_FAILURE(c.expectUnchanged());
  }
}

// Under "EN" a file name crosses as code page 437: the two bytes of a UTF-8
// letter name two letters, so the file is another one than under UTF-8.
TEST_F(FilesWinTest, UnderTheEnglishCodePageANameWithAUtf8LetterNamesAnotherFile) {
  const std::string zhe = "\xD0\x96";  // Cyrillic Zhe in UTF-8; 0xD0 and 0x96 are U+2568 and U+00FB in 437
  // The names go after the folder as bytes: path() would convert them on its own.
  std::string folder = path("x");
  folder.pop_back();
  rt::selectCodePage(rt::CodePage::EN);
  rt::File file;
  const int created = rt::createForWriting(folder + zhe + ".txt", file);
  rt::selectCodePage(rt::CodePage::UTF8);
  ASSERT_EQ(created, 0);
  ASSERT_EQ(file.close(), 0);
  EXPECT_FALSE(rt::fileExists(folder + zhe + ".txt"));
  EXPECT_TRUE(rt::fileExists(folder + rt::fromWide(L"\u2568\u00FB.txt")));
}

}  // namespace
