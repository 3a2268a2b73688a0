// Confirm installs: setup.exe is started in a folder staged as a product
// folder (stand-ins of the program and manuals, sqlite3.exe, small SQL scripts
// of ours), the user's choices are typed into the window, Confirm is pressed
// and the boxes answered; then everything is read back from the disk. The
// shortcuts are checked by an independent reader after the program has ended
// (see check_shortcuts): each test leaves a copy and what it must say.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "control_state_win.h"
#include "find_window_win.h"
#include "installer_fixture_win.h"
#include "keyboard_win.h"
#include "program_path_win.h"
#include "runtime/errors.h"
#include "runtime/memvars.h"
#include "runtime/winhandle.h"
#include "runtime/wintext.h"
#include "settings/mvfile.h"
#include "settings/mvfile_format.h"
#include "settings/zencoding.h"
#include "settings/zvars.h"

namespace e2e {
namespace {

constexpr const wchar_t* kProductFiles[] = {L"rv.exe", L"upatstvoAK.pdf", L"upatstvoAK.bat", L"upatstvoUp.pdf",
                                            L"upatstvoUp.bat"};
constexpr const wchar_t* kGroupSuffixes[] = {L"MK", L"MKA", L"KS", L"SRC", L"SRL", L"BAL", L"BAC", L"CGL", L"CGC",
                                             L"HR"};

// The country's texts that the installation shows.
struct CountryMessages {
  const wchar_t* code;
  const wchar_t* successTitle;
  const wchar_t* successText;
  const wchar_t* existingInstallation;
  const wchar_t* cannotCreateFolder;
};
constexpr CountryMessages kKS = {L"KS", L"Instalim i suksesshëm!", L"Korvelo u instalua me sukses.",
                                 L"Tashmë ka një instalim në këtë dosje!!", L"Nuk mund të krijohet dosja e instalimit!!"};
constexpr CountryMessages kMK = {L"MK", L"Успешна инсталација!", L"Korvelo е успешно инсталиран.",
                                 L"Постои веќе инсталација во овој фолдер!!",
                                 L"Не може да се креира фолдерот за инсталација!!"};
constexpr CountryMessages kRS = {L"RS", L"Успешна инсталација!", L"Korvelo је успешно инсталиран.",
                                 L"У овом фолдеру веђ постоји инсталација!!",
                                 L"Не може се креирати фолдер за инсталацију!!"};

std::string utf8(const std::wstring& text) { return rt::fromWide(text); }

// The most the command processor reads of one batch line, CR LF counted with it.
constexpr std::size_t kCommandProcessorLine = 8191;
// What the longest line of the database batch holds besides the database folder.
const std::string kLongestBatchLineAroundTheFolder = "sqlite3 \"\\rv.db\" < ocistitabele.sql \r\n";

// `folder` spelled `length` characters long with "\x\.." steps, which Windows
// takes away: the text names the folder itself.
std::wstring spelledLong(std::wstring folder, std::size_t length) {
  while (length - folder.size() >= 10) folder += L"\\x\\..";
  return folder + L"\\" + std::wstring(length - folder.size() - 4, L'y') + L"\\..";
}

// `folder` spelled so long that the command processor would cut every batch
// line within its steps, followed by commands that only the cut would run.
std::wstring withCommandsPastTheCut(std::wstring folder) {
  while (folder.size() + 9 <= kCommandProcessorLine) folder += L"\\x\\..";
  return folder + L"\\y & mkdir marker & rem \\..";
}

std::optional<std::string> readFile(const std::wstring& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::wstring& path, const std::string& bytes) {
  std::ofstream out(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << utf8(path);
}

bool isFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}
bool exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Bytes that no two stand-ins share, of the given size.
std::string standIn(const std::wstring& name, std::size_t size) {
  std::string bytes = utf8(name) + "\n";
  std::uint32_t state = 2166136261u;
  for (const char c : bytes) state = (state ^ static_cast<unsigned char>(c)) * 16777619u;
  while (bytes.size() < size) {
    state = state * 1664525u + 1013904223u;
    bytes.push_back(static_cast<char>(state >> 24));
  }
  return bytes;
}

// What the user types and chooses in the window.
struct Choices {
  const CountryMessages* country = &kKS;
  std::wstring folder;          // txtFolder
  std::wstring databaseFolder;  // txtFolderBaza
  int language = 0;             // item of cbJazik, from 0
  bool shortcut = true;
};

class Installation : public InstallerTest {
 protected:
  void SetUp() override {
    wchar_t desktop[MAX_PATH] = {};
    ASSERT_TRUE(SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, desktop)));
    shortcut_ = std::wstring(desktop) + L"\\Korvelo.lnk";
    DeleteFileW(shortcut_.c_str());
  }
  void TearDown() override { DeleteFileW(shortcut_.c_str()); }

  std::wstring at(const std::wstring& name) const { return folder_.path() + L"\\" + name; }

  // The product folder: the five files (rv.exe over 1 MiB), sqlite3.exe and
  // the scripts; each "grupi_" script records which one ran.
  void stage(bool withProductFiles = true) {
    if (withProductFiles) {
      for (const wchar_t* name : kProductFiles)
        folder_.write(name, standIn(name, name == std::wstring(L"rv.exe") ? 1536 * 1024 + 7 : 40000));
    }
    ASSERT_TRUE(CopyFileW(programFromEnvironment(L"KORVELO_SQLITE3_EXE").c_str(), at(L"sqlite3.exe").c_str(), FALSE));
    folder_.write(L"dbskripta.sql", "CREATE TABLE dokumenti (broj INTEGER PRIMARY KEY, naslov TEXT);\n"
                                    "INSERT INTO dokumenti (naslov) VALUES ('proba');\n");
    folder_.write(L"ocistitabele.sql", "DELETE FROM dokumenti;\n");
    for (const wchar_t* suffix : kGroupSuffixes) {
      folder_.write(std::wstring(L"grupi_") + suffix + L".sql",
                    "CREATE TABLE grupi (skripta TEXT);\nINSERT INTO grupi VALUES ('skripta-" + utf8(suffix) + "');\n");
    }
  }

  // Starts the installer, types the choices, presses Confirm and returns the
  // box titled `title` that follows; a fatal failure when none shows.
  HWND confirm(const Choices& choices, const std::wstring& title) {
    open(choices.country->code);
    if (HasFatalFailure()) return nullptr;
    sendBounded(control(Control::txtFolder), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(choices.folder.c_str()));
    sendBounded(control(Control::txtFolderBaza), WM_SETTEXT, 0,
                reinterpret_cast<LPARAM>(choices.databaseFolder.c_str()));
    sendBounded(control(Control::cbJazik), CB_SETCURSEL, static_cast<WPARAM>(choices.language), 0);
    if (!choices.shortcut) {
      postClick(control(Control::cbKreiraShortCut));
      EXPECT_EQ(pollFor(kReactTimeout, [&] { return checkState(control(Control::cbKreiraShortCut)) == BST_UNCHECKED; }),
                true);
    }
    postClick(control(Control::cmdConfirm));
    HWND box = waitForTopLevel(TopLevelQuery(process_->id(), L"#32770").titled(title), kStartTimeout);
    EXPECT_NE(box, nullptr) << "no box titled \"" << utf8(title) << "\"";
    return box;
  }

  // Closes the box with OK and expects the program to end with exit code 0.
  void closeAndExpectExit(HWND box) {
    postClick(childById(box, IDOK));
    EXPECT_EQ(waitForExit(), 0u);
  }

  // The whole road to the success box; the box's text is checked, then closed.
  void installSuccessfully(const Choices& choices) {
    HWND box = confirm(choices, choices.country->successTitle);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), choices.country->successText);
    closeAndExpectExit(box);
  }

  // A failure road: the blank-titled box with `text`, then the end.
  void refused(const Choices& choices, const std::wstring& text) {
    HWND box = confirm(choices, L"");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), text);
    closeAndExpectExit(box);
  }

  void expectCopies(const std::wstring& folder, const std::vector<std::wstring>& copied) {
    for (const wchar_t* name : kProductFiles) {
      SCOPED_TRACE(utf8(name));
      const bool expected = std::find(copied.begin(), copied.end(), name) != copied.end();
      const std::optional<std::string> copy = readFile(folder + L"\\" + name);
      EXPECT_EQ(copy.has_value(), expected);
      if (copy && expected) {
        EXPECT_TRUE(*copy == folder_.read(name)) << "the copy differs from its source";
      }
    }
  }

  // The settings file: five text records in the walk order of the variables'
  // names, each value encoded with its key number, then the end-of-file byte;
  // and read back and decoded, the values typed.
  static void expectSettingsFile(const std::wstring& file, const std::string& language, const std::string& country,
                                 const std::string& folder, const std::string& databaseFolder) {
    const std::optional<std::string> bytes = readFile(file);
    ASSERT_TRUE(bytes.has_value()) << utf8(file);
    const struct {
      int number;
      std::string value;
    } kRecords[] = {{8, "2.3"}, {7, country}, {6, language}, {16, databaseFolder}, {15, folder}};
    std::string expected;
    for (const auto& record : kRecords) {
      const std::string name = "ZVAR" + std::to_string(record.number);
      const auto length = static_cast<std::uint16_t>(record.value.size() + 1);
      const settings::mvfile::Header header = settings::mvfile::makeHeader(
          name, settings::mvfile::kText, static_cast<std::uint8_t>(length & 0xFF), static_cast<std::uint8_t>(length >> 8));
      expected.append(reinterpret_cast<const char*>(header.data()), header.size());
      expected += settings::MYZCRYPT(record.value, record.number);
      expected.push_back('\0');
    }
    expected.push_back(static_cast<char>(settings::mvfile::kEndOfFile));
    EXPECT_TRUE(*bytes == expected) << "rv.mem differs from the five records expected";

    rt::releaseAll();
    const auto error = rt::protectedCall([](const rt::RuntimeError& e) -> rt::Answer { throw rt::Unwind(e); }, [&] {
      const rt::Scope scope("CHECK");
      rt::declarePrivate(settings::kKeyTable, rt::Value::newList());
      (void)settings::DODELIZKEY();
      (void)settings::MVRESTORE({rt::Value::text(utf8(file)), rt::Value::logical(true)});
      (void)settings::DECRYPTZVAR();
      for (const auto& record : kRecords) {
        SCOPED_TRACE(record.number);
        EXPECT_EQ(rt::get(settings::settingName(record.number)).text(), record.value);
      }
    });
    EXPECT_FALSE(error.has_value()) << error->description << " " << error->operation;
    rt::releaseAll();
  }

  // The batch's three lines, the path quoted with every "%" doubled.
  static std::string expectedBatch(const std::string& databasePathAsWritten, const std::string& suffix) {
    const std::string start = "sqlite3 \"" + databasePathAsWritten + "\" < ";
    return start + "dbskripta.sql \r\n" + start + "ocistitabele.sql \r\n" + start + "grupi_" + suffix + ".sql \r\n";
  }

  // The database that sqlite3 builds without being waited for: polled until
  // both tables and the third script's row are in it.
  static bool databaseBuilt(const std::wstring& file, const std::string& suffix) {
    return pollFor(kStartTimeout, [&] {
      const std::optional<std::string> bytes = readFile(file);
      return bytes && bytes->starts_with(std::string("SQLite format 3\0", 16)) &&
             bytes->find("CREATE TABLE dokumenti") != std::string::npos &&
             bytes->find("CREATE TABLE grupi") != std::string::npos &&
             bytes->find("skripta-" + suffix) != std::string::npos;
    });
  }

  // Leaves a copy of the shortcut and what it must say for check_shortcuts.
  void expectShortcut(const std::wstring& target, const std::wstring& workingFolder) {
    ASSERT_TRUE(exists(shortcut_)) << "no shortcut on the Desktop";
    const std::wstring checks = programFromEnvironment(L"KORVELO_SHORTCUT_CHECKS");
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    const std::wstring name = checks + L"\\" + rt::toWide(std::string(info->name())) + L"-" +
                              std::to_wstring(++shortcuts_);
    ASSERT_TRUE(CopyFileW(shortcut_.c_str(), (name + L".lnk").c_str(), FALSE));
    writeFile(name + L".expect", "Local path\t" + utf8(target) + "\nWorking directory\t" + utf8(workingFolder) +
                                     "\nDescription\tRV\n");
  }

  std::wstring shortcut_;
  int shortcuts_ = 0;
};

TEST_F(Installation, InstallsEverythingWithTheDefaultDatabaseFolder) {
  const struct {
    const CountryMessages* country;
    int language;
    const char* languageCode;
    const char* suffix;
  } kCases[] = {
      {&kKS, 0, "SQ", "KS"},
      {&kMK, 1, "SQ", "MKA"},
      {&kRS, 0, "SRC", "SRC"},
  };
  ASSERT_NO_FATAL_FAILURE(stage());
  for (const auto& c : kCases) {
    SCOPED_TRACE(utf8(c.country->code));
    DeleteFileW(shortcut_.c_str());
    const std::wstring folder = at(std::wstring(L"Korvelo ") + c.country->code);
    installSuccessfully({.country = c.country, .folder = folder, .databaseFolder = folder, .language = c.language});

    expectCopies(folder, {std::begin(kProductFiles), std::end(kProductFiles)});
    expectSettingsFile(folder + L"\\rv.mem", c.languageCode, utf8(c.country->code), utf8(folder), utf8(folder));
    EXPECT_TRUE(folder_.read(L"instalDb.bat") == expectedBatch(utf8(folder) + "\\rv.db", c.suffix));
    EXPECT_TRUE(databaseBuilt(folder + L"\\rv.db", c.suffix));
    expectShortcut(folder + L"\\rv.exe", folder);
  }
}

TEST_F(Installation, AnExistingInstallationIsRefusedUnlessItsFilesAreHiddenOrSystem) {
  const struct {
    const wchar_t* file;
    DWORD attributes;
    bool refused;
  } kCases[] = {
      {L"rv.exe", FILE_ATTRIBUTE_NORMAL, true},
      {L"rv.mem", FILE_ATTRIBUTE_NORMAL, true},
      {L"rv.exe", FILE_ATTRIBUTE_HIDDEN, false},
      {L"rv.mem", FILE_ATTRIBUTE_SYSTEM, false},
      {L"rv.db", FILE_ATTRIBUTE_NORMAL, false},  // a database alone is no installation
  };
  ASSERT_NO_FATAL_FAILURE(stage());
  for (const auto& c : kCases) {
    SCOPED_TRACE(utf8(c.file) + (c.refused ? " refused" : " passed"));
    const std::wstring folder = at(L"Korvelo " + std::to_wstring(&c - kCases));
    const std::wstring database = folder + L" baza";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    const std::wstring present = folder + L"\\" + c.file;
    ASSERT_NO_FATAL_FAILURE(writeFile(present, "earlier"));
    ASSERT_TRUE(SetFileAttributesW(present.c_str(), c.attributes));
    DeleteFileW(at(L"instalDb.bat").c_str());
    if (c.refused) {
      refused({.folder = folder, .databaseFolder = database, .shortcut = false}, kKS.existingInstallation);
      EXPECT_EQ(folderEntries(folder), std::vector<std::wstring>{c.file});
      EXPECT_FALSE(exists(database));
      EXPECT_FALSE(exists(at(L"instalDb.bat")));
    } else {
      installSuccessfully({.folder = folder, .databaseFolder = database, .shortcut = false});
      expectCopies(folder, {std::begin(kProductFiles), std::end(kProductFiles)});
      EXPECT_TRUE(exists(folder + L"\\rv.mem"));
      EXPECT_TRUE(databaseBuilt(database + L"\\rv.db", "KS"));
    }
  }
}

TEST_F(Installation, AFolderThatCannotBeMadeEndsBeforeTheBatch) {
  const struct {
    const char* name;
    std::wstring folder, database;
    bool folderMade;  // the installation folder stays when the database folder fails
  } kCases[] = {
      {"installation folder without parent", at(L"missing\\Korvelo"), at(L"baza"), false},
      {"database folder without parent", at(L"Korvelo"), at(L"missing\\baza"), true},
      // Texts that a batch line cannot carry inside its quotes: refused before
      // any folder is made.
      {"database folder with a double quote", at(L"Korvelo"), at(L"baza\" & del"), false},
      {"database folder with a tab", at(L"Korvelo"), at(L"baza\tdva"), false},
      {"database folder whose batch lines the command processor would cut", at(L"Korvelo"),
       withCommandsPastTheCut(at(L"baza")), false},
  };
  ASSERT_NO_FATAL_FAILURE(stage());
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    refused({.folder = c.folder, .databaseFolder = c.database}, kKS.cannotCreateFolder);
    EXPECT_EQ(isFolder(c.folder), c.folderMade);
    if (c.folderMade) {
      EXPECT_EQ(folderEntries(c.folder), std::vector<std::wstring>{});
    }
    RemoveDirectoryW(c.folder.c_str());
    EXPECT_FALSE(exists(at(L"baza")));
    EXPECT_FALSE(exists(at(L"instalDb.bat")));
    EXPECT_FALSE(exists(shortcut_));
  }
  EXPECT_FALSE(pollFor(Millis{2000}, [&] { return exists(at(L"marker")); })) << "a command past the cut ran";
}

TEST_F(Installation, ADatabaseAlreadyThereIsLeftAloneAndNoBatchRuns) {
  ASSERT_NO_FATAL_FAILURE(stage());
  const std::wstring folder = at(L"Korvelo"), database = at(L"baza");
  ASSERT_TRUE(CreateDirectoryW(database.c_str(), nullptr));
  ASSERT_NO_FATAL_FAILURE(writeFile(database + L"\\rv.db", "the database in use"));
  const std::string olderBatch = "echo ran> ran.txt\r\n";
  folder_.write(L"instalDb.bat", olderBatch);
  installSuccessfully({.folder = folder, .databaseFolder = database, .shortcut = false});
  expectCopies(folder, {std::begin(kProductFiles), std::end(kProductFiles)});
  expectSettingsFile(folder + L"\\rv.mem", "SQ", "KS", utf8(folder), utf8(database));
  EXPECT_EQ(folder_.read(L"instalDb.bat"), olderBatch);
  EXPECT_EQ(readFile(database + L"\\rv.db"), "the database in use");
  // Had the older batch been launched, it would have written ran.txt by now.
  EXPECT_FALSE(pollFor(Millis{2000}, [&] { return exists(at(L"ran.txt")); }));
}

// A batch that cannot be written is not launched: an older one of the same
// name would run in its place. The create error is reported and ends the run.
TEST_F(Installation, ABatchThatCannotBeWrittenIsReportedAndNotLaunched) {
  ASSERT_NO_FATAL_FAILURE(stage());
  ASSERT_TRUE(CreateDirectoryW(at(L"instalDb.bat").c_str(), nullptr));  // no file can take its name
  const std::wstring folder = at(L"Korvelo");
  HWND box = confirm({.folder = folder, .databaseFolder = folder}, L"Program Error");
  ASSERT_NE(box, nullptr);
  EXPECT_NE(messageBoxText(box).find(L"instalDb.bat"), std::wstring::npos);
  closeAndExpectExit(box);
  EXPECT_NE(folder_.read(L"ErrorLog.Htm").find("instalDb.bat"), std::string::npos);
  EXPECT_TRUE(isFolder(folder));
  EXPECT_FALSE(exists(folder + L"\\rv.mem"));
  EXPECT_FALSE(pollFor(Millis{2000}, [&] { return exists(folder + L"\\rv.db"); }));
}

TEST_F(Installation, FolderTextsReachTheDiskAndTheBatchAsTyped) {
  const std::wstring longDatabaseFolder =
      spelledLong(at(L"baza4"), kCommandProcessorLine - kLongestBatchLineAroundTheFolder.size());
  const struct {
    const char* name;
    std::wstring folder, database;
    std::string batchPath;      // the database path as the batch line writes it
    std::wstring settingsFile;  // where rv.mem lands
    std::wstring databaseFile;  // where sqlite3 makes rv.db
  } kCases[] = {
      {"blanks, & and % in the database folder", at(L"Korvelo"), at(L"baza & 100% gotovo"),
       utf8(at(L"baza & 100%% gotovo")) + "\\rv.db", at(L"Korvelo\\rv.mem"), at(L"baza & 100% gotovo\\rv.db")},
      {"trailing backslashes", at(L"Korvelo2\\"), at(L"baza2\\"), utf8(at(L"baza2")) + "\\\\rv.db",
       at(L"Korvelo2\\rv.mem"), at(L"baza2\\rv.db")},
      {"relative folders", L"Korvelo3", L"baza3", "baza3\\rv.db", at(L"Korvelo3\\rv.mem"), at(L"baza3\\rv.db")},
      {"a database folder whose batch line is the longest the command processor reads whole", at(L"Korvelo4"),
       longDatabaseFolder, utf8(longDatabaseFolder) + "\\rv.db", at(L"Korvelo4\\rv.mem"), at(L"baza4\\rv.db")},
  };
  ASSERT_NO_FATAL_FAILURE(stage());
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    installSuccessfully({.folder = c.folder, .databaseFolder = c.database, .shortcut = false});
    EXPECT_TRUE(folder_.read(L"instalDb.bat") == expectedBatch(c.batchPath, "KS")) << folder_.read(L"instalDb.bat");
    EXPECT_TRUE(databaseBuilt(c.databaseFile, "KS"));
    expectSettingsFile(c.settingsFile, "SQ", "KS", utf8(c.folder), utf8(c.database));
    const std::wstring copies = c.settingsFile.substr(0, c.settingsFile.size() - std::wstring(L"\\rv.mem").size());
    expectCopies(copies, {std::begin(kProductFiles), std::end(kProductFiles)});
  }
}

// A destination that is no file a copy may replace ends the installation in
// the create error naming it, raised inside POTVRDI; it stays as it was, and
// neither a temporary file nor the settings file is left.
TEST_F(Installation, ACopyOntoAFolderOrAReadOnlyFileIsTheCreateErrorOfPotvrdi) {
  const struct {
    const char* name;
    bool folder;  // else a read-only file
  } kCases[] = {
      {"a folder named like a manual", true},
      {"a read-only manual", false},
  };
  ASSERT_NO_FATAL_FAILURE(stage());
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::wstring folder = at(L"Korvelo " + std::to_wstring(&c - kCases));
    const std::wstring manual = folder + L"\\upatstvoAK.pdf";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    if (c.folder) {
      ASSERT_TRUE(CreateDirectoryW(manual.c_str(), nullptr));
      ASSERT_NO_FATAL_FAILURE(writeFile(manual + L"\\inside.txt", "inside"));
    } else {
      ASSERT_NO_FATAL_FAILURE(writeFile(manual, "earlier"));
      ASSERT_TRUE(SetFileAttributesW(manual.c_str(), FILE_ATTRIBUTE_READONLY));
    }
    DeleteFileW(at(L"ErrorLog.Htm").c_str());
    HWND box = confirm({.folder = folder, .databaseFolder = folder + L" baza", .shortcut = false}, L"Program Error");
    ASSERT_NE(box, nullptr);
    const std::wstring report = messageBoxText(box);
    EXPECT_NE(report.find(L"General code: 20 Create error"), std::wstring::npos) << utf8(report);
    EXPECT_NE(report.find(L"File: " + manual), std::wstring::npos) << utf8(report);
    EXPECT_NE(report.find(L"Routines: MAIN > POTVRDI"), std::wstring::npos) << utf8(report);
    closeAndExpectExit(box);
    const std::string log = folder_.read(L"ErrorLog.Htm");
    EXPECT_NE(log.find("<td>MAIN &gt; POTVRDI</td>"), std::string::npos) << log;
    EXPECT_NE(log.find("<td>" + utf8(manual) + "</td>"), std::string::npos) << log;

    EXPECT_EQ(folderEntries(folder), (std::vector<std::wstring>{L"rv.exe", L"upatstvoAK.pdf"}));
    if (c.folder) {
      EXPECT_TRUE(isFolder(manual));
      EXPECT_EQ(folderEntries(manual), std::vector<std::wstring>{L"inside.txt"});
      EXPECT_EQ(readFile(manual + L"\\inside.txt"), "inside");
    } else {
      EXPECT_EQ(readFile(manual), "earlier");
      EXPECT_NE(GetFileAttributesW(manual.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    }
  }
}

// An empty folder text names the root of the current drive in every path.
TEST_F(Installation, AnEmptyFolderTextInstallsIntoTheRootOfTheDrive) {
  const std::wstring root = folder_.path().substr(0, 2);  // "C:"
  const auto clean = [&] {
    for (const wchar_t* name : {L"rv.exe", L"upatstvoAK.pdf", L"upatstvoAK.bat", L"upatstvoUp.pdf", L"upatstvoUp.bat",
                                L"rv.mem", L"rv.db"})
      DeleteFileW((root + L"\\" + name).c_str());
  };
  clean();
  ASSERT_NO_FATAL_FAILURE(stage());
  installSuccessfully({.folder = L"", .databaseFolder = L"", .shortcut = false});
  EXPECT_TRUE(folder_.read(L"instalDb.bat") == expectedBatch("\\rv.db", "KS"));
  EXPECT_TRUE(databaseBuilt(root + L"\\rv.db", "KS"));
  expectCopies(root, {std::begin(kProductFiles), std::end(kProductFiles)});
  expectSettingsFile(root + L"\\rv.mem", "SQ", "KS", "", "");
  clean();
}

TEST_F(Installation, CopiesWhatIsThereAndPassesOverAFileHeldWithoutSharing) {
  ASSERT_NO_FATAL_FAILURE(stage());
  const std::wstring folder = at(L"Korvelo");
  {
    const rt::UniqueFile held(CreateFileW(at(L"upatstvoAK.pdf").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held);
    installSuccessfully({.folder = folder, .databaseFolder = folder});
  }
  expectCopies(folder, {L"rv.exe", L"upatstvoAK.bat", L"upatstvoUp.pdf", L"upatstvoUp.bat"});
  EXPECT_FALSE(exists(at(L"ErrorLog.Htm")));
  expectShortcut(folder + L"\\rv.exe", folder);
}

TEST_F(Installation, WithoutTheProductFilesOrTheShortcut) {
  ASSERT_NO_FATAL_FAILURE(stage(false));
  const std::wstring folder = at(L"Korvelo");
  installSuccessfully({.folder = folder, .databaseFolder = folder});
  expectCopies(folder, {});
  expectSettingsFile(folder + L"\\rv.mem", "SQ", "KS", utf8(folder), utf8(folder));
  expectShortcut(folder + L"\\rv.exe", folder);  // the target whether or not it was copied

  DeleteFileW(shortcut_.c_str());
  const std::wstring other = at(L"Korvelo bez kratenke");
  installSuccessfully({.folder = other, .databaseFolder = other, .shortcut = false});
  EXPECT_TRUE(exists(other + L"\\rv.mem"));
  EXPECT_FALSE(exists(shortcut_));
}

}  // namespace
}  // namespace e2e
