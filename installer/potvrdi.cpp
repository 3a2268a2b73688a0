/*
 * Carries out a confirmed installation from the main window's fields. It reads the two folders and
 * the selected language. It refuses an existing installation or an unusable database folder before
 * anything is written, then creates the folders and runs the database batch only for a new
 * database. It then copies the product files, assigns and saves the settings into the install
 * folder, and makes the optional desktop shortcut. Last, it shows the success box and releases the
 * window.
 */
#include "installer/potvrdi.h"

#include <string>

#include "helpers/batch_file.h"
#include "helpers/folder_test.h"
#include "installer/catalogue.h"
#include "installer/database_batch.h"
#include "installer/setup.h"
#include "kit/automation.h"
#include "kit/messagebox.h"
#include "kit/shell.h"
#include "kit/window.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/memvars.h"
#include "settings/mvfile.h"
#include "settings/zencoding.h"
#include "settings/zvars.h"

namespace installer {

namespace {

constexpr std::string_view kRoutine = "POTVRDI";
constexpr int kShowNormal = 5;  // SW_SHOW: the batch's console window is seen

rt::Value text(std::string value) { return rt::Value::text(std::move(value)); }

std::string inFolder(const std::string& folder, std::string_view name) { return folder + "\\" + std::string(name); }

// Declared [[noreturn]], so each caller goes on only when its check has passed.
[[noreturn]] void refuse(std::string_view message) {
  kit::MSGBOX(rt::getText(message));
  kit::RELEASEALLWINDOWS();
}

// A folder that the folder test does not find is created once and tested again.
void ensureFolder(const std::string& folder) {
  if (helpers::IMAFOLDER(folder)) return;
  (void)rt::createFolder(folder);
  if (!helpers::IMAFOLDER(folder)) refuse(kPorNemozeDaKreiraFolder);
}

// The language code of the entry of AJAZICI2 that cbJazik has selected.
std::string selectedLanguage() {
  // The combo value is a position from 1. With pairs {{"ћирилица","SRC"},{"latinica","SRL"}},
  // value 2 gives "SRL", while 0 or 3 raises the bound error.
  const rt::Value selected = kit::GETPROPERTY(kMainWindow, "cbJazik", "value");
  const std::int64_t index = rt::integerOf(selected, "cbJazik");
  const rt::List& pairs = rt::listOf(rt::get(kLanguagePairs), kLanguagePairs);
  if (index < 1 || static_cast<std::size_t>(index) > pairs.size()) rt::raiseBoundError({selected});
  const rt::List& pair = rt::listOf(pairs[static_cast<std::size_t>(index) - 1], kLanguagePairs);
  if (pair.size() < 2) rt::raiseBoundError({selected});
  return rt::textOf(pair[1], kLanguagePairs);
}

// Creates, on the desktop, CCAPTIONSHORTCUT plus ".lnk", pointing at the program file in the
// install folder and starting there; Save writes it.
void makeShortcut(const rt::Value& shell, const std::string& desktop, const std::string& folder) {
  const rt::Value shortcut =
      kit::callMethod(shell, "CreateShortcut", {text(inFolder(desktop, rt::getText(kCaptionShortcut) + ".lnk"))});
  kit::setProperty(shortcut, "TargetPath", text(inFolder(folder, kProgramFile)));
  kit::setProperty(shortcut, "Description", text("RV"));
  kit::setProperty(shortcut, "WorkingDirectory", text(folder));
  (void)kit::callMethod(shortcut, "Save");
}

}  // namespace

void POTVRDI(const rt::Value& settingsFile) {
  const rt::Scope scope{std::string(kRoutine)};
  const std::string& settingsName = rt::textOf(settingsFile, kRoutine);

  const rt::Value shell = kit::CREATEOBJECT("WScript.Shell");
  const std::string desktop =
      rt::textOf(kit::callMethod(shell, "SpecialFolders", {text("Desktop")}), "SpecialFolders");

  // PRIVATE for this call, so the values hold only while POTVRDI runs.
  rt::declarePrivate(kInstallFolder, kit::GETPROPERTY(kMainWindow, "txtFolder", "value"));
  rt::declarePrivate(kDatabaseFolder, kit::GETPROPERTY(kMainWindow, "txtFolderBaza", "value"));
  const std::string folder = rt::getText(kInstallFolder);
  const std::string databaseFolder = rt::getText(kDatabaseFolder);
  rt::declarePrivate(kLanguageCode, text(selectedLanguage()));
  const std::string language = rt::getText(kLanguageCode);

  // Either the program file or the settings file already in the install folder counts as an
  // existing installation.
  if (rt::fileExists(inFolder(folder, kProgramFile)) || rt::fileExists(inFolder(folder, settingsName)))
    refuse(kPorInstalacijaVekjePostoi);
  // Tested before the folders are created, and it alone decides whether the batch is written and
  // run.
  const bool databasePresent = rt::fileExists(inFolder(databaseFolder, kDatabaseFile));

  // The database folder goes into the batch's command lines, inside quotes:
  // a text that would close them, end the line or make it longer than the
  // command processor reads whole is no folder we can use.
  const std::string batch = databaseBatchText(databaseFolder, language, rt::getText(kCountryCode));
  if (!helpers::fitsInBatchQuotes(databaseFolder) || !helpers::fitsInBatchLines(batch))
    refuse(kPorNemozeDaKreiraFolder);
  // Created only after all refusals, so a refused install leaves no new folder.
  ensureFolder(folder);
  ensureFolder(databaseFolder);

  // An old batch must not run in place of one that could not be written.
  if (!databasePresent && helpers::writeBatchFile(kDatabaseBatchFile, batch))
    kit::EXECUTE(kit::GETACTIVEWINDOW(), "", kDatabaseBatchFile, "", "", kShowNormal);

  // Files are copied from the current directory; one that is absent is skipped, and a failed copy
  // is ignored.
  for (const std::string_view name : kProductFiles)
    if (rt::fileExists(name)) (void)rt::copyFile(name, inFolder(folder, name));

  // Settings 6, 7, 8, 15 and 16 take the language, the country code, the version and the two
  // folders, before they are saved.
  rt::assign(settings::settingName(6), text(language));
  rt::assign(settings::settingName(7), rt::get(kCountryCode));
  rt::assign(settings::settingName(8), rt::get(kVersionVariable));
  rt::assign(settings::settingName(15), text(folder));
  rt::assign(settings::settingName(16), text(databaseFolder));
  (void)settings::DODELIZKEY();
  (void)settings::CRYPTZVAR();
  settings::MVSAVE(
      {text(inFolder(folder, settingsName)), text(std::string(settings::kSettingsMask)), rt::Value::logical(true)});

  // The checkbox value must be a logical.
  if (rt::logicalOf(kit::GETPROPERTY(kMainWindow, "cbKreiraShortCut", "value"), "cbKreiraShortCut"))
    makeShortcut(shell, desktop, folder);

  kit::MSGINFO(successText(rt::getText(kCountryCode)), rt::getText(kTitUspesnaInstalacija));
  kit::DOMETHOD(kMainWindow, "Release");
}

}  // namespace installer
