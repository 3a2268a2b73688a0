/*
 * Tests the batch-file helpers. explorerLine and quotedForBatch quote a path, fitsInBatchQuotes
 * says which texts can go between quotes, and fitsInBatchLines checks the command processor's line
 * length. The write functions run inside SettingsFileTest, whose run, errors and answers collect
 * the reported runtime errors and script the replies to them.
 */
#include "helpers/batch_file.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/errors.h"
#include "tests/settings/settings_fixture.h"

namespace {

using helpers::explorerLine;
using helpers::fitsInBatchQuotes;
using helpers::writeBatchFile;

// Two blanks follow "explorer", and the line ends in CR LF. Only % is doubled, because a single
// one would expand a variable; &, ^, ! and non-ASCII bytes pass unchanged inside the quotes.
TEST(BatchFile, ExplorerLineQuotesThePathAndDoublesPercentSigns) {
  const struct {
    const char* name;
    std::string path;
    std::string line;
  } kCases[] = {
      {"blanks", "C:\\Docs\\Letter 12.pdf", "explorer  \"C:\\Docs\\Letter 12.pdf\"\r\n"},
      {"ampersand and caret", "C:\\R&D\\a^b.pdf", "explorer  \"C:\\R&D\\a^b.pdf\"\r\n"},
      {"percent signs", "C:\\100%\\%PATH%.pdf", "explorer  \"C:\\100%%\\%%PATH%%.pdf\"\r\n"},
      {"non-ASCII folders, bytes unchanged", "C:\\\xD0\x94\xD0\xBE\xD0\xBA\\reply.pdf",
       "explorer  \"C:\\\xD0\x94\xD0\xBE\xD0\xBA\\reply.pdf\"\r\n"},
      {"a bare name", "reply.pdf", "explorer  \"reply.pdf\"\r\n"},
      {"a pattern", "C:\\Docs\\rep?y.pdf", "explorer  \"C:\\Docs\\rep?y.pdf\"\r\n"},
      {"an exclamation mark", "C:\\Hi!\\a.pdf", "explorer  \"C:\\Hi!\\a.pdf\"\r\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(explorerLine(c.path), c.line);
  }
  // An empty text still gives a pair of quotes.
  EXPECT_EQ(helpers::quotedForBatch(""), "\"\"");
}

// A quote, CR, LF, NUL or another control character below 0x20 cannot stand inside the quotes. &,
// ^, %, ! and non-ASCII bytes can.
TEST(BatchFile, WhatFitsInsideTheQuotes) {
  const struct {
    std::string text;
    bool fits;
  } kCases[] = {
      {"C:\\R&D ^ 100%!\\\xD0\x94", true}, {"", true},
      {"C:\\a\"b", false},                 {"C:\\a\r\nb", false},
      {std::string("a\0b", 3), false},     {"a\x1F", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(fitsInBatchQuotes(c.text), c.fits);
  }
}

// A line may hold at most 8191 bytes, counting its CR LF. So 8189 + 2 fits and 8190 + 2 does not,
// while 8190 plus a lone LF is 8191 and fits. In the last case, 4094 + 4096 + 2 = 8192 bytes fail
// although there are fewer characters.
TEST(BatchFile, WhatTheCommandProcessorReadsAsOneLine) {
  const std::string longest = std::string(8189, 'a') + "\r\n";  // 8191 bytes with its CR LF
  const std::string oneMore = std::string(8190, 'a') + "\r\n";
  std::string manyShort, letters;
  for (int i = 0; i < 2000; ++i) manyShort += "short\r\n";
  for (int i = 0; i < 2048; ++i) letters += "\xD0\x94";  // 2048 letters in 4096 bytes
  const struct {
    const char* name;
    std::string text;
    bool fits;
  } kCases[] = {
      {"nothing", "", true},
      {"the longest line", longest, true},
      {"one byte more", oneMore, false},
      {"the longest line with no line end", std::string(8191, 'a'), true},
      {"one byte more with no line end", std::string(8192, 'a'), false},
      {"an LF alone ends a line", std::string(8190, 'a') + "\n", true},
      {"many short lines", manyShort, true},
      {"a long line after short ones", "one\r\ntwo\r\n" + oneMore, false},
      {"a long line before a short one", oneMore + "one\r\n", false},
      {"letters of two bytes count as two", std::string(4094, 'a') + letters + "\r\n", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(helpers::fitsInBatchLines(c.text), c.fits);
  }
}

class BatchFileWriteTest : public SettingsFileTest {};

// The older 200-byte file checks that the write replaces the whole content instead of overwriting
// its start.
TEST_F(BatchFileWriteTest, WritesTheBytesAndEmptiesAnOlderFile) {
  const std::string file = path("otv.bat");
  writeBytes(file, std::string(200, 'o'));
  std::optional<bool> written;
  EXPECT_FALSE(run([&] { written = writeBatchFile(file, "explorer  \"a.pdf\"\r\n"); }));
  EXPECT_EQ(written, true);
  EXPECT_EQ(readBytes(file), "explorer  \"a.pdf\"\r\n");
  EXPECT_TRUE(errors.empty());
}

// tryWriteBatchFile adds nothing to errors. It returns the system's code, nonzero when the folder
// is missing and 0 after a good write.
TEST_F(BatchFileWriteTest, TheQuietWriteReportsNothingAndGivesTheCode) {
  int error = 0;
  EXPECT_FALSE(run([&] { error = helpers::tryWriteBatchFile(path("missing-folder/otv.bat"), "x"); }));
  EXPECT_NE(error, 0);
  EXPECT_TRUE(errors.empty());
  EXPECT_FALSE(run([&] { error = helpers::tryWriteBatchFile(path("otv.bat"), "x"); }));
  EXPECT_EQ(error, 0);
  EXPECT_EQ(readBytes(path("otv.bat")), "x");
}

TEST_F(BatchFileWriteTest, CreateErrorNamesTheFileAndOffersRetryAndDefault) {
  const std::string file = path("missing-folder/otv.bat");
  // The answers are used in order. Retry makes the write try once more, and Default then gives up,
  // so there are two errors and the result is false.
  answers = {rt::Answer::Retry, rt::Answer::Default};
  std::optional<bool> written;
  EXPECT_FALSE(run([&] { written = writeBatchFile(file, "x"); }));
  EXPECT_EQ(written, false);
  ASSERT_EQ(errors.size(), 2u);  // tried again once, then gave up
  for (const rt::RuntimeError& e : errors) {
    EXPECT_EQ(e.genCode, rt::GenCode::Create);
    EXPECT_EQ(e.description, "Create error");
    EXPECT_EQ(e.fileName, file);
    EXPECT_NE(e.osCode, 0);
    EXPECT_TRUE(e.canRetry);
    EXPECT_TRUE(e.canDefault);
  }
}

}  // namespace
