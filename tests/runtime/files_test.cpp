/*
 * Exercises the rt file layer through its return codes, where 0 means success and any other value
 * a failure, and through the error handler for copyFile. The AnsweredErrorsTest fixture supplies
 * path() for names in a test folder, byte helpers, entries() to list that folder, a queue of
 * answers and the errors it was asked about. The tests cover the open modes: truncating, keeping,
 * appending and refusing an existing name. They also check fileExists with wildcards, folders and
 * bare names, and copyFile's byte-exact results, failures and retries.
 */
#include "runtime/files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/answered_errors.h"

namespace {

using FilesTest = AnsweredErrorsTest;

TEST_F(FilesTest, CreateWriteReadBack) {
  const std::string name = path("data.bin");
  writeBytes(name, std::string(100, 'o'));  // longer than what follows: create must empty it
  {
    rt::File file;
    ASSERT_EQ(rt::createForWriting(name, file), 0);
    // The written bytes hold a NUL, so the read-back proves the data passes through as a counted
    // buffer, not as a C string.
    EXPECT_EQ(file.write("abc\0def", 7), 0);
    EXPECT_EQ(file.flush(), 0);
    EXPECT_EQ(file.close(), 0);
    EXPECT_FALSE(file.isOpen());
  }
  rt::File file;
  ASSERT_EQ(rt::openForReading(name, file), 0);
  char buffer[16] = {};
  std::size_t got = 0;
  // The 16-byte buffer is larger than the 7-byte file. The first read succeeds with got = 7, and
  // the second, at the end, still returns 0 but with got = 0.
  EXPECT_EQ(file.read(buffer, sizeof buffer, got), 0);
  EXPECT_EQ(std::string(buffer, got), std::string("abc\0def", 7));  // short at the end of the file
  EXPECT_EQ(file.read(buffer, sizeof buffer, got), 0);
  EXPECT_EQ(got, 0u);
}

TEST_F(FilesTest, UpdateKeepsTheContents) {
  const std::string name = path("kept.bin");
  writeBytes(name, "contents");
  {
    rt::File file;
    // Opening for update and closing at the end of the block without writing must leave all 8
    // bytes, unlike createForWriting.
    ASSERT_EQ(rt::openForUpdate(name, file), 0);
  }
  EXPECT_EQ(readBytes(name), "contents");
}

TEST_F(FilesTest, MissingFilesAreReportedAsNotFound) {
  rt::File file;
  // isFileNotFound classifies the returned code, and a failed open must leave the file closed.
  const int readError = rt::openForReading(path("absent"), file);
  EXPECT_TRUE(rt::isFileNotFound(readError));
  EXPECT_FALSE(file.isOpen());
  EXPECT_TRUE(rt::isFileNotFound(rt::openForUpdate(path("absent"), file)));
  EXPECT_TRUE(rt::isFileNotFound(rt::removeFile(path("absent"))));
  // A missing parent folder is only required to fail; its code is not checked for the not-found
  // class.
  EXPECT_NE(rt::createForWriting(path("no-folder/file"), file), 0);
}

TEST_F(FilesTest, AFolderDoesNotOpenForReading) {
  std::filesystem::create_directory(path("folder"));
  rt::File file;
  EXPECT_NE(rt::openForReading(path("folder"), file), 0);
  EXPECT_FALSE(file.isOpen());
}

TEST_F(FilesTest, ReplaceTakesTheOldFilesPlace) {
  writeBytes(path("old"), "old bytes");
  writeBytes(path("new"), "new");
  // The new file takes the old name, and neither the new name nor the backup name remains; the
  // second call shows the target need not exist beforehand.
  EXPECT_EQ(rt::replaceFile(path("new"), path("old"), path("backup")), 0);
  EXPECT_EQ(readBytes(path("old")), "new");
  EXPECT_FALSE(exists(path("new")));
  EXPECT_FALSE(exists(path("backup")));
  writeBytes(path("new"), "first");
  EXPECT_EQ(rt::replaceFile(path("new"), path("absent"), path("backup")), 0);
  EXPECT_EQ(readBytes(path("absent")), "first");
  EXPECT_EQ(rt::removeFile(path("absent")), 0);
  EXPECT_EQ(rt::removeFile(path("old")), 0);
  EXPECT_FALSE(exists(path("old")));
}

TEST_F(FilesTest, CreateNewRefusesAnyEntryOfTheName) {
  writeBytes(path("taken"), "kept");
  std::filesystem::create_directory(path("folder"));
  rt::File file;
  // Both an existing file and an existing folder make createNew fail without opening; only the
  // file's code is checked for isAlreadyExisting, and its contents must stay.
  for (const char* name : {"taken", "folder"}) {
    SCOPED_TRACE(name);
    const int error = rt::createNew(path(name), file);
    EXPECT_NE(error, 0);
    EXPECT_FALSE(file.isOpen());
    if (std::string_view(name) == "taken") {
      EXPECT_TRUE(rt::isAlreadyExisting(error));
    }
  }
  EXPECT_EQ(readBytes(path("taken")), "kept");
  ASSERT_EQ(rt::createNew(path("free"), file), 0);
  EXPECT_EQ(file.write("x", 1), 0);
  EXPECT_EQ(file.close(), 0);
  EXPECT_EQ(readBytes(path("free")), "x");
}

TEST_F(FilesTest, AppendCreatesAMissingFileAndWritesAtTheEndOfAnExistingOne) {
  const std::string name = path("log.htm");
  // Starting at 1 proves that size() writes 0 for the freshly created file instead of leaving the
  // variable untouched.
  std::uint64_t size = 1;
  {
    rt::File file;
    ASSERT_EQ(rt::openForAppend(name, file), 0);
    EXPECT_EQ(file.size(size), 0);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(file.write("first", 5), 0);
  }
  rt::File file;
  // Reopening finds the 5 bytes already written, and the next write lands after them, giving
  // "first;second".
  ASSERT_EQ(rt::openForAppend(name, file), 0);
  EXPECT_EQ(file.size(size), 0);
  EXPECT_EQ(size, 5u);
  EXPECT_EQ(file.write(";second", 7), 0);
  EXPECT_EQ(file.close(), 0);
  EXPECT_EQ(readBytes(name), "first;second");
  EXPECT_NE(rt::openForAppend(path("no-folder/log.htm"), file), 0);
  EXPECT_FALSE(file.isOpen());
}

TEST_F(FilesTest, MovedFileKeepsItsHandle) {
  const std::string name = path("moved.bin");
  rt::File first;
  ASSERT_EQ(rt::createForWriting(name, first), 0);
  // The move hands the handle over; the moved-from File reports closed, so only second writes and
  // closes.
  rt::File second = std::move(first);
  EXPECT_FALSE(first.isOpen());
  EXPECT_EQ(second.write("x", 1), 0);
  EXPECT_EQ(second.close(), 0);
  EXPECT_EQ(readBytes(name), "x");
}

TEST_F(FilesTest, FileExistsOnlyForFiles) {
  writeBytes(path("rv.exe"), "MZ");
  std::filesystem::create_directory(path("folder"));
  std::filesystem::create_directory(path("Program"));
  const struct {
    std::string path;
    bool exists;
  } kCases[] = {
      {path("rv.exe"), true},
      {path("folder"), false},        // a folder is no file
      {path("absent.exe"), false},
      {path("missing-folder") + "/rv.exe", false},
      {path("rv.*"), true},           // wildcards in the last component
      {path("r?.exe"), true},
      {path("Prog*"), false},         // matches only a folder
      {path("*.pdf"), false},
      {path("rv.exe") + std::string(1, '\0') + "tail", false},  // no platform name holds a NUL
      {"", false},
  };
  // rv.exe exists, so the name with an embedded NUL would match if it were cut at the NUL; it must
  // count as absent, as must the empty name.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(rt::fileExists(c.path), c.exists);
  }
}

TEST_F(FilesTest, FileExistsLooksForABareNameInTheCurrentDirectory) {
  writeBytes(path("upatstvoAK.pdf"), "%PDF");
  const std::filesystem::path before = std::filesystem::current_path();
  // The results are stored and the old directory restored before any check, so later tests run
  // from the directory they expect.
  std::filesystem::current_path(path(""));
  const bool found = rt::fileExists("upatstvoAK.pdf");
  const bool foundAbsent = rt::fileExists("upatstvoUp.pdf");
  std::filesystem::current_path(before);
  EXPECT_TRUE(found);
  EXPECT_FALSE(foundAbsent);
}

TEST_F(FilesTest, CreateFolderMakesOneLevel) {
  EXPECT_EQ(rt::createFolder(path("new")), 0);
  EXPECT_TRUE(std::filesystem::is_directory(path("new")));
  EXPECT_NE(rt::createFolder(path("new")), 0);  // already there
  // Only one level is made: with a missing parent the call fails and the parent is not created on
  // the way.
  EXPECT_NE(rt::createFolder(path("no-parent") + "/child"), 0);
  EXPECT_FALSE(exists(path("no-parent")));
}

TEST_F(FilesTest, CopyGivesTheSameBytesAndLeavesNoTemporaryFile) {
  // Around the block size of the copy, and empty.
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65535}, std::size_t{65536},
                                 std::size_t{65537}, std::size_t{3 * 65536 + 7}}) {
    SCOPED_TRACE(size);
    std::string bytes(size, '\0');
    // The bytes vary with position (i * 7 + i / 251), so a block written at the wrong offset,
    // repeated or dropped fails the comparison.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
    writeBytes(path("source"), bytes);
    // The 300000-byte old destination is longer than the largest source, 3 * 65536 + 7 = 196615
    // bytes, so any tail left over would show.
    writeBytes(path("copy"), std::string(300000, 'o'));  // longer than any source: it must go
    bool copied = false;
    // run must report nothing escaping, and errors must stay empty, so the handler is never asked
    // during a good copy.
    EXPECT_FALSE(run([&] { copied = rt::copyFile(path("source"), path("copy")); }).has_value());
    EXPECT_TRUE(copied);
    EXPECT_EQ(readBytes(path("copy")), bytes);
    EXPECT_EQ(readBytes(path("source")), bytes);
    // Only copy and source may remain, so anything the copy writes on the way must be gone
    // afterwards.
    EXPECT_EQ(entries(), (std::vector<std::string>{"copy", "source"}));
    EXPECT_TRUE(errors.empty());
  }
}

TEST_F(FilesTest, CopyFailuresNameTheFileAndLeaveTheDestination) {
  writeBytes(path("source"), "new bytes");
  writeBytes(path("copy"), "old bytes");
  const struct {
    const char* name;
    std::string source, destination;
    rt::GenCode genCode;
    std::string named;
  } kCases[] = {
      {"missing source", path("absent"), path("copy"), rt::GenCode::Open, path("absent")},
      {"destination folder missing", path("source"), path("no-folder") + "/copy", rt::GenCode::Create,
       path("no-folder") + "/copy"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    errors.clear();
    // One Default answer is queued for the single expected error, and copyFile then gives up and
    // returns false.
    answers = {rt::Answer::Default};
    bool copied = true;
    EXPECT_FALSE(run([&] { copied = rt::copyFile(c.source, c.destination); }).has_value());
    EXPECT_FALSE(copied);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].genCode, c.genCode);
    EXPECT_EQ(errors[0].fileName, c.named);
    EXPECT_NE(errors[0].osCode, 0);
    EXPECT_TRUE(errors[0].canRetry);
    EXPECT_TRUE(errors[0].canDefault);
    // A failed copy keeps the old destination bytes and leaves no further entry in the folder.
    EXPECT_EQ(readBytes(path("copy")), "old bytes");
    EXPECT_EQ(entries(), (std::vector<std::string>{"copy", "source"}));
  }
}

TEST_F(FilesTest, CopyRetriesFromTheStart) {
  writeBytes(path("copy"), "old");
  // onError runs when the missing source is reported and creates it. The queued Retry then makes
  // copyFile start again, which succeeds, so exactly one error is recorded.
  onError = [&](const rt::RuntimeError&) { writeBytes(path("source"), "arrived"); };
  answers = {rt::Answer::Retry};
  bool copied = false;
  EXPECT_FALSE(run([&] { copied = rt::copyFile(path("source"), path("copy")); }).has_value());
  EXPECT_TRUE(copied);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(readBytes(path("copy")), "arrived");
}

}  // namespace
