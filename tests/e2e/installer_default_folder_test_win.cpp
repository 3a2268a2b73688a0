// The default installation and database folder, chosen from what the roots of
// drives D: and E: hold. Run by the default_folders script, which maps D: and
// E: of the Wine prefix to empty folders for the first group and only E: for
// the second; each case fills the roots through their drive letters.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "control_state_win.h"
#include "installer_fixture_win.h"
#include "keyboard_win.h"
#include "runtime/winhandle.h"
#include "work_folder_win.h"

namespace e2e {
namespace {

const std::wstring kRootD = L"d:\\";
const std::wstring kRootE = L"e:\\";

// The dot-named entries are marked hidden as a Unix-style tool leaves them
// on a shared drive: Wine would count them hidden by their names alone,
// Windows goes by the attribute.
enum class Entry { None, File, Folder, HiddenDotFile, HiddenDotFolder, HiddenFile, SystemFile, HiddenFolderWithAFile };

// Sets attributes on an entry and checks that the file system keeps them.
void mark(const std::wstring& path, DWORD attributes) {
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), attributes));
  ASSERT_EQ(GetFileAttributesW(path.c_str()) & attributes, attributes) << "the file system keeps no attributes";
}

// Puts one entry of the given sort into root (a drive root).
void place(const std::wstring& root, Entry entry) {
  const auto makeFile = [](const std::wstring& path, DWORD attributes) {
    const rt::UniqueFile file(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(file) << "cannot create a file on a test drive";
    if (attributes != 0) {
      mark(path, attributes);
    }
  };
  const auto makeFolder = [](const std::wstring& path, DWORD attributes) {
    ASSERT_TRUE(CreateDirectoryW(path.c_str(), nullptr));
    if (attributes != 0) {
      mark(path, attributes | FILE_ATTRIBUTE_DIRECTORY);
    }
  };
  switch (entry) {
    case Entry::None: return;
    case Entry::File: return makeFile(root + L"readme.txt", 0);
    case Entry::Folder: return makeFolder(root + L"Programs", 0);
    case Entry::HiddenDotFile: return makeFile(root + L".settings", FILE_ATTRIBUTE_HIDDEN);
    case Entry::HiddenDotFolder: return makeFolder(root + L".cache", FILE_ATTRIBUTE_HIDDEN);
    case Entry::HiddenFile: return makeFile(root + L"hidden.txt", FILE_ATTRIBUTE_HIDDEN);
    case Entry::SystemFile: return makeFile(root + L"system.sys", FILE_ATTRIBUTE_SYSTEM);
    case Entry::HiddenFolderWithAFile: {
      const std::wstring folder = root + L"Recycled";
      ASSERT_NO_FATAL_FAILURE(makeFolder(folder, 0));
      ASSERT_NO_FATAL_FAILURE(makeFile(folder + L"\\info.txt", 0));
      mark(folder, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_DIRECTORY);
      return;
    }
  }
}

bool isFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

struct FolderCase {
  const char* name;
  std::vector<Entry> onD;
  std::vector<Entry> onE;
  const wchar_t* expected;
};

class DefaultFolder : public InstallerTest {
 protected:
  // Fills the roots as the case says, starts the installer and checks both
  // folder boxes; then leaves by Cancel and checks that no root changed.
  void check(const FolderCase& c, bool withDriveD) {
    SCOPED_TRACE(c.name);
    if (withDriveD) {
      emptyFolder(kRootD);
    }
    emptyFolder(kRootE);
    for (Entry entry : c.onD) {
      ASSERT_NO_FATAL_FAILURE(place(kRootD, entry));
    }
    for (Entry entry : c.onE) {
      ASSERT_NO_FATAL_FAILURE(place(kRootE, entry));
    }
    const std::vector<std::wstring> beforeD = folderEntries(kRootD);
    const std::vector<std::wstring> beforeE = folderEntries(kRootE);

    ASSERT_NO_FATAL_FAILURE(open(L""));
    EXPECT_EQ(windowText(control(Control::txtFolder)), c.expected);
    EXPECT_EQ(windowText(control(Control::txtFolderBaza)), c.expected);
    postClick(control(Control::cmdCancel));
    EXPECT_EQ(waitForExit(), 0u);
    EXPECT_EQ(folderEntries(kRootD), beforeD);
    EXPECT_EQ(folderEntries(kRootE), beforeE);
  }
};

using Entries = std::vector<Entry>;

TEST_F(DefaultFolder, WithDrivesDAndE) {
  ASSERT_TRUE(isFolder(kRootD) && isFolder(kRootE)) << "run by the default_folders script, with D: and E: mapped";
  const FolderCase kCases[] = {
      {"both roots empty", {}, {}, L"c:\\Korvelo"},
      {"a folder on D:", {Entry::Folder}, {}, L"d:\\Korvelo"},
      {"a file on D: and on E:", {Entry::File}, {Entry::File}, L"d:\\Korvelo"},
      {"D: empty, a folder on E:", {}, {Entry::Folder}, L"e:\\Korvelo"},
      {"only hidden dot-named entries on D:", {Entry::HiddenDotFile, Entry::HiddenDotFolder}, {}, L"c:\\Korvelo"},
      {"only hidden and system files on D:, a file on E:",
       {Entry::HiddenFile, Entry::SystemFile},
       {Entry::File},
       L"e:\\Korvelo"},
      {"a hidden folder holding a file on D:", {Entry::HiddenFolderWithAFile}, {}, L"c:\\Korvelo"},
      {"a visible file among hidden ones on D:", {Entry::HiddenDotFile, Entry::HiddenFile, Entry::File}, {}, L"d:\\Korvelo"},
  };
  for (const FolderCase& c : kCases) {
    ASSERT_NO_FATAL_FAILURE(check(c, true));
  }
}

TEST_F(DefaultFolder, WithoutDriveD) {
  ASSERT_TRUE(!isFolder(kRootD) && isFolder(kRootE)) << "run by the default_folders script, with only E: mapped";
  const FolderCase kCases[] = {
      {"no D:, a file on E:", {}, {Entry::File}, L"e:\\Korvelo"},
      {"no D:, E: empty", {}, {}, L"c:\\Korvelo"},
  };
  for (const FolderCase& c : kCases) {
    ASSERT_NO_FATAL_FAILURE(check(c, false));
  }
}

}  // namespace
}  // namespace e2e
