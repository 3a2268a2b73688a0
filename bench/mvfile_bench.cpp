// Saving and restoring a memory-variable file of 10 to 100,000 variables: the
// cost may grow no faster than n log n (BigO reports the fit). The file lies
// in shared memory where there is one, so that the flush to the disk does
// not drown the routines' own cost.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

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
  state.SetComplexityN(state.range(0));
  std::filesystem::remove(benchFile());
}

void BM_MVRESTORE(benchmark::State& state) {
  rt::releaseAll();
  rt::Scope routine("BENCH");
  declareVariables(state.range(0));
  settings::MVSAVE(saveArgs(benchFile()));
  const std::vector<rt::Value> args{rt::Value::text(benchFile()), rt::Value::logical(true)};
  for (auto _ : state) benchmark::DoNotOptimize(settings::MVRESTORE(args));
  state.SetComplexityN(state.range(0));
  std::filesystem::remove(benchFile());
}

void counts(benchmark::internal::Benchmark* b) {
  for (const std::int64_t n : {10, 1000, 10000, 100000}) b->Arg(n);
  b->Complexity(benchmark::oNLogN)->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_MVSAVE)->Apply(counts);
BENCHMARK(BM_MVRESTORE)->Apply(counts);

BENCHMARK_MAIN();
