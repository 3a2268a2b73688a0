/*
 * Checks escapeHtml against a table of raw text and exact expected output. The markup characters
 * <, >, &, double quote and single quote become entities. Bytes that would not show as themselves
 * become a <kbd>\xNN</kbd> tag naming the byte in upper-case hex; these are control bytes, DEL, C1
 * controls, and malformed or out-of-range UTF-8. Well-formed UTF-8 passes unchanged, including the
 * no-break space and four-byte sequences up to U+10FFFF.
 */
#include "kit/htmlescape.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

TEST(EscapeHtml, ReplacesMarkupCharactersAndEscapesWhatIsNotShownAsItIs) {
  using namespace std::string_literals;
  // Cases with an embedded NUL use the s suffix so the std::string keeps the bytes after it. A
  // malformed sequence is escaped byte by byte. A sequence cut short escapes only the bytes it has
  // and leaves the next byte to be handled on its own, as '\xE2\x82<' gives two tags and then
  // &lt;.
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
      {"nul\0<"s, "nul<kbd>\\x00</kbd>&lt;"s},
      {"\xFF<\x80", "<kbd>\\xFF</kbd>&lt;<kbd>\\x80</kbd>"},
      {"tab\t, CR LF\r\n, ESC\x1B, BEL\x07, DEL\x7F",
       "tab<kbd>\\x09</kbd>, CR LF<kbd>\\x0D</kbd><kbd>\\x0A</kbd>, ESC<kbd>\\x1B</kbd>, BEL<kbd>\\x07</kbd>, "
       "DEL<kbd>\\x7F</kbd>"},
      {"C1 \xC2\x85, no-break space \xC2\xA0", "C1 <kbd>\\xC2</kbd><kbd>\\x85</kbd>, no-break space \xC2\xA0"},
      {"overlong \xC0\xAF", "overlong <kbd>\\xC0</kbd><kbd>\\xAF</kbd>"},
      {"overlong \xE0\x80\xAF", "overlong <kbd>\\xE0</kbd><kbd>\\x80</kbd><kbd>\\xAF</kbd>"},
      {"surrogate \xED\xA0\x80", "surrogate <kbd>\\xED</kbd><kbd>\\xA0</kbd><kbd>\\x80</kbd>"},
      {"beyond U+10FFFF \xF4\x90\x80\x80",
       "beyond U+10FFFF <kbd>\\xF4</kbd><kbd>\\x90</kbd><kbd>\\x80</kbd><kbd>\\x80</kbd>"},
      {"U+10FFFF \xF4\x8F\xBF\xBF and U+1F600 \xF0\x9F\x98\x80", "U+10FFFF \xF4\x8F\xBF\xBF and U+1F600 \xF0\x9F\x98\x80"},
      {"cut short \xD0", "cut short <kbd>\\xD0</kbd>"},
      {"cut short \xE2\x82<", "cut short <kbd>\\xE2</kbd><kbd>\\x82</kbd>&lt;"},
      {"the escape's own form \\x41", "the escape&#39;s own form \\x41"},
  };
  for (const auto& c : kCases) {
    // SCOPED_TRACE prints the input with any failure, and EXPECT_EQ lets the remaining rows run.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(escapeHtml(c.text), c.escaped);
  }
}

}  // namespace
}  // namespace kit
