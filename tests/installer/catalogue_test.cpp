/*
 * Checks installer::fillCountry, which for a country code defines the installer's texts as
 * variables of the calling routine and appends language pairs to a list. The helper fill starts
 * from an empty variable store and opens a MAIN scope. It then runs the fill, collects every
 * defined name except rt::kGetList into a map, and flattens each two-element list value into a
 * name/code pair. The tests compare those maps across countries and check the sixteen texts each
 * known code yields. They also show that any other code, even one differing only in case or
 * blanks, leaves both the map and the list empty.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "installer/catalogue.h"
#include "runtime/memvars.h"

namespace {

using Texts = std::map<std::string, std::string>;

// What one fill call left behind: the texts keyed by variable name, and the language list as
// (shown name, code) pairs in list order.
struct Filled {
  Texts texts;
  std::vector<std::pair<std::string, std::string>> languages;
};

// Runs the country branch in a routine of its own and collects what it made.
Filled fill(std::string_view code) {
  // Starting from releaseAll keeps each call independent of the previous fill, which the
  // cross-country comparisons rely on.
  rt::releaseAll();
  // The routine scope stays open until fill returns, so the variables are enumerated and read
  // while it still exists.
  rt::Scope routine("MAIN");
  rt::List languages;
  installer::fillCountry(code, "2.3", languages);
  Filled filled;
  for (auto name = rt::firstName(); name; name = rt::nextName(*name))
    if (*name != rt::kGetList) filled.texts[*name] = rt::get(*name).text();
  for (const rt::Value& pair : languages)
    filled.languages.emplace_back(pair.elements().at(0).text(), pair.elements().at(1).text());
  return filled;
}

TEST(Catalogue, EachCountryGetsItsTitleAndLanguages) {
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  // One row per supported country. The expected title carries the version passed to fillCountry
  // ("2.3"), and each caption keeps the ampersand that marks its access key.
  const struct {
    const char* code;
    const char* title;
    const char* confirm;
    const char* cancel;
    Pairs languages;
  } kCases[] = {
      {"MK", "Инсталација за Korvelo верзија: 2.3", "&Потврди", "&Откажи", {{"македонски", "MK"}, {"Shqip", "SQ"}}},
      {"KS", "Instalimi për versionin e Korvelo:2.3", "&Konfirmo", "&Anulo", {{"Shqip", "SQ"}}},
      {"RS", "Инсталација Korvelo верзија: 2.3", "&Потврди", "&Одустани", {{"ћирилица", "SRC"}, {"latinica", "SRL"}}},
      {"BA", "Instalacija Korvelo verzija: 2.3", "&Potvrdi", "&Odustani", {{"latinica", "BAL"}, {"ћирилица", "BAC"}}},
      {"CG", "Instalacija Korvelo verzija: 2.3", "&Potvrdi", "&Odustani", {{"latinica", "CGL"}, {"ћирилица", "CGC"}}},
      {"HR", "Instalacija Korvelo verzija: 2.3", "&Potvrdi", "&Odustani", {{"hrvatski", "HR"}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    const Filled filled = fill(c.code);
    // Exactly sixteen texts per country, so a missing or extra text fails here before the
    // individual checks.
    EXPECT_EQ(filled.texts.size(), 16u);
    EXPECT_EQ(filled.texts.at("CTITSETUP"), c.title);
    EXPECT_EQ(filled.texts.at("CCAPTIONPOTVRDI"), c.confirm);
    EXPECT_EQ(filled.texts.at("CCAPTIONOTKAZI"), c.cancel);
    EXPECT_EQ(filled.texts.at("CVALUETXBFOLDER"), "Korvelo");
    EXPECT_EQ(filled.texts.at("CCAPTIONSHORTCUT"), "Korvelo");
    // The pair lists are compared element by element, so order matters: RS must list SRC before
    // SRL, while BA lists its latin pair first.
    EXPECT_EQ(filled.languages, c.languages);
  }
}

// BA and CG must produce identical maps. HR differs from BA only in its two language-label texts.
TEST(Catalogue, BosniaAndMontenegroShareTextsAndCroatiaSpeaksOfALanguage) {
  const Texts ba = fill("BA").texts;
  EXPECT_EQ(fill("CG").texts, ba);
  Texts hr = fill("HR").texts;
  EXPECT_EQ(hr.at("CVALUELBLJAZIK"), "Jezik aplikacije:");
  EXPECT_EQ(hr.at("CTOOLTIPJAZIK"), "Jezik aplikacije");
  EXPECT_EQ(ba.at("CVALUELBLJAZIK"), "Pismo aplikacije:");
  // After BA's two texts are copied into hr, any remaining difference means HR diverges somewhere
  // else.
  hr["CVALUELBLJAZIK"] = ba.at("CVALUELBLJAZIK");
  hr["CTOOLTIPJAZIK"] = ba.at("CTOOLTIPJAZIK");
  EXPECT_EQ(hr, ba);
}

TEST(Catalogue, AnyOtherCodeAssignsNothing) {
  // Matching is exact: lowercase, mixed case, surrounding blanks, empty, unknown and three-letter
  // codes all define no text and no language.
  for (const char* code : {"mk", "Mk", "MK ", " MK", "", "XX", "MKD"}) {
    SCOPED_TRACE(code);
    const Filled filled = fill(code);
    EXPECT_TRUE(filled.texts.empty());
    EXPECT_TRUE(filled.languages.empty());
  }
}

// Spot checks of whole strings per country, so a wrong character in the catalogue fails, not only
// a missing key.
TEST(Catalogue, TextsAreThoseOfTheCountryByteForByte) {
  const Texts mk = fill("MK").texts;
  EXPECT_EQ(mk.at("PORINSTALACIJAVEKJEPOSTOI"), "Постои веќе инсталација во овој фолдер!!");
  EXPECT_EQ(mk.at("CTOOLTIPFOLDERBAZA"),
            "Се внесува фолдерот каде се наоѓа или ќе се копира базата на податоци");
  const Texts ks = fill("KS").texts;
  EXPECT_EQ(ks.at("CVALUELBLFOLDERBAZA"), "Dosja e bazës së të dhënave:");
  EXPECT_EQ(ks.at("CTITUSPESNAINSTALACIJA"), "Instalim i suksesshëm!");
  const Texts rs = fill("RS").texts;
  EXPECT_EQ(rs.at("PORINSTALACIJAVEKJEPOSTOI"), "У овом фолдеру веђ постоји инсталација!!");
  EXPECT_EQ(fill("BA").texts.at("CTITUSPESNAINSTALACIJA"), "Uspješna instalacija!");
}

}  // namespace
