// Times a program and two yardsticks from their start to their first visible
// captioned window, taking turns within each round (the order turning from
// round to round), and prints each round, the medians and the program's ratio
// to each yardstick against its goal:
//   startup_timer ROUNDS PROGRAM BARE RAW
// BARE is an empty Win32 window, RAW the program's own window in plain Win32.
// Each is started in an empty temporary folder and closed through the close box.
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

struct Contender {
  const char* name;
  std::wstring path;
  std::vector<double> times;
};

int wmain(int argc, wchar_t** argv) {
  if (argc != 5 || std::wcstol(argv[1], nullptr, 10) < 1) {
    std::fprintf(stderr, "usage: startup_timer ROUNDS PROGRAM BARE RAW\n");
    return 2;
  }
  try {
    const long rounds = std::wcstol(argv[1], nullptr, 10);
    std::vector<Contender> contenders = {{"program", e2e::windowsPath(argv[2]), {}},
                                         {"bare", e2e::windowsPath(argv[3]), {}},
                                         {"raw", e2e::windowsPath(argv[4]), {}}};
    // One untimed start of each first: Wine's first start in a session loads much that later ones find ready.
    for (const Contender& c : contenders) {
      timeToWindow(c.path);
    }
    for (long round = 1; round <= rounds; ++round) {
      std::printf("round %2ld:", round);
      for (std::size_t turn = 0; turn < contenders.size(); ++turn) {
        Contender& c = contenders[(turn + static_cast<std::size_t>(round)) % contenders.size()];
        const std::optional<double> time = timeToWindow(c.path);
        if (!time) {
          std::fprintf(stderr, "\nround %ld: %s showed no window within %lld s\n", round, c.name,
                       static_cast<long long>(e2e::kStartTimeout.count() / 1000));
          return 1;
        }
        c.times.push_back(*time);
        std::printf(" %s %7.1f ms", c.name, *time);
      }
      std::printf("\n");
    }
    const double program = median(contenders[0].times);
    const double bare = median(contenders[1].times);
    const double raw = median(contenders[2].times);
    std::printf("median: program %.1f ms, bare window %.1f ms, same window in raw Win32 %.1f ms\n", program, bare,
                raw);
    std::printf("program / bare window: %.2f (goal: at most 1.35)\n", program / bare);
    std::printf("program / same window in raw Win32: %.2f (goal: at most 1.10)\n", program / raw);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "startup_timer: %s\n", e.what());
    return 1;
  }
}
