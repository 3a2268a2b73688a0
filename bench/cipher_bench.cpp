// The block cipher's cost per byte against a plain copy of the same bytes:
// both should grow linearly with the length (BigO reports N).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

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
  state.SetComplexityN(n);
}

const std::uint8_t* keyBytes() { return reinterpret_cast<const std::uint8_t*>(settings::cipherKey().data()); }
std::uint32_t keyLength() { return static_cast<std::uint32_t>(settings::cipherKey().size()); }

void BM_Copy(benchmark::State& state) {
  run(state, [](const std::uint8_t* s, std::uint32_t n, std::uint8_t* d) { std::memcpy(d, s, n); });
}

void BM_Crypt(benchmark::State& state) {
  run(state, [](const std::uint8_t* s, std::uint32_t n, std::uint8_t* d) {
    settings::nxs_crypt(s, n, keyBytes(), keyLength(), d);
  });
}

void BM_Decrypt(benchmark::State& state) {
  run(state, [](const std::uint8_t* s, std::uint32_t n, std::uint8_t* d) {
    settings::nxs_decrypt(s, n, keyBytes(), keyLength(), d);
  });
}

// 26 bytes (one block of the fixed key), 4 KiB, 16 MiB, and points between for the fit.
void lengths(benchmark::internal::Benchmark* b) {
  for (const std::int64_t n : {26, 4096, 64 * 1024, 1024 * 1024, 16 * 1024 * 1024}) b->Arg(n);
  b->Complexity(benchmark::oN);
}

}  // namespace

BENCHMARK(BM_Copy)->Apply(lengths);
BENCHMARK(BM_Crypt)->Apply(lengths);
BENCHMARK(BM_Decrypt)->Apply(lengths);

BENCHMARK_MAIN();
