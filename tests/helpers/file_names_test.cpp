/*
 * Checks VALIDFAJLNAME, which answers whether a file name holds only accepted characters and
 * writes the character it stopped at into the memory variable named by kCheckedCharacterVariable.
 * Each test opens a CALLER scope and declares that variable private, so the function has a visible
 * variable to write into. The fixture releases every variable around each test and puts back the
 * UTF-8 code page, which one test replaces with a single-byte one.
 */
#include "helpers/file_names.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/codepage.h"
#include "runtime/memvars.h"
#include "tests/support/print_value.h"

namespace {

using helpers::kCheckedCharacterVariable;
using helpers::VALIDFAJLNAME;

class FileNameCheckTest : public testing::Test {
 protected:
  // Starts from no variables at all, so nothing declared by an earlier test is visible to this
  // one.
  void SetUp() override { rt::releaseAll(); }
  void TearDown() override {
    rt::releaseAll();
    // The code page is global runtime state; without restoring it, the single-byte test would
    // change how later tests split characters.
    rt::selectCodePage(rt::CodePage::UTF8);
  }
};

TEST_F(FileNameCheckTest, EveryByteClass) {
  const struct {
    const char* name;
    std::string fileName;
    bool passes;
    std::string character;  // CHRZNAK afterwards
  } kCases[] = {
      {"a name with a blank", "Letter 12.pdf", true, "f"},
      {"digits, letters, ASCII punctuation", "AZaz09 !#$%&'()+,-.;=@[]^_`", true, "`"},
      {"question mark", "rep?y.pdf", true, "f"},
      {"backslash", "Docs\\reply.pdf", true, "f"},
      {"blank (32) alone", " ", true, " "},
      {"z (122) is the last to pass", "z", true, "z"},
      {"colon", "C:reply.pdf", false, ":"},
      {"slash", "C/reply.pdf", false, "/"},
      {"asterisk", "*.pdf", false, "*"},
      {"double quote", "a\"b", false, "\""},
      {"less-than", "a<b", false, "<"},
      {"greater-than", "a>b", false, ">"},
      {"vertical bar", "a|b", false, "|"},
      {"the first failure counts", "a|b:c", false, "|"},
      {"NUL", std::string("a\0b", 3), false, std::string(1, '\0')},
      {"tab", "a\tb", false, "\t"},
      {"31", "a\x1F", false, "\x1F"},
      {"left brace (123)", "a{b", false, "{"},
      {"right brace", "a}b", false, "}"},
      {"tilde of a short name", "LETTER~1.PDF", false, "~"},
      {"DEL", "a\x7F", false, "\x7F"},
      {"Cyrillic letter taken whole", "\xD0\x9F\xD0\xB8\xD1\x81\xD0\xBC\xD0\xBE.pdf", false, "\xD0\x9F"},
      {"after ASCII", "reply \xD0\x83.pdf", false, "\xD0\x83"},
      {"Latin letter with diacritic", "caf\xC3\xA9.pdf", false, "\xC3\xA9"},
      {"three-byte character", "\xE2\x82\xAC.pdf", false, "\xE2\x82\xAC"},
      {"a lone lead byte at the end", "a\xE2", false, "\xE2"},
      {"a stray continuation byte", "a\x80" "b", false, "\x80"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own scope, so its private variable goes away at the end of the iteration
    // and every case starts from "before".
    rt::Scope caller("CALLER");
    rt::declarePrivate(kCheckedCharacterVariable, rt::Value::text("before"));
    // A passing name leaves its last character, as "f" for "reply.pdf"; a failing one leaves the
    // first rejected character, so for "a|b:c" the check stops at '|' and never reaches ':'. Under
    // UTF-8 a well-formed character is taken whole ("\xD0\x9F"), while a lone lead or stray
    // continuation byte is taken alone.
    EXPECT_EQ(VALIDFAJLNAME(c.fileName), c.passes);
    EXPECT_EQ(rt::get(kCheckedCharacterVariable).text(), c.character);
  }
}

TEST_F(FileNameCheckTest, EmptyNamePassesAndLeavesTheCharacter) {
  rt::Scope caller("CALLER");
  rt::declarePrivate(kCheckedCharacterVariable, rt::Value::text("x"));
  // With no characters to examine the result is true and the variable keeps the caller's "x".
  EXPECT_TRUE(VALIDFAJLNAME(""));
  EXPECT_EQ(rt::get(kCheckedCharacterVariable).text(), "x");
}

TEST_F(FileNameCheckTest, SingleByteCodePageTakesTheFirstByteAlone) {
  rt::selectCodePage(rt::CodePage::EN);
  rt::Scope caller("CALLER");
  rt::declarePrivate(kCheckedCharacterVariable, rt::Value::text(""));
  // Under the single-byte code page each byte is a character, so only "\xD0" is recorded, against
  // the two bytes "\xD0\x9F" under UTF-8.
  EXPECT_FALSE(VALIDFAJLNAME("\xD0\x9F.pdf"));
  EXPECT_EQ(rt::get(kCheckedCharacterVariable).text(), "\xD0");
}

TEST_F(FileNameCheckTest, CharacterReachesOnlyAVisibleVariable) {
  {
    rt::Scope outer("OUTER");
    rt::declarePrivate(kCheckedCharacterVariable, rt::Value::text("outer"));
    // INNER declares nothing, so the write lands in OUTER's variable.
    rt::Scope inner("INNER");  // sees OUTER's variable
    EXPECT_FALSE(VALIDFAJLNAME("a*"));
    EXPECT_EQ(rt::get(kCheckedCharacterVariable).text(), "*");
  }
  rt::Scope caller("CALLER");
  // With no such variable visible the call still answers false and declares none of its own.
  EXPECT_FALSE(VALIDFAJLNAME("a*"));
  EXPECT_EQ(rt::findVisible(kCheckedCharacterVariable), nullptr);  // its own went with it
}

}  // namespace
