/*
 * Table tests for the name helpers. sameName compares names ignoring only ASCII letter case, and
 * propertyNamed and methodNamed map a name in any case to its enum or to nullopt.
 * withoutTrailingBlanks trims spaces from the end alone.
 */
#include "kit/properties.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

TEST(SameName, IgnoresOnlyTheCaseOfAsciiLetters) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } kCases[] = {
      {"frmMain", "FRMMAIN", true},
      {"txtFolder", "txtfolder", true},
      {"", "", true},
      {"frmMain", "frmMain ", false},  // a longer name is another name
      {"frmMain", "frmMai", false},
      {"cmd_1", "CMD_1", true},
      {"@", "`", false},                   // the bytes next to the letters are no letters
      {"\xD0\x90", "\xD0\xB0", false},     // Cyrillic А and а: not ASCII
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(sameName(c.a, c.b), c.same);
  }
}

// The whole name must match: a prefix, a longer word or a leading blank gives nullopt, so names
// are neither trimmed nor matched in part.
TEST(PropertyNamed, KnowsHeightWidthAndValueInAnyCase) {
  const struct {
    const char* name;
    std::optional<Property> property;
  } kCases[] = {
      {"height", Property::Height}, {"HEIGHT", Property::Height}, {"Width", Property::Width},
      {"value", Property::Value},   {"VALUE", Property::Value},   {"heigh", std::nullopt},
      {"heights", std::nullopt},    {"", std::nullopt},           {" value", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(propertyNamed(c.name), c.property);
  }
}

// Release is the only method these cases accept; a name with an extra letter, or another method
// such as Show, gives nullopt.
TEST(MethodNamed, KnowsReleaseInAnyCase) {
  EXPECT_EQ(methodNamed("Release"), Method::Release);
  EXPECT_EQ(methodNamed("RELEASE"), Method::Release);
  EXPECT_EQ(methodNamed("Releases"), std::nullopt);
  EXPECT_EQ(methodNamed("Show"), std::nullopt);
}

// Only the space counts as a blank, so a tab or CR LF before the final spaces stays. Text of
// blanks alone becomes empty.
TEST(WithoutTrailingBlanks, RemovesOnlyBlanksAtTheEnd) {
  const struct {
    const char* text;
    const char* shown;
  } kCases[] = {
      {"c:\\Korvelo   ", "c:\\Korvelo"},
      {"  c:\\Korvelo ", "  c:\\Korvelo"},  // leading blanks stay
      {"c:\\a b", "c:\\a b"},
      {"tab\t", "tab\t"},                   // only blanks go
      {"tab\t ", "tab\t"},
      {"line\r\n ", "line\r\n"},
      {"   ", ""},
      {"", ""},
      {"\xD0\x9A ", "\xD0\x9A"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(withoutTrailingBlanks(c.text), c.shown);
  }
}

}  // namespace
}  // namespace kit
