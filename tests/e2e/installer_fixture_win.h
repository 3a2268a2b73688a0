// setup.exe under test: started from outside in a fresh working folder with a
// command-line tail, its main window and controls found as a user sees them.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "child_process_win.h"
#include "work_folder_win.h"

namespace e2e {

// The controls of the installer window; their IDs follow definition order.
enum class Control : int {
  lblPateka = 1001,
  cmdBrowseToFolder,
  txtFolder,
  lblPatekaBaza,
  cmdBrowseToFolderBaza,
  txtFolderBaza,
  lblJazik,
  cbJazik,
  cbKreiraShortCut,
  cmdConfirm,
  cmdCancel,
};

inline constexpr const wchar_t* kInstallerClass = L"KorveloKitWindow";

class InstallerTest : public ::testing::Test {
 protected:
  // Starts setup.exe (the program KORVELO_SETUP_EXE names) with the tail arguments.
  void start(const std::wstring& arguments);
  // Starts it and waits for its visible window; a fatal failure when none appears.
  void open(const std::wstring& arguments);

  [[nodiscard]] HWND control(Control id) const;
  // Waits for the focus to be on control id; returns where it was last seen.
  [[nodiscard]] HWND waitForFocusOn(Control id) const;
  // The exit code when the program ends in time; nothing when it still runs.
  [[nodiscard]] std::optional<DWORD> waitForExit() const;

  WorkFolder folder_;
  std::unique_ptr<ChildProcess> process_;
  HWND window_ = nullptr;
  DWORD thread_ = 0;
};

}  // namespace e2e
