#include "runtime/asciicase.h"

#include <gtest/gtest.h>

namespace {

TEST(AsciiCase, OnlyTheLettersAToZFold) {
  const struct {
    const char* a;
    const char* b;
    bool equal;
  } kCases[] = {
      {"zVar6", "ZVAR6", true},
      {"frmMain", "FRMMAIN", true},
      {"_kit_defaulticonname", "_KIT_DEFAULTICONNAME", true},
      {"\xD0\xB6", "\xD0\x96", false},  // Cyrillic zhe: UTF-8 is not folded
      {"\xE9", "\xC9", false},          // Latin-1 e acute and E acute are bytes like any other
      {"[\\]^_`", "{|}~\x7F@", false},   // the neighbours of the letters stay apart
      {"ab", "abc", false},
      {"", "", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.a);
    EXPECT_EQ(rt::equalIgnoringAsciiCase(c.a, c.b), c.equal);
  }
  EXPECT_EQ(rt::asciiUpper("cValue\xD0\xB6z@`{"), "CVALUE\xD0\xB6Z@`{");
}

}  // namespace
