/*
 * Builds and shows the installer's window from PRIVATE memory variables that MAIN declares and the
 * window's actions read later. MAIN declares the state first, then lets fillCountry fill the
 * country's texts and language pairs, derives the language names and default folders from them,
 * and only then defines frmMain, because defineWindow reads every one of those variables by name.
 * The "..." buttons write the folder dialog's choice into their text box. Confirm passes the
 * settings file name to POTVRDI, and Cancel releases the window.
 */
#include "installer/setup.h"

#include <chrono>
#include <string>

#include "helpers/folder_test.h"
#include "installer/catalogue.h"
#include "installer/potvrdi.h"
#include "kit/controls.h"
#include "kit/folderdialog.h"
#include "kit/window.h"
#include "runtime/memvars.h"
#include "settings/zupdate.h"
#include "settings/zvars.h"

namespace installer {

namespace {

constexpr std::string_view kVersion = "2.3";
constexpr std::string_view kSettingsFile = "rv.mem";

rt::Value text(std::string_view bytes) { return rt::Value::text(std::string(bytes)); }

// How long start-up waits for each drive test: a drive that has not answered
// by then (a disconnected network drive) counts as having no entry.
constexpr std::chrono::seconds kDriveTestLimit{3};

// The folder of a new installation: on D: when its root holds an entry that
// counts, else on E: likewise, else on C:, which is not tested.
std::string defaultFolder() {
  // Each probe waits at most three seconds, so with D: and E: both unanswered start-up stalls
  // about six seconds before settling on C:. For example, if D: has no entry and E: has one, the
  // result is "e:\\" followed by the folder text.
  const auto hasEntry = [](std::string_view root) { return helpers::IMAFOLDERWithin(root, kDriveTestLimit); };
  const std::string_view drive = hasEntry("d:\\") ? "d:\\" : hasEntry("e:\\") ? "e:\\" : "c:\\";
  // kValueTxbFolder is filled by fillCountry, so this must run after it; an unknown country code
  // fails at this read.
  return std::string(drive) + rt::getText(kValueTxbFolder);
}

void defineWindow() {
  kit::DEFINEWINDOW({.name = std::string(kMainWindow), .place = {200, 200, 600, 300}, .title = rt::getText(kTitSetup)});
  kit::DEFINELABEL({.name = "lblPateka", .place = {30, 20, 150, 20}, .caption = rt::getText(kValueLblFolder)});
  kit::DEFINEBUTTON({.name = "cmdBrowseToFolder",
                     .place = {200, 20, 20, 20},
                     .caption = "...",
                     .action = [] { FOLDERZACOPY("txtFolder"); }});
  kit::DEFINETEXTBOX({.name = "txtFolder",
                      .place = {230, 20, 320, 20},
                      .value = rt::getText(kFolderDefault),
                      .tooltip = rt::getText(kTooltipFolder)});
  kit::DEFINELABEL({.name = "lblPatekaBaza", .place = {30, 60, 150, 30}, .caption = rt::getText(kValueLblFolderBaza)});
  kit::DEFINEBUTTON({.name = "cmdBrowseToFolderBaza",
                     .place = {200, 60, 20, 20},
                     .caption = "...",
                     .action = [] { FOLDERZACOPY("txtFolderBaza"); }});
  kit::DEFINETEXTBOX({.name = "txtFolderBaza",
                      .place = {230, 60, 320, 20},
                      .value = rt::getText(kDatabaseFolderDefault),
                      .tooltip = rt::getText(kTooltipFolderBaza)});
  kit::DEFINELABEL({.name = "lblJazik", .place = {30, 100, 150, 20}, .caption = rt::getText(kValueLblJazik)});
  std::vector<std::string> languages;
  for (const rt::Value& name : rt::listOf(rt::get(kLanguageNames), kLanguageNames))
    languages.push_back(rt::textOf(name, kLanguageNames));
  // The items are the trimmed names MAIN built from AJAZICI2, and ICBVALUE is declared as 1, so
  // the first language is preselected.
  kit::DEFINECOMBO({.name = "cbJazik",
                    .place = {230, 100, 200, 20},
                    .items = std::move(languages),
                    .selected = static_cast<int>(rt::integerOf(rt::get(kComboValue), kComboValue)),
                    .tooltip = rt::getText(kTooltipJazik)});
  // LKREIRASHORTCUT is declared true, so the box starts checked.
  kit::DEFINECHECKBOX({.name = "cbKreiraShortCut",
                       .place = {150, 160, 300, 28},
                       .caption = rt::getText(kCaptionKreiraShortcut),
                       .checked = rt::logicalOf(rt::get(kMakeShortcut), kMakeShortcut),
                       .tooltip = rt::getText(kTooltipKreiraShortcut)});
  // The two buttons sit at fixed distances from the bottom and right edges.
  const auto height = static_cast<int>(kit::GETPROPERTY(kMainWindow, "height").integerValue());
  // The window's size is read back after its definition. For a height H, both buttons' tops sit at
  // H - 95, and for a width W, cmdCancel's left edge is W - 190.
  const auto width = static_cast<int>(kit::GETPROPERTY(kMainWindow, "width").integerValue());
  kit::DEFINEMIXEDBUTTON({.name = "cmdConfirm",
                          .place = {60, height - 95, 115, 35},
                          .caption = rt::getText(kCaptionPotvrdi),
                          .image = "img24OK",
                          .action = [] { POTVRDI(rt::get(settings::kSettingsFileVariable)); }});
  kit::DEFINEMIXEDBUTTON({.name = "cmdCancel",
                          .place = {width - 190, height - 95, 115, 35},
                          .caption = rt::getText(kCaptionOtkazi),
                          .image = "img24Cancel",
                          .action = [] { kit::DOMETHOD(kMainWindow, "Release"); }});
  kit::ENDWINDOW();
}

}  // namespace

void MAIN(const rt::Value& countryCode) {
  const rt::Scope scope("MAIN");
  // An absent argument selects the country "KS", which is the code fillCountry then looks up.
  rt::declarePrivate(kCountryCode, countryCode.isAbsent() ? text("KS") : countryCode);
  rt::declarePrivate(kVersionVariable, text(kVersion));
  rt::declarePrivate(kComboValue, rt::Value::integer(1));
  // zVar16 comes into being when the installation assigns it.
  for (int n = settings::kFirstSetting; n < settings::kLastSetting; ++n) rt::declarePrivate(settings::settingName(n));
  rt::declarePrivate(kLanguagePairs, rt::Value::newList());
  rt::declarePrivate(settings::kKeyTable, rt::Value::newList());
  settings::DODELIZKEY();
  rt::declarePrivate(kMakeShortcut, rt::Value::logical(true));

  // fillCountry receives AJAZICI2's element list, which it fills in place; the names below are
  // read from that list afterwards.
  fillCountry(rt::getText(kCountryCode), rt::getText(kVersionVariable), rt::get(kLanguagePairs).elements());

  const rt::List& pairs = rt::get(kLanguagePairs).elements();
  rt::declarePrivate(kLanguageNames, rt::Value::newList(pairs.size()));
  rt::List& names = rt::get(kLanguageNames).elements();
  // Each language name is the trimmed first element of its pair, and the names list has exactly
  // one slot per pair. With no pairs, the combo gets no items.
  for (std::size_t i = 0; i < pairs.size(); ++i) names[i] = text(rt::trim(pairs[i].elements()[0]));

  rt::declarePrivate(settings::kSettingsFileVariable, text(kSettingsFile));
  const std::string folder = defaultFolder();
  rt::declarePrivate(kFolderDefault, text(folder));
  // The database folder starts out as the same path as the installation folder; the user can
  // change either one in its text box.
  rt::declarePrivate(kDatabaseFolderDefault, text(folder));

  rt::assign(kit::kDefaultIconVariable, text("myIcon"));
  defineWindow();
  kit::ACTIVATEWINDOW({std::string(kMainWindow)});
}

void FOLDERZACOPY(std::string_view controlName) {
  const rt::Scope scope("FOLDERZACOPY");
  // The chosen folder is trimmed before it replaces whatever the text box held.
  kit::SETPROPERTY(kMainWindow, controlName, "VALUE", text(rt::trimText(kit::GETFOLDER())));
}

}  // namespace installer
