/*
 * Table-driven tests for three path routines of helpers/paths.h that treat the backslash as the
 * only separator. Each test hands check a list of input and expected output pairs; check runs the
 * routine on every input and tags any failure with the input that caused it.
 */
#include <gtest/gtest.h>

#include "helpers/paths.h"

namespace {

struct Case {
  const char* in;
  const char* out;
};

void check(std::string (*routine)(std::string_view), std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(routine(c.in), c.out);
  }
}

// A backslash is appended unless the text already ends in one; a forward slash does not count, so
// "C:/Data/" still gets one, and empty input becomes a lone backslash.
TEST(Paths, FolderWithBackslash) {
  check(helpers::FOLDERSOSLASH, {
                                    {"C:\\Data\\Letters", "C:\\Data\\Letters\\"},
                                    {"C:\\Data\\Letters\\", "C:\\Data\\Letters\\"},
                                    {"d:", "d:\\"},
                                    {"", "\\"},
                                    {"C:\\Документи\\Писма", "C:\\Документи\\Писма\\"},
                                    {"C:/Data/", "C:/Data/\\"},
                                });
}

// Only the text after the last backslash is kept: without one the whole input comes back, and a
// trailing backslash leaves nothing; neither a forward slash nor a drive colon splits.
TEST(Paths, FileNamePart) {
  check(helpers::EXTRACTFAJLNAME, {
                                      {"C:\\Data\\Letters\\reply.pdf", "reply.pdf"},
                                      {"reply.pdf", "reply.pdf"},
                                      {"C:\\Data\\Letters\\", ""},
                                      {"", ""},
                                      {"\\\\server\\share\\reply.pdf", "reply.pdf"},
                                      {"C:/Data/reply.pdf", "C:/Data/reply.pdf"},
                                      {"d:reply.pdf", "d:reply.pdf"},
                                      {"C:\\Документи\\Писмо за одговор.pdf", "Писмо за одговор.pdf"},
                                  });
}

// "*.*" is added only to empty input or to input ending in a backslash or a colon; anything else,
// a wildcard pattern included, comes back unchanged.
TEST(Paths, FolderSearchPattern) {
  check(helpers::folderSearchPattern, {
                                          {"", "*.*"},
                                          {"d:\\", "d:\\*.*"},
                                          {"c:", "c:*.*"},
                                          {"C:\\Data\\", "C:\\Data\\*.*"},
                                          {"C:\\Data", "C:\\Data"},
                                          {"C:\\Prog*", "C:\\Prog*"},
                                      });
}

}  // namespace
