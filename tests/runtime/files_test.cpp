#include "runtime/files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

using FilesTest = TempFolderTest;

TEST_F(FilesTest, CreateWriteReadBack) {
  const std::string name = path("data.bin");
  writeBytes(name, std::string(100, 'o'));  // longer than what follows: create must empty it
  {
    rt::File file;
    ASSERT_EQ(rt::createForWriting(name, file), 0);
    EXPECT_EQ(file.write("abc\0def", 7), 0);
    EXPECT_EQ(file.flush(), 0);
    EXPECT_EQ(file.close(), 0);
    EXPECT_FALSE(file.isOpen());
  }
  rt::File file;
  ASSERT_EQ(rt::openForReading(name, file), 0);
  char buffer[16] = {};
  std::size_t got = 0;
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
    ASSERT_EQ(rt::openForUpdate(name, file), 0);
  }
  EXPECT_EQ(readBytes(name), "contents");
}

TEST_F(FilesTest, MissingFilesAreReportedAsNotFound) {
  rt::File file;
  const int readError = rt::openForReading(path("absent"), file);
  EXPECT_TRUE(rt::isFileNotFound(readError));
  EXPECT_FALSE(file.isOpen());
  EXPECT_TRUE(rt::isFileNotFound(rt::openForUpdate(path("absent"), file)));
  EXPECT_TRUE(rt::isFileNotFound(rt::removeFile(path("absent"))));
  EXPECT_NE(rt::createForWriting(path("no-folder/file"), file), 0);
}

TEST_F(FilesTest, ReplaceTakesTheOldFilesPlace) {
  writeBytes(path("old"), "old bytes");
  writeBytes(path("new"), "new");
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
  std::uint64_t size = 1;
  {
    rt::File file;
    ASSERT_EQ(rt::openForAppend(name, file), 0);
    EXPECT_EQ(file.size(size), 0);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(file.write("first", 5), 0);
  }
  rt::File file;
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
  rt::File second = std::move(first);
  EXPECT_FALSE(first.isOpen());
  EXPECT_EQ(second.write("x", 1), 0);
  EXPECT_EQ(second.close(), 0);
  EXPECT_EQ(readBytes(name), "x");
}

}  // namespace
