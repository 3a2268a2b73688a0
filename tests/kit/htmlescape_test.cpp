#include "kit/htmlescape.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

TEST(EscapeHtml, ReplacesMarkupCharactersAndKeepsEveryOtherByte) {
  using namespace std::string_literals;
  const struct {
    std::string text;
    std::string escaped;
  } kCases[] = {
      {"", ""},
      {"plain text", "plain text"},
      {"<script>alert('x')</script>", "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"},
      {"a & b", "a &amp; b"},
      {"&amp;", "&amp;amp;"},  // an entity in the text is shown, not read
      {"\"quoted\"", "&quot;quoted&quot;"},
      {"c:\\Korvelo\\rv.mem", "c:\\Korvelo\\rv.mem"},
      {"\xD0\x9F\xD0\xBE\xD1\x82\xD0\xB2\xD1\x80\xD0\xB4\xD0\xB8", "\xD0\x9F\xD0\xBE\xD1\x82\xD0\xB2\xD1\x80\xD0\xB4\xD0\xB8"},
      {"nul\0<"s, "nul\0&lt;"s},
      {"\xFF<\x80", "\xFF&lt;\x80"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(escapeHtml(c.text), c.escaped);
  }
}

}  // namespace
}  // namespace kit
