// The folder test against real files, folders and drives (Windows build).
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "helpers/folder_test.h"
#include "runtime/winhandle.h"
#include "runtime/wintext.h"

namespace {

// A fresh folder under the temporary folder, with the entries the cases need.
class FolderTest : public testing::Test {
 protected:
  // The folder name carries the process id, so two runs of the tests at once do not share a tree.
  // GetTempPathW ends in a backslash, which is why every relative entry below begins with "\\".
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    ASSERT_NE(GetTempPathW(MAX_PATH, temp), 0u);
    root_ = rt::fromWide(temp) + "korvelo-folder-test-" + std::to_string(GetCurrentProcessId());
    // The root itself must exist before any entry inside it is made.
    mkdir("");
    mkdir("\\empty");
    mkdir("\\Program");
    mkdir("\\hiddenfolder", FILE_ATTRIBUTE_HIDDEN);
    mkdir("\\systemfolder", FILE_ATTRIBUTE_SYSTEM);
    // A visible folder whose only entry is hidden: the folder still counts, the file inside does
    // not.
    mkdir("\\onlyhidden");
    file("\\onlyhidden\\secret.txt", FILE_ATTRIBUTE_HIDDEN);
    file("\\plain.txt");
    file("\\hidden.txt", FILE_ATTRIBUTE_HIDDEN);
    file("\\system.txt", FILE_ATTRIBUTE_SYSTEM);
    mkdir("\\Документи");
    // Saved so TearDown can put it back after a test changes the current directory.
    GetCurrentDirectoryW(MAX_PATH, oldDirectory_);
  }

  void TearDown() override {
    // Put back first, so that no folder of the tree is still the current directory when it is
    // removed.
    SetCurrentDirectoryW(oldDirectory_);
    for (const char* f : {"\\onlyhidden\\secret.txt", "\\plain.txt", "\\hidden.txt", "\\system.txt"}) {
      // Attributes are reset to normal before each entry is deleted.
      SetFileAttributesW(wide(f).c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileW(wide(f).c_str());
    }
    // Files go before folders, and the root ("") comes last, because RemoveDirectoryW removes only
    // empty folders.
    for (const char* d : {"\\empty", "\\Program", "\\hiddenfolder", "\\systemfolder", "\\onlyhidden",
                          "\\Документи", ""}) {
      SetFileAttributesW(wide(d).c_str(), FILE_ATTRIBUTE_NORMAL);
      RemoveDirectoryW(wide(d).c_str());
    }
  }

  std::wstring wide(const char* relative) const { return rt::toWide(root_ + relative); }

  void mkdir(const char* relative, DWORD attributes = 0) {
    // An ASSERT in a helper returns only from the helper; the message names the entry that could
    // not be made.
    ASSERT_TRUE(CreateDirectoryW(wide(relative).c_str(), nullptr)) << relative;
    if (attributes) {
      ASSERT_TRUE(SetFileAttributesW(wide(relative).c_str(), attributes));
    }
  }

  void file(const char* relative, DWORD attributes = FILE_ATTRIBUTE_NORMAL) {
    HANDLE h = CreateFileW(wide(relative).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, attributes, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << relative;
    CloseHandle(h);
  }

  std::string root_;
  wchar_t oldDirectory_[MAX_PATH] = {};
};

// A drive letter that names no drive here.
std::string unusedDrive() {
  // Bit 0 of the mask stands for A, so letter Y tests bit 24; if that bit is clear the result is
  // "Y:\\". Letters from Y down to D are tried, and "" comes back when all are in use.
  const DWORD drives = GetLogicalDrives();
  for (char letter = 'Y'; letter > 'C'; --letter)
    if (!(drives & (1u << (letter - 'A')))) return std::string(1, letter) + ":\\";
  return "";
}

TEST_F(FolderTest, WhatCounts) {
  const struct {
    std::string path;
    bool expected;
  } kCases[] = {
      {root_ + "\\empty", true},
      {root_ + "\\empty\\", true},  // its own "." entry counts
      {root_ + "\\Program", true},
      {root_ + "\\Документи", true},
      {root_ + "\\Документи\\", true},
      {root_ + "\\hiddenfolder", false},
      {root_ + "\\systemfolder", false},
      {root_ + "\\onlyhidden", true},
      {root_ + "\\onlyhidden\\secret.txt", false},
      {root_ + "\\plain.txt", true},  // a file passes: the test does not tell files from folders
      {root_ + "\\hidden.txt", false},
      {root_ + "\\system.txt", false},
      {root_ + "\\Prog*", true},
      {root_ + "\\hidden*", false},
      {root_ + "\\*.txt", true},
      {root_ + "\\sys?em.txt", false},
      {root_ + "\\missing", false},
      {root_ + "\\missing\\", false},
      {root_ + "\\missing\\deeper", false},
      {root_ + "\\plain.txt\\", false},
      {root_ + "\\a<b", false},
      {"c:\\", true},
      {unusedDrive(), false},
      {unusedDrive() + "Korvelo", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    // Every path is asked directly and again through the 10-second limit, and both must give the
    // same answer.
    EXPECT_EQ(helpers::IMAFOLDER(c.path), c.expected);
    EXPECT_EQ(helpers::IMAFOLDERWithin(c.path, std::chrono::seconds(10)), c.expected);
  }
}

TEST_F(FolderTest, EmptyPathAndBareDriveSearchTheCurrentFolder) {
  // With the empty folder current, "" and the bare drive "c:" name that folder, and "plain.txt" is
  // not found there.
  ASSERT_TRUE(SetCurrentDirectoryW(wide("\\empty").c_str()));
  EXPECT_TRUE(helpers::IMAFOLDER(""));
  EXPECT_TRUE(helpers::IMAFOLDER("c:"));
  EXPECT_TRUE(helpers::IMAFOLDER("plain.txt") == false);
  // Back in the root, where "plain.txt" and "hidden.txt" live, a relative name finds them.
  ASSERT_TRUE(SetCurrentDirectoryW(wide("").c_str()));
  EXPECT_TRUE(helpers::IMAFOLDER("plain.txt"));  // relative to the current folder
  EXPECT_FALSE(helpers::IMAFOLDER("hidden.txt"));
}

// No drive here can be made slow without mounting a file system, so a test
// that never answers stands in for the search of a drive that does not.
TEST(AnswerWithin, ATestThatDoesNotAnswerInTimeCountsAsFalse) {
  // Manual-reset events, unsignalled, held through shared pointers so that the lambda's copies
  // keep them open even if it outlives the test's own wait.
  const auto release = std::make_shared<rt::UniqueHandle>(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  ASSERT_TRUE(*release);
  const auto started = std::make_shared<rt::UniqueHandle>(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  ASSERT_TRUE(*started);
  // The lambda signals that it is running and then blocks on release, so answerWithin has to give
  // up after 200 ms and answer false.
  EXPECT_FALSE(helpers::answerWithin(
      [release, started] {
        SetEvent(started->get());
        WaitForSingleObject(release->get(), INFINITE);
        return true;
      },
      std::chrono::milliseconds(200)));
  // The test was running all along and is still waiting: its answer came too late.
  EXPECT_EQ(WaitForSingleObject(started->get(), 0), WAIT_OBJECT_0);
  // Lets the blocked lambda return, so its thread can finish.
  SetEvent(release->get());
}

TEST(AnswerWithin, AnAnswerInTimeIsTheAnswer) {
  EXPECT_TRUE(helpers::answerWithin([] { return true; }, std::chrono::seconds(10)));
  EXPECT_FALSE(helpers::answerWithin([] { return false; }, std::chrono::seconds(10)));
  // A test that throws counts as false rather than letting the exception through.
  EXPECT_FALSE(helpers::answerWithin([]() -> bool { throw std::runtime_error("lost"); }, std::chrono::seconds(10)));
}

}  // namespace
