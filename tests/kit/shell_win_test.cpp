/*
 * Checks two shell calls against Windows itself. GETACTIVEWINDOW must report what GetActiveWindow
 * does after a window is activated. EXECUTE must start a batch file in the current directory and
 * return before the batch ends, so the test polls for the file the batch writes.
 */
#include "kit/shell.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "kit_fixture_win.h"

namespace kit {
namespace {

using ShellTest = KitTest;

TEST_F(ShellTest, TheActiveWindowIsTheOneActivated) {
  const HWND window = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  SetActiveWindow(window);
  EXPECT_EQ(GETACTIVEWINDOW(), GetActiveWindow());
  DestroyWindow(window);
}

TEST_F(ShellTest, ABatchFileRunsInTheCurrentDirectoryWithoutBeingWaitedFor) {
  // A random suffix keeps runs from sharing one temporary folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("korvelo-execute-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "where.bat", std::ios::binary) << "cd > where.txt\r\n";
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  EXECUTE(GETACTIVEWINDOW(), "", "where.bat", "", "", SW_HIDE);
  // The directory is restored at once, yet the check below expects the folder, so the batch must
  // run in the directory current when it was started.
  std::filesystem::current_path(before);

  // The batch runs on its own: poll for what it writes.
  const std::filesystem::path written = folder / "where.txt";
  std::string line;
  // Up to 300 tries 100 ms apart, about 30 seconds, stopping at the first line read.
  for (int i = 0; i < 300 && line.empty(); ++i) {
    Sleep(100);
    std::ifstream in(written);
    std::getline(in, line);
  }
  // The trim drops a trailing CR and spaces before comparing as paths.
  EXPECT_EQ(std::filesystem::path(line.substr(0, line.find_last_not_of("\r ") + 1)), folder);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace
}  // namespace kit
