/*
 * Holds each country's installer texts, language lists and success sentence, and hands them out by
 * country code. One TextIndex position ties a variable name in kVariables to the text at the same
 * position in every table, and Country links a code to its table, languages and sentence.
 * fillCountry walks that position order to assign the sixteen variables and appends the country's
 * language pairs to the caller's list. successText reuses the same code lookup.
 */
#include "installer/catalogue.h"

#include <array>
#include <span>

#include "runtime/memvars.h"

namespace installer {

namespace {

// The text variables, in the order of every country's table below.
enum TextIndex : std::size_t {
  // Each enumerator indexes both kVariables and every Texts table, and kTextCount (16) sizes them
  // all, so a new text needs an enumerator, a variable name and an entry at the same position in
  // every table.
  atPorInstalacijaVekjePostoi,
  atPorNemozeDaKreiraFolder,
  atTitSetup,
  atTitUspesnaInstalacija,
  atLblJazik,
  atLblFolder,
  atLblFolderBaza,
  atTxbFolder,
  atTooltipFolder,
  atTooltipFolderBaza,
  atTooltipKreiraShortcut,
  atTooltipJazik,
  atCaptionKreiraShortcut,
  atCaptionShortcut,
  atCaptionPotvrdi,
  atCaptionOtkazi,
  kTextCount
};

// Its order must follow TextIndex exactly, because fillCountry assigns kVariables[i] the text at
// index i of the country's table.
constexpr std::array<std::string_view, kTextCount> kVariables = {
    installer::kPorInstalacijaVekjePostoi, installer::kPorNemozeDaKreiraFolder,
    installer::kTitSetup,                  installer::kTitUspesnaInstalacija,
    installer::kValueLblJazik,             installer::kValueLblFolder,
    installer::kValueLblFolderBaza,        installer::kValueTxbFolder,
    installer::kTooltipFolder,             installer::kTooltipFolderBaza,
    installer::kTooltipKreiraShortcut,     installer::kTooltipJazik,
    installer::kCaptionKreiraShortcut,     installer::kCaptionShortcut,
    installer::kCaptionPotvrdi,            installer::kCaptionOtkazi,
};

using Texts = std::array<std::string_view, kTextCount>;

// CTITSETUP holds the title's literal; the version is appended when it is assigned.
constexpr Texts kMacedonian = {
    "Постои веќе инсталација во овој фолдер!!",  // PORINSTALACIJAVEKJEPOSTOI
    "Не може да се креира фолдерот за инсталација!!",  // PORNEMOZEDAKREIRAFOLDER
    "Инсталација за Korvelo верзија: ",  // CTITSETUP
    "Успешна инсталација!",  // CTITUSPESNAINSTALACIJA
    "Јазик на апликацијата:",  // CVALUELBLJAZIK
    "Фолдер за инсталација:",  // CVALUELBLFOLDER
    "Фолдер за базата на податоци:",  // CVALUELBLFOLDERBAZA
    "Korvelo",  // CVALUETXBFOLDER
    "Се внесува фолдерот во кој ќе биде копирана апликацијата",  // CTOOLTIPFOLDER
    "Се внесува фолдерот каде се наоѓа или ќе се копира базата на податоци",  // CTOOLTIPFOLDERBAZA
    "Дали се креира кратенка (shortcut) на десктопот при инсталација на програмата?",  // CTOOLTIPKREIRASHORTCUT
    "Јазик на апликацијата",  // CTOOLTIPJAZIK
    "Се креира кратенка (shortcut)",  // CCAPTIONKREIRASHORTCUT
    "Korvelo",  // CCAPTIONSHORTCUT
    "&Потврди",  // CCAPTIONPOTVRDI
    "&Откажи",  // CCAPTIONOTKAZI
};

// The table of KS.
constexpr Texts kAlbanian = {
    "Tashmë ka një instalim në këtë dosje!!",  // PORINSTALACIJAVEKJEPOSTOI
    "Nuk mund të krijohet dosja e instalimit!!",  // PORNEMOZEDAKREIRAFOLDER
    "Instalimi për versionin e Korvelo:",  // CTITSETUP
    "Instalim i suksesshëm!",  // CTITUSPESNAINSTALACIJA
    "Gjuha e aplikimit:",  // CVALUELBLJAZIK
    "Dosja e instalimit:",  // CVALUELBLFOLDER
    "Dosja e bazës së të dhënave:",  // CVALUELBLFOLDERBAZA
    "Korvelo",  // CVALUETXBFOLDER
    "Shkruani dosjen në të cilën aplikacioni do të kopjohet",  // CTOOLTIPFOLDER
    "Shkruani dosjen ku ndodhet baza e të dhënave ose do të kopjohet",  // CTOOLTIPFOLDERBAZA
    "A krijohet një shkurtore desktopi (shortcut) gjatë instalimit të programit?",  // CTOOLTIPKREIRASHORTCUT
    "Gjuha e aplikimit",  // CTOOLTIPJAZIK
    "Krijo një shkurtore (shortcut)",  // CCAPTIONKREIRASHORTCUT
    "Korvelo",  // CCAPTIONSHORTCUT
    "&Konfirmo",  // CCAPTIONPOTVRDI
    "&Anulo",  // CCAPTIONOTKAZI
};

// The table of RS.
constexpr Texts kSerbian = {
    "У овом фолдеру веђ постоји инсталација!!",  // PORINSTALACIJAVEKJEPOSTOI
    "Не може се креирати фолдер за инсталацију!!",  // PORNEMOZEDAKREIRAFOLDER
    "Инсталација Korvelo верзија: ",  // CTITSETUP
    "Успешна инсталација!",  // CTITUSPESNAINSTALACIJA
    "Писмо апликације:",  // CVALUELBLJAZIK
    "Фолдер за инсталацију:",  // CVALUELBLFOLDER
    "Фолдер за базу података:",  // CVALUELBLFOLDERBAZA
    "Korvelo",  // CVALUETXBFOLDER
    "Унеси фолдер у који ће бити копирана апликација",  // CTOOLTIPFOLDER
    "Унеси фолдер где се налази или ће се копирати база података",  // CTOOLTIPFOLDERBAZA
    "Дали се креира пречица (shortcut) на десктопу након инсталације програма?",  // CTOOLTIPKREIRASHORTCUT
    "Писмо апликације",  // CTOOLTIPJAZIK
    "Креира се пречица (shortcut)",  // CCAPTIONKREIRASHORTCUT
    "Korvelo",  // CCAPTIONSHORTCUT
    "&Потврди",  // CCAPTIONPOTVRDI
    "&Одустани",  // CCAPTIONOTKAZI
};

// Shared by BA and CG, and copied as the base of the Croatian table.
constexpr Texts kBosnian = {
    "U ovom folderu već postoji instalacija!!",  // PORINSTALACIJAVEKJEPOSTOI
    "Ne može se kreirati folder za instalaciju!!",  // PORNEMOZEDAKREIRAFOLDER
    "Instalacija Korvelo verzija: ",  // CTITSETUP
    "Uspješna instalacija!",  // CTITUSPESNAINSTALACIJA
    "Pismo aplikacije:",  // CVALUELBLJAZIK
    "Folder za instalaciju:",  // CVALUELBLFOLDER
    "Folder za bazu podataka:",  // CVALUELBLFOLDERBAZA
    "Korvelo",  // CVALUETXBFOLDER
    "Unosi se folder u koji će biti kopirana aplikacija",  // CTOOLTIPFOLDER
    "Unosi se folder gdje se nalazi ili će se kopirati baza podataka",  // CTOOLTIPFOLDERBAZA
    "Dali se kreira prečica (shortcut) na desktopu nakon instalacije programa?",  // CTOOLTIPKREIRASHORTCUT
    "Pismo aplikacije",  // CTOOLTIPJAZIK
    "Kreira se prečica (shortcut)",  // CCAPTIONKREIRASHORTCUT
    "Korvelo",  // CCAPTIONSHORTCUT
    "&Potvrdi",  // CCAPTIONPOTVRDI
    "&Odustani",  // CCAPTIONOTKAZI
};

// Croatian: the Bosnian texts, but the combo box speaks of a language, not a script.
constexpr Texts croatian() {
  // A copy, so the two changes leave kBosnian, and with it BA and CG, unchanged.
  Texts texts = kBosnian;
  texts[atLblJazik] = "Jezik aplikacije:";
  texts[atTooltipJazik] = "Jezik aplikacije";
  return texts;
}
// Computed at compile time, since both croatian and kCroatian are constexpr.
constexpr Texts kCroatian = croatian();

// The first member is what the list shows, the second the code stored for it.
struct LanguageChoice {
  std::string_view displayName;
  std::string_view code;
};

// The order of each list is the order in which fillCountry appends its pairs, so position 1 is the
// first entry here.
constexpr LanguageChoice kLanguagesMK[] = {{"македонски", "MK"}, {"Shqip", "SQ"}};
constexpr LanguageChoice kLanguagesKS[] = {{"Shqip", "SQ"}};
constexpr LanguageChoice kLanguagesRS[] = {{"ћирилица", "SRC"}, {"latinica", "SRL"}};
constexpr LanguageChoice kLanguagesBA[] = {{"latinica", "BAL"}, {"ћирилица", "BAC"}};
constexpr LanguageChoice kLanguagesCG[] = {{"latinica", "CGL"}, {"ћирилица", "CGC"}};
constexpr LanguageChoice kLanguagesHR[] = {{"hrvatski", "HR"}};

// The body of the success box, one sentence in each country's language.
constexpr std::string_view kSuccessMK = "Korvelo е успешно инсталиран.";
constexpr std::string_view kSuccessKS = "Korvelo u instalua me sukses.";
constexpr std::string_view kSuccessRS = "Korvelo је успешно инсталиран.";
constexpr std::string_view kSuccessBA = "Korvelo je uspješno instaliran.";
// BA, CG and HR have the same sentence, kept as separate constants so one can change alone.
constexpr std::string_view kSuccessCG = "Korvelo je uspješno instaliran.";
constexpr std::string_view kSuccessHR = "Korvelo je uspješno instaliran.";

// texts refers to one of the static tables above and languages spans a static array, so a Country
// never outlives what it points at.
struct Country {
  std::string_view code;
  const Texts& texts;
  std::span<const LanguageChoice> languages;
  std::string_view success;
};

// Tried in this order; the first code that is equal wins.
const Country kCountries[] = {
    {"MK", kMacedonian, kLanguagesMK, kSuccessMK}, {"KS", kAlbanian, kLanguagesKS, kSuccessKS},
    {"RS", kSerbian, kLanguagesRS, kSuccessRS},    {"BA", kBosnian, kLanguagesBA, kSuccessBA},
    {"CG", kBosnian, kLanguagesCG, kSuccessCG},    {"HR", kCroatian, kLanguagesHR, kSuccessHR},
};

// A linear search with exact string_view equality, the first match winning: "mk" or "MK " finds
// nothing and gives nullptr.
const Country* countryOf(std::string_view countryCode) {
  for (const Country& country : kCountries)
    if (country.code == countryCode) return &country;
  return nullptr;
}

}  // namespace

void fillCountry(std::string_view countryCode, std::string_view version, rt::List& languages) {
  const Country* country = countryOf(countryCode);
  // An unknown code returns before any assignment, so neither the variables nor `languages`
  // change.
  if (country == nullptr) return;
  for (std::size_t i = 0; i < kTextCount; ++i) {
    std::string text(country->texts[i]);
    // Only the title gets the version: with version "5", the Macedonian CTITSETUP ends in
    // "верзија: 5".
    if (i == atTitSetup) text += version;
    rt::assign(kVariables[i], rt::Value::text(std::move(text)));
  }
  // Appends without clearing, so a second call for the same country lists each pair twice.
  for (const LanguageChoice& choice : country->languages) {
    // Each pair is a new two-element list, display name first and code second, which is why
    // selectedLanguage in POTVRDI reads the code at index 1.
    rt::Value pair = rt::Value::newList();
    pair.elements().push_back(rt::Value::text(std::string(choice.displayName)));
    pair.elements().push_back(rt::Value::text(std::string(choice.code)));
    languages.push_back(std::move(pair));
  }
}

std::string_view successText(std::string_view countryCode) {
  const Country* country = countryOf(countryCode);
  // Gives an empty view when the code is unknown.
  return country != nullptr ? country->success : std::string_view();
}

}  // namespace installer
