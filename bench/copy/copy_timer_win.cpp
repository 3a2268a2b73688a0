// Times the runtime's file copy against CopyFileW on one file of 64 MiB,
// taking turns within each round (the order turning from round to round), and
// prints each round, the medians and the ratio against its goal:
//   copy_timer [ROUNDS]   (default 9)
// The files live in a fresh folder under the temporary folder, removed at the end.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/wintext.h"

namespace {

using Clock = std::chrono::steady_clock;

// 64 MiB, large enough that the copy's own work outweighs the fixed cost of opening and closing
// the files.
constexpr std::size_t kFileBytes = 64u << 20;
// The goal on the ratio of medians: copyFile may take at most 10% longer than CopyFileW.
constexpr double kGoal = 1.10;

// Takes its values by copy, so sorting leaves the caller's times in round order; an odd count
// gives the middle value, an even count the mean of the two middle ones, e.g. {3, 1, 4, 2} sorts
// to 1 2 3 4 and gives 2.5.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 != 0 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <class Copy>
double millisecondsOf(Copy copy) {
  const auto started = Clock::now();
  copy();
  return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

}  // namespace

int main(int argc, char** argv) {
  // A count that does not parse reads as 0 under strtol and ends in the usage message, like any
  // count below 1.
  const long rounds = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 9;
  if (rounds < 1) {
    std::fprintf(stderr, "usage: copy_timer [ROUNDS]\n");
    return 2;
  }
  // The random number in the name keeps runs started side by side out of each other's folders.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("korvelo-copy-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  // rt::copyFile takes narrow paths, converted here once; CopyFileW keeps the wide destination.
  const std::string source = rt::fromWide((folder / L"rv.exe").wstring());
  const std::string ours = rt::fromWide((folder / L"ours.exe").wstring());
  const std::wstring theirs = (folder / L"theirs.exe").wstring();
  {
    std::vector<char> bytes(kFileBytes);
    // A fixed seed gives the same contents on every run.
    std::mt19937 random(7);
    for (char& b : bytes) b = static_cast<char>(random());
    std::ofstream(folder / L"rv.exe", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  std::vector<double> oursTimes, theirsTimes;
  bool failed = false;
  const auto error = rt::protectedCall({}, [&] {
    for (long round = 1; round <= rounds && !failed; ++round) {
      const auto copyOurs = [&] { failed |= !rt::copyFile(source, ours); };
      // FALSE lets each round overwrite the copy of the round before.
      const auto copyTheirs = [&] { failed |= !CopyFileW(rt::toWide(source).c_str(), theirs.c_str(), FALSE); };
      double a = 0, b = 0;
      // Odd rounds run copyFile first and even rounds CopyFileW first, so whatever the first copy
      // of a round leaves cached falls to each side in turn.
      if (round % 2 != 0) {
        a = millisecondsOf(copyOurs);
        b = millisecondsOf(copyTheirs);
      } else {
        b = millisecondsOf(copyTheirs);
        a = millisecondsOf(copyOurs);
      }
      oursTimes.push_back(a);
      theirsTimes.push_back(b);
      std::printf("round %2ld: copyFile %7.1f ms  CopyFileW %7.1f ms\n", round, a, b);
    }
  });
  std::error_code ignored;
  // Cleanup comes before the failure check, so the folder goes on failure too; the error_code
  // keeps a failed removal from throwing.
  std::filesystem::remove_all(folder, ignored);
  if (error || failed) {
    std::fprintf(stderr, "a copy failed%s%s\n", error ? ": " : "", error ? error->description.c_str() : "");
    return 1;
  }
  // For example 110 ms against 100 ms gives 1.10, which still meets the goal.
  const double ratio = median(oursTimes) / median(theirsTimes);
  std::printf("median: copyFile %.1f ms, CopyFileW %.1f ms (64 MiB)\n", median(oursTimes), median(theirsTimes));
  std::printf("copyFile / CopyFileW: %.2f (goal: at most %.2f) %s\n", ratio, kGoal, ratio <= kGoal ? "met" : "NOT met");
  return 0;
}
