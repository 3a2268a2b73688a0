// Times two programs from their start to their first visible captioned window,
// alternating them round by round, and prints each round, the medians and
// their ratio:  startup_timer ROUNDS PROGRAM BASELINE
// Both are started in an empty temporary folder and closed through the close box.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "child_process_win.h"
#include "find_window_win.h"
#include "program_path_win.h"
#include "work_folder_win.h"

namespace {

using Clock = std::chrono::steady_clock;

HWND visibleCaptionedWindow(DWORD processId) {
  for (HWND window : e2e::topLevelWindows(processId)) {
    if (IsWindowVisible(window) && (GetWindowLongPtrW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION) {
      return window;
    }
  }
  return nullptr;
}

// Milliseconds from the start of program to its window; nothing when no window shows in time.
std::optional<double> timeToWindow(const std::wstring& program) {
  const e2e::WorkFolder folder;
  const auto started = Clock::now();
  e2e::ChildProcess process(program, L"", folder.path());
  HWND window = nullptr;
  while (window == nullptr && Clock::now() - started < e2e::kStartTimeout) {
    window = visibleCaptionedWindow(process.id());
    if (window == nullptr) {
      Sleep(1);
    }
  }
  const std::chrono::duration<double, std::milli> elapsed = Clock::now() - started;
  if (window == nullptr) {
    return std::nullopt;
  }
  PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  (void)process.waitForExit(e2e::kReactTimeout);
  return elapsed.count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 4 || std::wcstol(argv[1], nullptr, 10) < 1) {
    std::fprintf(stderr, "usage: startup_timer ROUNDS PROGRAM BASELINE\n");
    return 2;
  }
  try {
    const long rounds = std::wcstol(argv[1], nullptr, 10);
    const std::wstring program = e2e::windowsPath(argv[2]);
    const std::wstring baseline = e2e::windowsPath(argv[3]);
    // One untimed start of each first: Wine's first start in a session loads much that later ones find ready.
    timeToWindow(program);
    timeToWindow(baseline);

    std::vector<double> programTimes;
    std::vector<double> baselineTimes;
    for (long round = 1; round <= rounds; ++round) {
      const std::optional<double> a = timeToWindow(program);
      const std::optional<double> b = timeToWindow(baseline);
      if (!a || !b) {
        std::fprintf(stderr, "round %ld: %s showed no window within %lld s\n", round,
                     a ? "the baseline" : "the program", static_cast<long long>(e2e::kStartTimeout.count() / 1000));
        return 1;
      }
      programTimes.push_back(*a);
      baselineTimes.push_back(*b);
      std::printf("round %2ld: program %7.1f ms, baseline %7.1f ms\n", round, *a, *b);
    }
    const double programMedian = median(programTimes);
    const double baselineMedian = median(baselineTimes);
    std::printf("median: program %.1f ms, baseline %.1f ms, ratio %.2f (goal: at most 1.20)\n", programMedian,
                baselineMedian, programMedian / baselineMedian);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "startup_timer: %s\n", e.what());
    return 1;
  }
}
