// The two "..." buttons: each opens the system's folder dialog over the
// installer window, and its answer goes into that button's text box alone.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "control_state_win.h"
#include "find_window_win.h"
#include "installer_fixture_win.h"
#include "keyboard_win.h"
#include "runtime/wintext.h"

namespace e2e {
namespace {

constexpr const wchar_t* kDefaultFolder = L"c:\\Korvelo";

const struct BrowseCase {
  const char* name;
  Control button;
  Control box;
  Control otherBox;
} kBrowseCases[] = {
    {"installation folder", Control::cmdBrowseToFolder, Control::txtFolder, Control::txtFolderBaza},
    {"database folder", Control::cmdBrowseToFolderBaza, Control::txtFolderBaza, Control::txtFolder},
};

class Browse : public InstallerTest {
 protected:
  // Presses the button and returns the folder dialog it opens (nullptr when none does).
  HWND openDialog(Control button) {
    postClick(control(button));
    return waitForTopLevel(TopLevelQuery(process_->id(), L"#32770").ownedBy(window_), kReactTimeout);
  }

  static HWND childOfClass(HWND dialog, const wchar_t* windowClass) {
    for (HWND child : childWindows(dialog)) {
      if (IsWindowVisible(child) && lstrcmpiW(className(child).c_str(), windowClass) == 0) {
        return child;
      }
    }
    return nullptr;
  }
};

TEST_F(Browse, CancelEmptiesThatBoxAndLeavesTheOther) {
  for (const BrowseCase& c : kBrowseCases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(open(L""));
    HWND dialog = openDialog(c.button);
    ASSERT_NE(dialog, nullptr) << "no folder dialog owned by the installer window";
    EXPECT_FALSE(IsWindowEnabled(window_)) << "the installer window takes input while the dialog is open";
    EXPECT_NE(childOfClass(dialog, L"Edit"), nullptr) << "the dialog has no box to type a path in";

    postClick(childById(dialog, IDCANCEL));
    ASSERT_TRUE(waitUntilGone(dialog));
    EXPECT_EQ(pollFor(kReactTimeout, [&] { return windowText(control(c.box)).empty(); }), true);
    EXPECT_EQ(windowText(control(c.otherBox)), kDefaultFolder);
    EXPECT_TRUE(process_->running());
  }
}

// The dialog lists the computer's drives under its root, with the root
// selected: one key down the tree picks the first drive.
TEST_F(Browse, PickedFolderGoesIntoThatBoxAndLeavesTheOther) {
  for (const BrowseCase& c : kBrowseCases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(open(L""));
    HWND dialog = openDialog(c.button);
    ASSERT_NE(dialog, nullptr) << "no folder dialog owned by the installer window";
    HWND tree = childOfClass(dialog, L"SysTreeView32");
    ASSERT_NE(tree, nullptr);
    postKey(tree, VK_RIGHT);
    postKey(tree, VK_RETURN);
    ASSERT_TRUE(waitUntilGone(dialog));

    const std::wstring picked = pollFor(kReactTimeout, [&] { return windowText(control(c.box)) != kDefaultFolder; })
                                    ? windowText(control(c.box))
                                    : std::wstring();
    EXPECT_EQ(picked.size(), 3u) << "a drive root, not \"" << rt::fromWide(picked) << "\"";
    const DWORD attributes = GetFileAttributesW(picked.c_str());
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
    EXPECT_EQ(windowText(control(c.otherBox)), kDefaultFolder);
  }
}

}  // namespace
}  // namespace e2e
