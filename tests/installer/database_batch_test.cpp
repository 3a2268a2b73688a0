/*
 * Checks three installer helpers. groupScriptSuffix picks the name of the third SQL script from a
 * language and a country code. databaseBatchText builds three sqlite3 lines that load the scripts
 * into rv.db under a folder. successText gives each country's closing sentence. The second test
 * ties these to fillCountry: every language pair the catalogue offers must end its batch with the
 * matching script.
 */
#include "installer/database_batch.h"

#include <gtest/gtest.h>

#include <string>

#include "installer/catalogue.h"
#include "runtime/memvars.h"

namespace {

// Every language of every country's list gives its own third script.
TEST(DatabaseBatch, TheThirdScriptFollowsLanguageAndCountry) {
  // The suffix depends on the pair: SQ gives MKA in MK but KS in KS, and the other listed pairs
  // give the language code itself. Without an exact match the language code is used unchanged,
  // e.g. mk/SQ gives SQ.
  const struct {
    const char* country;
    const char* language;
    const char* suffix;
  } kCases[] = {
      {"MK", "MK", "MK"},   {"MK", "SQ", "MKA"},  {"KS", "SQ", "KS"},   {"RS", "SRC", "SRC"},
      {"RS", "SRL", "SRL"}, {"BA", "BAL", "BAL"}, {"BA", "BAC", "BAC"}, {"CG", "CGL", "CGL"},
      {"CG", "CGC", "CGC"}, {"HR", "HR", "HR"},
      // The comparisons are exact: neither case nor blanks are forgiven.
      {"mk", "SQ", "SQ"},   {"MK", "sq", "sq"},   {"KS ", "SQ", "SQ"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.country) + "/" + c.language);
    EXPECT_EQ(installer::groupScriptSuffix(c.language, c.country), c.suffix);
  }
}

TEST(DatabaseBatch, EveryPairOfTheCataloguesListsHasItsScript) {
  for (const char* country : {"MK", "KS", "RS", "BA", "CG", "HR"}) {
    // Each country gets a fresh variable store and routine scope, as in the catalogue tests,
    // because fillCountry defines its texts there.
    rt::releaseAll();
    const rt::Scope routine("MAIN");
    rt::List languages;
    installer::fillCountry(country, "2.3", languages);
    for (const rt::Value& pair : languages) {
      const std::string& code = pair.elements().at(1).text();
      SCOPED_TRACE(std::string(country) + "/" + code);
      const std::string text = installer::databaseBatchText("C:\\Korvelo", code, country);
      // Each batch line ends with a blank and then CR LF, so the expected tail includes both.
      const std::string third = "grupi_" + installer::groupScriptSuffix(code, country) + ".sql \r\n";
      EXPECT_TRUE(text.ends_with(third)) << text;
    }
  }
  // Releases what the last fillCountry left, so none of its variables remain for later tests.
  rt::releaseAll();
}

TEST(DatabaseBatch, ThreeLinesWithTheQuotedDatabasePath) {
  // The path is the folder, a backslash and rv.db inside double quotes, with no normalisation.
  // Each % is doubled, as a batch file needs for a literal percent, e.g. %%PATH%% becomes
  // %%%%PATH%%%%. Characters such as &, ^ and ! pass unchanged.
  const struct {
    const char* folder;
    const char* quoted;
  } kCases[] = {
      {"d:\\Korvelo", "\"d:\\Korvelo\\rv.db\""},
      {"d:\\Korvelo\\", "\"d:\\Korvelo\\\\rv.db\""},  // a trailing backslash stays: two in a row
      {"", "\"\\rv.db\""},                               // the root of the current drive
      {"baza", "\"baza\\rv.db\""},                       // relative to the current directory
      {"C:\\My Data & 100% ^done!", "\"C:\\My Data & 100%% ^done!\\rv.db\""},
      {"C:\\%%PATH%%", "\"C:\\%%%%PATH%%%%\\rv.db\""},
      {"C:\\\xD0\x91\xD0\xB0\xD0\xB7\xD0\xB0", "\"C:\\\xD0\x91\xD0\xB0\xD0\xB7\xD0\xB0\\rv.db\""},  // UTF-8 as it is
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.folder);
    const std::string q = c.quoted;
    // The order is fixed: dbskripta.sql, then ocistitabele.sql, then the group script.
    EXPECT_EQ(installer::databaseBatchText(c.folder, "SQ", "KS"),
              "sqlite3 " + q + " < dbskripta.sql \r\n"
              "sqlite3 " + q + " < ocistitabele.sql \r\n"
              "sqlite3 " + q + " < grupi_KS.sql \r\n");
  }
}

TEST(Catalogue, EachCountryHasASuccessSentence) {
  for (const char* country : {"MK", "KS", "RS", "BA", "CG", "HR"}) {
    SCOPED_TRACE(country);
    const std::string_view text = installer::successText(country);
    EXPECT_TRUE(text.starts_with("Korvelo ")) << text;
    EXPECT_TRUE(text.ends_with(".")) << text;
  }
  // Unknown or lowercase codes give an empty text rather than some default sentence.
  EXPECT_EQ(installer::successText("XX"), "");
  EXPECT_EQ(installer::successText("mk"), "");
}

}  // namespace
