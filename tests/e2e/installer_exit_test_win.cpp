// Every way out of the installer window ends the program with exit code 0 and
// writes nothing into the folder it was started in.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>

#include "control_state_win.h"
#include "installer_fixture_win.h"
#include "keyboard_win.h"

namespace e2e {
namespace {

using WayOut = InstallerTest;

// Each way out is a lambda run against a freshly opened program, so the four run in turn on four
// processes sharing one working folder, which must still be empty after each.
TEST_F(WayOut, EndsWithZeroAndWritesNothing) {
  const struct {
    const char* name;
    std::function<void()> leave;
  } kWays[] = {
      {"Cancel clicked", [this] { postClick(control(Control::cmdCancel)); }},
      {"Space on Cancel after Tab has reached it",
       [this] {
         // The keyboard route begins where the focus lands after open, on the first browse button;
         // reaching txtFolder proves the first Tab took effect before the rest are counted.
         ASSERT_EQ(waitForFocusOn(Control::cmdBrowseToFolder), control(Control::cmdBrowseToFolder));
         postKey(control(Control::cmdBrowseToFolder), VK_TAB);
         ASSERT_EQ(waitForFocusOn(Control::txtFolder), control(Control::txtFolder));
         for (int i = 0; i < 6; ++i) {
           // Each Tab goes to the control of the installer's thread that holds the focus now,
           // because the focus moves as every key lands; the wait below checks that the six end on
           // Cancel.
           postKey(focusOfThread(thread_), VK_TAB);
         }
         ASSERT_EQ(waitForFocusOn(Control::cmdCancel), control(Control::cmdCancel));
         postKey(control(Control::cmdCancel), VK_SPACE);
       }},
      {"close box", [this] { PostMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0); }},
      {"Alt+F4", [this] { postAltKey(control(Control::txtFolder), VK_F4); }},
  };
  for (const auto& way : kWays) {
    SCOPED_TRACE(way.name);
    ASSERT_NO_FATAL_FAILURE(open(L""));
    // An ASSERT inside the lambda only leaves the lambda, so its fatal failure is checked here to
    // stop the loop.
    ASSERT_NO_FATAL_FAILURE(way.leave());
    EXPECT_EQ(waitForExit(), 0u);
    EXPECT_TRUE(folder_.entries().empty()) << "the program wrote into its working folder";
  }
}

}  // namespace
}  // namespace e2e
