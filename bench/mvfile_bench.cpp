// Saving and restoring a memory-variable file of 10 to 100,000 variables,
// with the time per variable printed at each size: a cost that grows no
// faster than n log n keeps that figure within log(n) of its start, and any
// worse growth shows there at once. The file lies in shared memory where
// there is one, so that the flush to the disk does not drown the routines'
// own cost.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/median_reporter.h"
#include "runtime/memvars.h"
#include "settings/mvfile.h"

namespace {

std::string benchFile() {
  const std::filesystem::path shm = "/dev/shm";
  const auto folder = std::filesystem::exists(shm) ? shm : std::filesystem::temp_directory_path();
  return (folder / "korvelo-mvfile-bench.mem").string();
}

// n PRIVATE variables of mixed kinds in the running routine.
void declareVariables(std::int64_t n) {
  for (std::int64_t i = 0; i < n; ++i) {
    std::string name = "V";
    name += std::to_string(i);
    switch (i % 3) {
      case 0: rt::declarePrivate(name, rt::Value::text("value " + std::to_string(i))); break;
      case 1: rt::declarePrivate(name, rt::Value::number(static_cast<double>(i) / 7, 10, 2)); break;
      default: rt::declarePrivate(name, rt::Value::logical(i % 2 == 0)); break;
    }
  }
}

std::vector<rt::Value> saveArgs(const std::string& file) {
  return {rt::Value::text(file), rt::Value::text("*"), rt::Value::logical(true)};
}

void BM_MVSAVE(benchmark::State& state) {
  rt::releaseAll();
  rt::Scope routine("BENCH");
  declareVariables(state.range(0));
  const auto args = saveArgs(benchFile());
  for (auto _ : state) settings::MVSAVE(args);
  std::filesystem::remove(benchFile());
}

void BM_MVRESTORE(benchmark::State& state) {
  rt::releaseAll();
  rt::Scope routine("BENCH");
  declareVariables(state.range(0));
  settings::MVSAVE(saveArgs(benchFile()));
  const std::vector<rt::Value> args{rt::Value::text(benchFile()), rt::Value::logical(true)};
  for (auto _ : state) benchmark::DoNotOptimize(settings::MVRESTORE(args));
  std::filesystem::remove(benchFile());
}

constexpr std::int64_t kCounts[] = {10, 1000, 10000, 100000};

void counts(benchmark::internal::Benchmark* b) {
  for (const std::int64_t n : kCounts) b->Arg(n);
  b->Unit(benchmark::kMicrosecond);
}

// Per variable at each size, and the growth from 1,000 variables (where the
// fixed cost of a call no longer counts) to the largest size against what
// n log n growth allows: log(100,000) / log(1,000) = 1.67.
void printPerVariable(const bench::MedianReporter& reporter) {
  constexpr std::int64_t kFrom = 1000;
  constexpr std::int64_t kTo = 100000;
  const double allowed = std::log(static_cast<double>(kTo)) / std::log(static_cast<double>(kFrom));
  std::printf("\nMedian time per variable:\n");
  for (const char* routine : {"BM_MVSAVE", "BM_MVRESTORE"}) {
    const auto perVariable = [&](std::int64_t n) -> std::optional<double> {
      const std::optional<double> ns = reporter.medianNanoseconds(bench::runName(routine, n));
      if (!ns) return std::nullopt;
      return *ns / static_cast<double>(n);
    };
    for (const std::int64_t n : kCounts)
      if (const std::optional<double> ns = perVariable(n))
        std::printf("  %-12s %7lld variables: %8.0f ns per variable\n", routine + 3, static_cast<long long>(n), *ns);
    const std::optional<double> from = perVariable(kFrom);
    const std::optional<double> to = perVariable(kTo);
    if (from && to)
      std::printf("  %-12s growth per variable from %lld to %lld: %.2f times   goal: at most %.2f   %s\n",
                  routine + 3, static_cast<long long>(kFrom), static_cast<long long>(kTo), *to / *from, allowed,
                  *to / *from <= allowed ? "met" : "NOT MET");
  }
}

}  // namespace

BENCHMARK(BM_MVSAVE)->Apply(counts);
BENCHMARK(BM_MVRESTORE)->Apply(counts);

int main(int argc, char** argv) {
  return bench::runWithDefaults(argc, argv,
                                {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"},
                                printPerVariable);
}
