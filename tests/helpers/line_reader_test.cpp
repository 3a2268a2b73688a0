/*
 * Checks MAKEARRY, which reads a file into a list of text lines split only at CR LF. linesOf
 * writes the bytes into the fixture's folder and either calls MAKEARRY or calls readLinesWith with
 * a read function that fails on a chosen read. The cases pin down splitting across 1024-byte
 * blocks, the removal of every 0x1A byte, what a read error or an unopenable file yields, and
 * which working variables a caller that declares them sees changed afterwards.
 */
#include "helpers/line_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "runtime/memvars.h"
#include "tests/settings/settings_fixture.h"

namespace {

using helpers::MAKEARRY;
using Lines = std::vector<std::string>;

// Any OS error code will do for a read that fails.
constexpr int kReadError = 5;

// path(), writeBytes() and run() come from SettingsFileTest.
class LineReaderTest : public SettingsFileTest {
 protected:
  // MAKEARRY of a file holding `bytes`, as plain texts. When `failingRead` is
  // given, that read of the file (counted from 1) brings half its block and
  // then fails, as a read does that meets a bad sector or a locked region.
  Lines linesOf(std::string_view bytes, int failingRead = 0) {
    writeBytes(path("file.txt"), bytes);
    const rt::Value name = rt::Value::text(path("file.txt"));
    if (failingRead == 0) return texts(MAKEARRY(name));
    int reads = 0;
    // The read function gets the file, a buffer and its size and reports in got how many bytes
    // arrived. Reads before the failing one pass straight to file.read and return what it returns;
    // the failing one returns kReadError.
    return texts(helpers::readLinesWith(name, [&](rt::File& file, char* buffer, std::size_t count, std::size_t& got) {
      if (++reads < failingRead) return file.read(buffer, count, got);
      // After a failed read the reader must stop, so a later call would count beyond failingRead.
      EXPECT_EQ(reads, failingRead) << "a read after the failed one";
      (void)file.read(buffer, count / 2, got);
      return kReadError;
    }));
  }

  static Lines texts(const rt::Value& list) {
    Lines out;
    for (const rt::Value& line : list.elements()) out.push_back(line.text());
    return out;
  }
};

// The count comes first, so repeated(1024) is 1024 'x' bytes.
std::string repeated(std::size_t count, char c = 'x') { return std::string(count, c); }

TEST_F(LineReaderTest, FileBytesToLines) {
  const std::string cyrillic1 = "\xD0\x9F\xD1\x80\xD0\xB2\xD0\xB0", cyrillic2 = "\xD0\x92\xD1\x82\xD0\xBE\xD1\x80\xD0\xB0";
  // 1023 bytes and CR LF put the CR last in the first block and the LF first in the second, yet
  // they still split; after 1024 bytes with no CR, an LF opening the block joins nothing. For
  // "a\r\n" plus 2000 bytes failing at read 2, the first block yields "a" and starts a 1021-byte
  // line, which the failure turns into "".
  const struct {
    const char* name;
    std::string bytes;
    Lines lines;
    int failingRead = 0;
  } kCases[] = {
      {"empty file: one empty line", "", {""}},
      {"ends in CR LF: a final empty line", "a\r\nb\r\n", {"a", "b", ""}},
      {"last line without CR LF: its bytes, not padded", "a\r\nb", {"a", "b"}},
      {"a CR alone stays in the line", "a\rb\r\n", {"a\rb", ""}},
      {"an LF alone stays in the line", "a\nb\r\n", {"a\nb", ""}},
      {"CR before CR LF", "a\r\r\n", {"a\r", ""}},
      {"a CR at the very end", "a\r", {"a\r"}},
      {"two CR LF in a row", "a\r\n\r\nb", {"a", "", "b"}},
      {"only CR LF", "\r\n", {"", ""}},
      {"no CR LF, 10 bytes", repeated(10), {repeated(10)}},
      {"no CR LF, 3000 bytes", repeated(3000), {repeated(3000)}},
      {"1022 bytes and CR LF fill the block", repeated(1022) + "\r\nnext", {repeated(1022), "next"}},
      {"1023 bytes: CR and LF in two blocks", repeated(1023) + "\r\nnext", {repeated(1023), "next"}},
      {"1024 bytes", repeated(1024) + "\r\nnext\r\n", {repeated(1024), "next", ""}},
      {"a line of many blocks, and reading goes on", repeated(5000) + "\r\nnext", {repeated(5000), "next"}},
      {"an LF that starts a block is not a separator alone", repeated(1024) + "\nb", {repeated(1024) + "\nb"}},
      {"0x1A at the end after CR LF", "text\r\n\x1A", {"text", ""}},
      {"every 0x1A is removed", "a\x1A" "b\r\n\x1A\x1A" "c\x1A", {"ab", "c"}},
      {"NUL bytes stay", std::string("a\0b\r\n\0", 6), {std::string("a\0b", 3), std::string(1, '\0')}},
      {"UTF-8 lines byte for byte", cyrillic1 + "\r\n" + cyrillic2 + "\r\n", {cyrillic1, cyrillic2, ""}},
      // A read error ends the reading like the end of the file; the line it falls in comes as "".
      {"a read error at the first read", "a\r\nb\r\n", {""}, 1},
      {"a read error in a line begun in the block before", "a\r\n" + repeated(2000), {"a", ""}, 2},
      {"a read error in the third block of a long line", repeated(3000) + "\r\nnext", {""}, 3},
      {"a read error after a whole block of lines", repeated(1022) + "\r\nnext\r\n", {repeated(1022), ""}, 2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A mismatch prints both lists, and SCOPED_TRACE names the case it came from.
    EXPECT_EQ(linesOf(c.bytes, c.failingRead), c.lines);
  }
}

// NEOL after the call, for a caller that has one: the read that finds the end
// leaves it as the last search set it.
TEST_F(LineReaderTest, TheEndOfTheFileLeavesTheSeparatorPositionAsItWas) {
  // What the caller stores in the separator variable; it survives only when no search is made.
  constexpr std::int64_t kCallers = -7;
  const struct {
    const char* name;
    std::string bytes;
    std::int64_t separator;
  } kCases[] = {
      {"empty file: nothing searched", "", kCallers},
      {"ends in CR LF: the last line's", "a\r\nbcd\r\n", 4},
      {"ends in an empty line", "ab\r\n\r\n", 1},
      {"ends in CR LF after a line of many blocks", repeated(3000) + "\r\n", 3001},
      {"a last line without CR LF", "a\r\nb", 0},
      {"0x1A after the last CR LF", "text\r\n\x1A", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    rt::Scope caller("CALLER");
    rt::declarePrivate(helpers::kSeparatorVariable, rt::Value::integer(kCallers));
    (void)linesOf(c.bytes);
    // In these cases the value is the 1-based position of CR counted from the start of the last
    // line that had one: "bcd\r\n" gives 4, and 3000 bytes then CR LF give 3001. When the last
    // line had no CR LF the value is 0.
    EXPECT_EQ(rt::get(helpers::kSeparatorVariable).integerValue(), c.separator);
  }
}

TEST_F(LineReaderTest, ManyLinesAcrossBlocks) {
  std::string bytes;
  Lines expected;
  // Lines of 7 to about 45 bytes, 700 of them, so many lines and many CR LF pairs cross a block
  // boundary.
  for (int i = 0; i < 700; ++i) {
    expected.push_back("line " + std::to_string(i) + repeated(static_cast<std::size_t>(i % 37), '-'));
    bytes += expected.back() + "\r\n";
  }
  // The last line ends in CR LF, so an empty line follows it.
  expected.push_back("");
  EXPECT_EQ(linesOf(bytes), expected);
}

TEST_F(LineReaderTest, MissingFileOrAFolderGivesAnEmptyList) {
  std::filesystem::create_directory(path("folder"));
  for (const char* name : {"missing.txt", "folder"}) {
    SCOPED_TRACE(name);
    rt::Scope caller("CALLER");
    // Declared without a value, so the test sees the -1 that an unopenable name leaves in it.
    rt::declarePrivate(helpers::kFileHandleVariable, rt::Value());
    const rt::Value lines = MAKEARRY(rt::Value::text(path(name)));
    ASSERT_TRUE(lines.isList());
    EXPECT_TRUE(lines.elements().empty());
    EXPECT_EQ(rt::get(helpers::kFileHandleVariable).integerValue(), -1);
  }
  // A folder passed as the name is left as it was.
  EXPECT_TRUE(std::filesystem::is_directory(path("folder")));
}

TEST_F(LineReaderTest, FileNameThatIsNotTextIsAnArgumentError) {
  // run gives back the runtime error that ended the call, if any; a name that is not text raises
  // Argument for MAKEARRY.
  const auto error = run([] { (void)MAKEARRY(rt::Value::integer(1)); });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->genCode, rt::GenCode::Argument);
  EXPECT_EQ(error->operation, "MAKEARRY");
}

TEST_F(LineReaderTest, WorkingVariablesOfACallerChangeButItsEndOfFileFlagDoesNot) {
  writeBytes(path("file.txt"), "first\r\nsecond");
  const std::string_view working[] = {helpers::kFileHandleVariable, helpers::kBlockVariable,
                                      helpers::kReadCountVariable, helpers::kSeparatorVariable};
  rt::Scope caller("CALLER");
  // Each working variable the caller declares is visible to the call, so it is overwritten, while
  // the end-of-file flag is not.
  for (std::string_view name : working) rt::declarePrivate(name, rt::Value::text("caller's"));
  rt::declarePrivate(helpers::kEndOfFileVariable, rt::Value::text("caller's"));

  EXPECT_EQ(texts(MAKEARRY(rt::Value::text(path("file.txt")))), (Lines{"first", "second"}));
  EXPECT_NE(rt::get(helpers::kFileHandleVariable).integerValue(), -1);
  EXPECT_EQ(rt::get(helpers::kBlockVariable).text(), std::string(1024, ' '));  // the last read brought nothing
  // The final read found the end and brought 0 bytes, and the last line "second" had no CR LF, so
  // the separator is 0.
  EXPECT_EQ(rt::get(helpers::kReadCountVariable).integerValue(), 0);
  EXPECT_EQ(rt::get(helpers::kSeparatorVariable).integerValue(), 0);
  EXPECT_EQ(rt::get(helpers::kEndOfFileVariable).text(), "caller's");

  // Refilled so the next call can show that a file that never opens leaves the block alone while
  // the handle still becomes -1.
  rt::declarePrivate(helpers::kBlockVariable, rt::Value::text("caller's"));
  EXPECT_TRUE(MAKEARRY(rt::Value::text(path("missing.txt"))).elements().empty());
  EXPECT_EQ(rt::get(helpers::kFileHandleVariable).integerValue(), -1);
  EXPECT_EQ(rt::get(helpers::kBlockVariable).text(), "caller's");  // nothing was read
}

TEST_F(LineReaderTest, NoWorkingVariableOutlivesTheCall) {
  writeBytes(path("file.txt"), "a\r\nb");
  {
    rt::Scope caller("CALLER");
    (void)MAKEARRY(rt::Value::text(path("file.txt")));
    // With no declarations in the caller, all five variables belong to the call and none is
    // visible after it returns.
    for (std::string_view name : {helpers::kEndOfFileVariable, helpers::kFileHandleVariable, helpers::kBlockVariable,
                                  helpers::kReadCountVariable, helpers::kSeparatorVariable}) {
      SCOPED_TRACE(name);
      EXPECT_EQ(rt::findVisible(name), nullptr);
    }
  }
}

}  // namespace
