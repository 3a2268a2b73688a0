/*
 * Tests characterAt and characterLength under the two code pages. Under UTF8, the default,
 * positions count characters from 1, and a lead byte takes the continuation bytes that follow, up
 * to its count. A stray continuation, FE, FF, or a lead followed by ASCII stands alone. Under EN
 * each byte is a character. TearDown restores UTF8 because the selection is shared between tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/codepage.h"

namespace {

class CodePageTest : public testing::Test {
 protected:
  void TearDown() override { rt::selectCodePage(rt::CodePage::UTF8); }
};

TEST_F(CodePageTest, Utf8IsActiveFromTheStart) { EXPECT_EQ(rt::activeCodePage(), rt::CodePage::UTF8); }

// A cut sequence keeps the continuations it has, so after two bytes of a three-byte lead the ASCII
// byte is the second character. Position 0 and positions past the end give empty text.
TEST_F(CodePageTest, Utf8CharactersIncludingMalformedSequences) {
  const struct {
    const char* name;
    std::string text;
    std::size_t position;
    std::string expected;
  } kCases[] = {
      {"ASCII", "abc", 2, "b"},
      {"two-byte letter", "\xD1\x9B" "a", 1, "\xD1\x9B"},
      {"after a two-byte letter", "\xD1\x9B" "a", 2, "a"},
      {"three-byte letter", "x\xE2\x82\xAC", 2, "\xE2\x82\xAC"},
      {"stray continuation byte stands alone", "\x80\x80", 2, "\x80"},
      {"lead byte followed by ASCII is one byte", "\xC3" "A", 1, "\xC3"},
      {"the ASCII byte after it is the next character", "\xC3" "A", 2, "A"},
      {"lead byte cut at the end", "a\xE2", 2, "\xE2"},
      {"three-byte lead with one continuation, then ASCII", "\xE2\x82" "b", 2, "b"},
      {"FE and FF stand alone", "\xFE\xFF", 2, "\xFF"},
      {"five-byte lead takes up to five continuations", "\xFC\x80\x80\x80\x80\x80\x80", 1,
       "\xFC\x80\x80\x80\x80\x80"},
      {"F8 lead takes four", "\xF8\x80\x80\x80\x80\x80", 2, "\x80"},
      {"beyond the end", "ab", 3, ""},
      {"position 0", "ab", 0, ""},
      {"NUL is a character", std::string("a\0b", 3), 2, std::string("\0", 1)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rt::characterAt(c.text, c.position), c.expected);
  }
}

TEST_F(CodePageTest, UnderEnEveryByteIsACharacter) {
  rt::selectCodePage(rt::CodePage::EN);
  const std::string text = "\xD1\x9B\xE2\x82\xAC";
  // Of these five bytes, position 2 is the second byte and 5 the last, and 6 is past the end.
  EXPECT_EQ(rt::characterAt(text, 2), "\x9B");
  EXPECT_EQ(rt::characterAt(text, 5), "\xAC");
  EXPECT_EQ(rt::characterAt(text, 6), "");
  EXPECT_EQ(rt::characterLength(text, 0), 1u);
}

}  // namespace
