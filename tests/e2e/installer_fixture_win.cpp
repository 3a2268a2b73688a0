/*
 * Starts setup.exe in the fixture's working folder and finds its window. open builds on start and
 * records the window and its thread; control, waitForFocusOn and waitForExit all read that state,
 * so open must run first.
 */
#include "installer_fixture_win.h"

#include "control_state_win.h"
#include "find_window_win.h"
#include "program_path_win.h"

namespace e2e {

void InstallerTest::start(const std::wstring& arguments) {
  process_ = std::make_unique<ChildProcess>(programFromEnvironment(L"KORVELO_SETUP_EXE"), arguments, folder_.path());
}

void InstallerTest::open(const std::wstring& arguments) {
  start(arguments);
  window_ = waitForTopLevel({process_->id(), kInstallerClass});
  ASSERT_NE(window_, nullptr) << "the installer window did not appear";
  // waitForFocusOn asks this thread, not the test's, where the focus is.
  thread_ = threadOf(window_);
}

HWND InstallerTest::control(Control id) const { return childById(window_, static_cast<int>(id)); }

HWND InstallerTest::waitForFocusOn(Control id) const { return waitForFocus(thread_, control(id)); }

std::optional<DWORD> InstallerTest::waitForExit() const { return process_->waitForExit(kReactTimeout); }

}  // namespace e2e
