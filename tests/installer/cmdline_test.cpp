/*
 * Checks installer::commandLineArguments, which splits a raw command line and drops the program
 * name. Quotes group blanks and vanish, and a backslash never escapes a quote. An unclosed quote
 * runs to the end. Tokens beginning with // are dropped even when quoted, while a single-slash
 * token is kept.
 */
#include <gtest/gtest.h>

#include "installer/cmdline.h"

namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, ArgumentsMainReceives) {
  const struct {
    const char* line;
    Args expected;
  } kCases[] = {
      {"setup.exe", {}},
      {"setup.exe MK", {"MK"}},
      {"\"C:\\Program Files\\setup.exe\" RS", {"RS"}},
      {"setup.exe //x RS", {"RS"}},
      {"setup.exe \"//x\" RS", {"RS"}},
      {"setup.exe HR MK", {"HR", "MK"}},
      {"setup.exe \t\r\n KS \t", {"KS"}},
      {"setup.exe \"\"", {""}},
      {"setup.exe \"\" MK", {"", "MK"}},
      {"setup.exe \"MK \"", {"MK "}},
      {"setup.exe M\"K\"", {"MK"}},
      {"setup.exe a\"b c\"d", {"ab cd"}},
      {"setup.exe C:\\dir\\\" x", {"C:\\dir\\ x"}},  // no backslash escapes
      {"setup.exe \"unclosed quote", {"unclosed quote"}},
      {"setup.exe //", {}},
      {"setup.exe /x", {"/x"}},
      {"setup.exe \xd0\x9c\xd0\x9a", {"\xd0\x9c\xd0\x9a"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    // Empty quotes still yield an argument, so "" followed by MK gives two arguments.
    EXPECT_EQ(installer::commandLineArguments(c.line), c.expected);
  }
}

}  // namespace
