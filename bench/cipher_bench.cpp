// The block cipher under the fixed key, prepared once as the settings encoding
// holds it, against a plain copy of the same bytes. The benchmarks run
// repeated and interleaved, so that the copy and the cipher meet the same
// machine; each size's median ratio is printed beside its goal.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bench/median_reporter.h"
#include "settings/block_cipher.h"
#include "settings/cipher_key.h"

namespace {

std::vector<std::uint8_t> sample(std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  std::uint32_t x = 12345;
  for (auto& b : bytes) {
    x = x * 1103515245u + 12345u;
    b = static_cast<std::uint8_t>(x >> 16);
  }
  return bytes;
}

settings::PreparedKey& fixedKey() {
  static settings::PreparedKey key(settings::cipherKey());
  return key;
}

using Operation = void (*)(const std::uint8_t*, std::uint32_t, std::uint8_t*);

void run(benchmark::State& state, Operation operation) {
  const auto n = static_cast<std::uint32_t>(state.range(0));
  const std::vector<std::uint8_t> source = sample(n);
  std::vector<std::uint8_t> destination(n);
  for (auto _ : state) {
    operation(source.data(), n, destination.data());
    benchmark::DoNotOptimize(destination.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * n);
}

void BM_Copy(benchmark::State& state) {
  run(state, [](const std::uint8_t* s, std::uint32_t n, std::uint8_t* d) { std::memcpy(d, s, n); });
}

void BM_Crypt(benchmark::State& state) {
  run(state, [](const std::uint8_t* s, std::uint32_t n, std::uint8_t* d) { settings::nxs_crypt(s, n, fixedKey(), d); });
}

void BM_Decrypt(benchmark::State& state) {
  run(state,
      [](const std::uint8_t* s, std::uint32_t n, std::uint8_t* d) { settings::nxs_decrypt(s, n, fixedKey(), d); });
}

constexpr std::int64_t kMiB = 1024 * 1024;
// 26 bytes: one block of the fixed key, the size of the texts the settings
// encoding enciphers; 16 MiB: long data, where the copy runs from memory.
constexpr std::int64_t kLengths[] = {26, 4096, 64 * 1024, kMiB, 16 * kMiB};

void lengths(benchmark::internal::Benchmark* b) {
  for (const std::int64_t n : kLengths) b->Arg(n);
}

// A goal on the cipher's median time against the copy's at one size: short
// data by the time it takes (at most so many times the copy's), long data
// by its speed (at least such a fraction of the copy's).
enum class Measure { Time, Speed };
struct Goal {
  std::int64_t bytes;
  Measure measure;
  double bound;
};
constexpr Goal kGoals[] = {{26, Measure::Time, 25.0}, {16 * kMiB, Measure::Speed, 0.05}};

std::optional<Goal> goalAt(std::int64_t bytes) {
  for (const Goal& goal : kGoals)
    if (goal.bytes == bytes) return goal;
  return std::nullopt;
}

void printRatios(const bench::MedianReporter& reporter) {
  std::printf("\nMedians against memcpy of the same bytes in this run:\n");
  for (const std::int64_t bytes : kLengths) {
    const std::optional<double> copy = reporter.medianNanoseconds(bench::runName("BM_Copy", bytes));
    for (const auto& [operation, label] : {std::pair{"BM_Crypt", "nxs_crypt"}, std::pair{"BM_Decrypt", "nxs_decrypt"}}) {
      const std::optional<double> cipher = reporter.medianNanoseconds(bench::runName(operation, bytes));
      if (!copy || !cipher) continue;
      const double timeRatio = *cipher / *copy;
      const std::optional<Goal> goal = goalAt(bytes);
      std::printf("  %-11s %9lld bytes: ", label, static_cast<long long>(bytes));
      if (!goal) {
        std::printf("%8.2f times the time of memcpy, %.3f times its speed\n", timeRatio, 1 / timeRatio);
      } else if (goal->measure == Measure::Time) {
        std::printf("%8.2f times the time of memcpy   goal: at most %.2f   %s\n", timeRatio, goal->bound,
                    timeRatio <= goal->bound ? "met" : "NOT MET");
      } else {
        std::printf("%8.3f times the speed of memcpy  goal: at least %.2f  %s\n", 1 / timeRatio, goal->bound,
                    1 / timeRatio >= goal->bound ? "met" : "NOT MET");
      }
    }
  }
}

}  // namespace

BENCHMARK(BM_Copy)->Apply(lengths);
BENCHMARK(BM_Crypt)->Apply(lengths);
BENCHMARK(BM_Decrypt)->Apply(lengths);

int main(int argc, char** argv) {
  return bench::runWithDefaults(argc, argv,
                                {"--benchmark_repetitions=7", "--benchmark_enable_random_interleaving=true"},
                                printRatios);
}
