// Share modes are real only under Windows: the line reader reads a file that
// another opener holds with sharing, and finds nothing to read in one held
// exclusively.
#include <windows.h>

#include <gtest/gtest.h>

#include "helpers/line_reader.h"
#include "runtime/winhandle.h"
#include "runtime/wintext.h"
#include "tests/settings/settings_fixture.h"

namespace {

class LineReaderSharingTest : public SettingsFileTest {
 protected:
  void SetUp() override {
    SettingsFileTest::SetUp();
    file = path("lines.txt");
    writeBytes(file, "first\r\nsecond");
  }

  rt::Value read(const std::string& name) { return helpers::MAKEARRY(rt::Value::text(name)); }

  std::string file;
};

TEST_F(LineReaderSharingTest, FileHeldByAnotherOpener) {
  const struct {
    const char* name;
    DWORD access, share;
    std::size_t lines;
  } kHolders[] = {
      {"writer sharing reads and writes", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, 2},
      {"reader sharing reads and writes", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, 2},
      // Only a reader that itself shares writing may open a file a writer holds.
      {"writer sharing reads only", GENERIC_WRITE, FILE_SHARE_READ, 2},
      {"writer sharing writes only", GENERIC_WRITE, FILE_SHARE_WRITE, 0},
      {"reader sharing nothing", GENERIC_READ, 0, 0},
  };
  for (const auto& holder : kHolders) {
    SCOPED_TRACE(holder.name);
    const rt::UniqueFile held(CreateFileW(rt::toWide(file).c_str(), holder.access, holder.share, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held);
    const rt::Value lines = read(file);
    ASSERT_EQ(lines.elements().size(), holder.lines);
    if (holder.lines) {
      EXPECT_EQ(lines.elements()[1].text(), "second");
    }
  }
}

TEST_F(LineReaderSharingTest, NameWithoutFolderIsTakenInTheCurrentDirectory) {
  wchar_t old[MAX_PATH];
  ASSERT_NE(GetCurrentDirectoryW(MAX_PATH, old), 0u);
  ASSERT_TRUE(SetCurrentDirectoryW(rt::toWide(path("")).c_str()));
  const rt::Value lines = read("lines.txt");
  EXPECT_TRUE(SetCurrentDirectoryW(old));
  ASSERT_EQ(lines.elements().size(), 2u);
  EXPECT_EQ(lines.elements()[0].text(), "first");
}

}  // namespace
