#include "settings/block_cipher.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace settings {

namespace {

constexpr std::uint32_t kAdlerModulus = 65521;
// Largest run of bytes whose sums fit 32 bits before reducing: with both sums
// below 65521 on entry, 255 * n * (n + 1) / 2 + (n + 1) * 65520 <= 2^32 - 1
// holds for n = 5552 and fails for n = 5553.
constexpr std::uint32_t kAdlerRun = 5552;

// Start word of a lane whose key range is too short to seed it.
constexpr std::uint32_t kUnseededWord = 0xFFE20000u;
constexpr std::uint32_t kSequenceMultiplier = 0xFFE200E1u;

constexpr std::uint32_t kGroupBytes = 12;  // three lanes of one 32-bit word each
constexpr std::uint32_t kRotateBits = 3;

using KeyOrder = std::array<std::uint8_t, kMaxCipherKey>;

std::uint32_t capKey(std::uint32_t keyLength) { return std::min(keyLength, kMaxCipherKey); }

// A(K[first .. last]) seeded through one sequence step; an empty range gives S(0) = 0.
std::uint32_t seedWord(const std::uint8_t* key, std::uint32_t first, std::uint32_t count) {
  return nxs_cyclic_sequence(adler32FromZero(key + first, count));
}

}  // namespace

std::uint32_t nxs_cyclic_sequence(std::uint32_t x) {
  const std::uint32_t lo = x & 0xFFFFu;
  const std::uint32_t hi = x >> 16;
  return ((lo * kSequenceMultiplier) & 0xFFFF0000u) | ((hi * kSequenceMultiplier) & 0x0000FFFFu);
}

std::uint32_t adler32FromZero(const std::uint8_t* bytes, std::uint32_t count) {
  std::uint32_t s1 = 0;
  std::uint32_t s2 = 0;
  while (count > 0) {
    const std::uint32_t run = std::min(count, kAdlerRun);
    for (std::uint32_t i = 0; i < run; ++i) {
      s1 += bytes[i];
      s2 += s1;
    }
    s1 %= kAdlerModulus;
    s2 %= kAdlerModulus;
    bytes += run;
    count -= run;
  }
  return (s2 << 16) | s1;
}

void nxs_make_scramble(std::uint8_t* order, const std::uint8_t* key, std::uint32_t m) {
  for (std::uint32_t i = 0; i < m; ++i) order[i] = static_cast<std::uint8_t>(i);
  // Every exchange restarts the scan behind s; this fixes the order of equal
  // key bytes, so it must stay exactly this procedure.
  for (std::uint32_t s = 0; s + 1 < m; ++s) {
    std::uint32_t j = s + 1;
    while (j < m) {
      if (key[order[j]] < key[order[s]]) {
        std::swap(order[j], order[s]);
        j = s + 1;
      } else {
        ++j;
      }
    }
  }
}

void nxs_partial_scramble(const std::uint8_t* source, std::uint8_t* destination, const std::uint8_t* order,
                          std::uint32_t length, std::uint32_t b) {
  for (std::uint32_t s = 0; s < length; s += b)
    for (std::uint32_t j = 0; j < b; ++j) destination[s + order[j]] = source[s + j];
}

void nxs_partial_unscramble(std::uint8_t* buffer, const std::uint8_t* order, std::uint32_t length,
                            std::uint32_t b) {
  std::array<std::uint8_t, kMaxCipherKey> block;
  for (std::uint32_t s = 0; s < length; s += b) {
    for (std::uint32_t j = 0; j < b; ++j) block[j] = buffer[s + order[j]];
    std::memcpy(buffer + s, block.data(), b);
  }
}

void nxs_scramble(const std::uint8_t* source, std::uint32_t n, const std::uint8_t* key, std::uint32_t kl,
                  std::uint8_t* destination) {
  const std::uint32_t k = std::min(n, kl);
  if (k == 0) {
    // No key bytes to order by: the bytes stay where they are.
    if (n > 0) std::memcpy(destination, source, n);
    return;
  }
  const std::uint32_t full = k * (n / k);
  const std::uint32_t rest = n - full;
  KeyOrder order;
  nxs_make_scramble(order.data(), key, k);
  nxs_partial_scramble(source, destination, order.data(), full, k);
  nxs_make_scramble(order.data(), key, rest);
  nxs_partial_scramble(source + full, destination + full, order.data(), rest, rest);
}

void nxs_unscramble(std::uint8_t* buffer, std::uint32_t n, const std::uint8_t* key, std::uint32_t kl) {
  const std::uint32_t k = std::min(n, kl);
  if (k == 0) return;
  const std::uint32_t full = k * (n / k);
  const std::uint32_t rest = n - full;
  KeyOrder order;
  nxs_make_scramble(order.data(), key, k);
  nxs_partial_unscramble(buffer, order.data(), full, k);
  nxs_make_scramble(order.data(), key, rest);
  nxs_partial_unscramble(buffer + full, order.data(), rest, rest);
}

void nxs_xorcode(std::uint8_t* buffer, std::uint32_t n, const std::uint8_t* key, std::uint32_t kl) {
  if (kl == 0) return;
  for (std::uint32_t start = 0; start < n; start += kl) {
    std::uint8_t* block = buffer + start;
    const std::uint32_t last = std::min(kl, n - start) - 1;
    // Each byte takes its low bits from the next byte as it was; the last
    // takes them from the first, which is overwritten before we get there.
    const std::uint8_t first = block[0];
    for (std::uint32_t j = 0; j < last; ++j)
      block[j] = static_cast<std::uint8_t>(((block[j] << kRotateBits) | (block[j + 1] >> (8 - kRotateBits))) ^ key[j]);
    block[last] = static_cast<std::uint8_t>(((block[last] << kRotateBits) | (first >> (8 - kRotateBits))) ^ key[last]);
  }
}

void nxs_xordecode(std::uint8_t* buffer, std::uint32_t n, const std::uint8_t* key, std::uint32_t kl) {
  if (kl == 0) return;
  for (std::uint32_t start = 0; start < n; start += kl) {
    std::uint8_t* block = buffer + start;
    const std::uint32_t last = std::min(kl, n - start) - 1;
    // Walk backwards so that block[j - 1] still holds its enciphered byte;
    // the first byte needs the last one, which goes first, so keep it.
    const std::uint8_t lastUnkeyed = block[last] ^ key[last];
    for (std::uint32_t j = last; j > 0; --j) {
      const std::uint8_t here = block[j] ^ key[j];
      const std::uint8_t before = block[j - 1] ^ key[j - 1];
      block[j] = static_cast<std::uint8_t>((here >> kRotateBits) | (before << (8 - kRotateBits)));
    }
    const std::uint8_t firstUnkeyed = block[0] ^ key[0];
    block[0] = static_cast<std::uint8_t>((firstUnkeyed >> kRotateBits) | (lastUnkeyed << (8 - kRotateBits)));
  }
}

void nxs_xorcyclic(std::uint8_t* buffer, std::uint32_t n, const std::uint8_t* key, std::uint32_t kl) {
  std::array<std::uint32_t, 3> words{kUnseededWord, kUnseededWord, kUnseededWord};
  if (kl >= 2) {
    words[0] = seedWord(key, 0, kl - 2);
    words[2] = seedWord(key, 1, kl - 2);
    if (kl >= 4) words[1] = seedWord(key, 2, kl - 4);
  }
  for (std::uint32_t start = 0; start < n; start += kGroupBytes) {
    const std::uint32_t count = std::min(kGroupBytes, n - start);
    for (std::uint32_t g = 0; g < count; ++g)
      buffer[start + g] ^= static_cast<std::uint8_t>(words[g / 4] >> (8 * (g % 4)));
    for (std::uint32_t& word : words) word = nxs_cyclic_sequence(word);
  }
}

void nxs_crypt(const std::uint8_t* source, std::uint32_t n, const std::uint8_t* key, std::uint32_t keyLength,
               std::uint8_t* destination) {
  const std::uint32_t kl = capKey(keyLength);
  nxs_scramble(source, n, key, kl, destination);
  nxs_xorcode(destination, n, key, kl);
  nxs_xorcyclic(destination, n, key, kl);
}

void nxs_decrypt(const std::uint8_t* source, std::uint32_t n, const std::uint8_t* key, std::uint32_t keyLength,
                 std::uint8_t* destination) {
  const std::uint32_t kl = capKey(keyLength);
  if (n > 0) std::memcpy(destination, source, n);
  nxs_xorcyclic(destination, n, key, kl);
  nxs_xordecode(destination, n, key, kl);
  nxs_unscramble(destination, n, key, kl);
}

namespace {

using BufferCipher = void (*)(const std::uint8_t*, std::uint32_t, const std::uint8_t*, std::uint32_t,
                              std::uint8_t*);

std::string runOnText(BufferCipher cipher, std::string_view data, std::string_view key) {
  std::string result(data.size(), '\0');
  // The key is capped here already so that its length always fits 32 bits.
  const auto keyLength = static_cast<std::uint32_t>(std::min<std::size_t>(key.size(), kMaxCipherKey));
  cipher(reinterpret_cast<const std::uint8_t*>(data.data()), static_cast<std::uint32_t>(data.size()),
         reinterpret_cast<const std::uint8_t*>(key.data()), keyLength, reinterpret_cast<std::uint8_t*>(result.data()));
  return result;
}

std::string_view textOrEmpty(const rt::Value& value) {
  return value.isText() ? std::string_view(value.text()) : std::string_view();
}

}  // namespace

std::string nxs_crypt(std::string_view data, std::string_view key) {
  return runOnText(static_cast<BufferCipher>(nxs_crypt), data, key);
}

std::string nxs_decrypt(std::string_view data, std::string_view key) {
  return runOnText(static_cast<BufferCipher>(nxs_decrypt), data, key);
}

rt::Value nxs_crypt(const rt::Value& data, const rt::Value& key) {
  return rt::Value::text(nxs_crypt(textOrEmpty(data), textOrEmpty(key)));
}

rt::Value nxs_decrypt(const rt::Value& data, const rt::Value& key) {
  return rt::Value::text(nxs_decrypt(textOrEmpty(data), textOrEmpty(key)));
}

}  // namespace settings
