#include "settings/block_cipher.h"

#include <algorithm>
#include <array>
#include <bit>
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

using StartWords = std::array<std::uint32_t, 3>;

std::uint32_t capKey(std::uint32_t keyLength) { return std::min(keyLength, kMaxCipherKey); }

// A(K[first .. last]) seeded through one sequence step; an empty range gives S(0) = 0.
std::uint32_t seedWord(const std::uint8_t* key, std::uint32_t first, std::uint32_t count) {
  return nxs_cyclic_sequence(adler32FromZero(key + first, count));
}

// The keystream's three words before the first group: lanes 1 and 3 from
// kl - 2 key bytes, lane 2 from kl - 4; too short a key leaves them unseeded.
StartWords startWordsOf(const std::uint8_t* key, std::uint32_t kl) {
  StartWords words{kUnseededWord, kUnseededWord, kUnseededWord};
  if (kl >= 2) {
    words[0] = seedWord(key, 0, kl - 2);
    words[2] = seedWord(key, 1, kl - 2);
    if (kl >= 4) words[1] = seedWord(key, 2, kl - 4);
  }
  return words;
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
  StartWords words = startWordsOf(key, kl);
  for (std::uint32_t start = 0; start < n; start += kGroupBytes) {
    const std::uint32_t count = std::min(kGroupBytes, n - start);
    for (std::uint32_t g = 0; g < count; ++g)
      buffer[start + g] ^= static_cast<std::uint8_t>(words[g / 4] >> (8 * (g % 4)));
    for (std::uint32_t& word : words) word = nxs_cyclic_sequence(word);
  }
}

namespace {

// ---- The one-pass forms: the same three steps, each block scrambled,
// rotated and keyed at once, and the keystream XORed a word per lane.

constexpr std::uint32_t kWordBits = 64;

// Words from bytes in a fixed order whatever the machine's; compilers make
// single loads and stores of these.
inline std::uint64_t load_be64(const std::uint8_t* at) {
  return std::uint64_t{at[0]} << 56 | std::uint64_t{at[1]} << 48 | std::uint64_t{at[2]} << 40 |
         std::uint64_t{at[3]} << 32 | std::uint64_t{at[4]} << 24 | std::uint64_t{at[5]} << 16 |
         std::uint64_t{at[6]} << 8 | std::uint64_t{at[7]};
}

inline void store_be64(std::uint8_t* at, std::uint64_t word) {
  at[0] = static_cast<std::uint8_t>(word >> 56);
  at[1] = static_cast<std::uint8_t>(word >> 48);
  at[2] = static_cast<std::uint8_t>(word >> 40);
  at[3] = static_cast<std::uint8_t>(word >> 32);
  at[4] = static_cast<std::uint8_t>(word >> 24);
  at[5] = static_cast<std::uint8_t>(word >> 16);
  at[6] = static_cast<std::uint8_t>(word >> 8);
  at[7] = static_cast<std::uint8_t>(word);
}

// The eight bytes from[index[0]], ..., from[index[7]] as a big-endian word:
// a block's bytes gathered in a new order straight into a register.
inline std::uint64_t gather_be64(const std::uint8_t* from, const std::uint8_t* index) {
  std::uint64_t word = 0;
  for (std::uint32_t i = 0; i < 8; ++i) word = word << 8 | from[index[i]];
  return word;
}

// The keystream's lanes are little-endian words; on the little-endian
// machines this builds for, that is a plain machine word, which compilers
// read and write whole where the byte-by-byte form often stays in bytes.
static_assert(std::endian::native == std::endian::little, "lanes are read as little-endian machine words");

inline std::uint32_t load_le32(const std::uint8_t* at) {
  std::uint32_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

inline void store_le32(std::uint8_t* at, std::uint32_t word) { std::memcpy(at, &word, sizeof word); }

// For every block of b bytes: destination[s + j] = source[s + order[j]]; the
// buffers do not overlap.
void gatherBlocks(const std::uint8_t* source, std::uint8_t* destination, const std::uint8_t* order,
                  std::uint32_t length, std::uint32_t b) {
  // A copy of the order that no store to the destination can change, so the
  // compiler keeps it at hand instead of reading it again for every byte.
  KeyOrder local;
  if (b > 0) std::memcpy(local.data(), order, b);
  for (std::uint32_t s = 0; s < length; s += b) {
    const std::uint8_t* in = source + s;
    std::uint8_t* out = destination + s;
    // Eight bytes gathered into a word and stored at once: no loop per byte
    // for the compiler to unroll or to make into slow emulated vector gathers.
    std::uint32_t j = 0;
    for (; j + 8 <= b; j += 8) store_be64(out + j, gather_be64(in, local.data() + j));
    for (; j < b; ++j) out[j] = in[local[j]];
  }
}

// Step 3 as a stream over consecutive pieces of the data: out = in XOR the
// keystream (in may be out). Every piece but the last must be a whole number
// of groups, since only a complete group advances the words.
//
// Each word is kept as its two halves: S makes the high half from the low one
// and the low half from the high one, so the halves are two chains of one
// multiplication per step each, and a word is never taken apart and put
// together again on the way from one step to the next.
class Keystream {
 public:
  explicit Keystream(const StartWords& words) {
    for (std::size_t lane = 0; lane < words.size(); ++lane) lanes_[lane] = {words[lane] >> 16, words[lane] & 0xFFFFu};
  }

  void apply(const std::uint8_t* in, std::uint8_t* out, std::uint32_t count) {
    // Local halves: stores through `out` could otherwise be taken to change them.
    Lane l1 = lanes_[0], l2 = lanes_[1], l3 = lanes_[2];
    for (; count >= kGroupBytes; in += kGroupBytes, out += kGroupBytes, count -= kGroupBytes) {
      // All loads before the stores, which could otherwise change `in`.
      const std::uint32_t word1 = load_le32(in) ^ l1.word();
      const std::uint32_t word2 = load_le32(in + 4) ^ l2.word();
      const std::uint32_t word3 = load_le32(in + 8) ^ l3.word();
      store_le32(out, word1);
      store_le32(out + 4, word2);
      store_le32(out + 8, word3);
      l1 = l1.next();
      l2 = l2.next();
      l3 = l3.next();
    }
    lanes_ = {l1, l2, l3};
    for (std::uint32_t g = 0; g < count; ++g)
      out[g] = static_cast<std::uint8_t>(in[g] ^ (lanes_[g / 4].word() >> (8 * (g % 4))));
  }

 private:
  struct Lane {
    std::uint32_t high, low;  // each below 2^16
    std::uint32_t word() const { return high << 16 | low; }
    // nxs_cyclic_sequence on the halves: the high half of lo * M, the low half of hi * M.
    Lane next() const { return {(low * kSequenceMultiplier) >> 16, (high * kSequenceMultiplier) & 0xFFFFu}; }
  };
  std::array<Lane, 3> lanes_;
};

// What one call needs of its key for data of n bytes.
struct CallKey {
  const std::uint8_t* bytes;
  std::uint32_t kl;
  StartWords startWords;
  PreparedKey::Orders block;  // of size min(n, kl)
  PreparedKey::Orders rest;   // of the last, shorter block's size
};

void invert(const std::uint8_t* order, std::uint32_t m, std::uint8_t* inverse) {
  for (std::uint32_t j = 0; j < m; ++j) inverse[order[j]] = static_cast<std::uint8_t>(j);
}

struct BlockSizes {
  std::uint32_t block;  // k = min(n, kl)
  std::uint32_t rest;   // r = n mod k, 0 when k is 0
};

BlockSizes blockSizes(std::uint32_t n, std::uint32_t kl) {
  const std::uint32_t k = std::min(n, kl);
  return {k, k == 0 ? 0 : n % k};
}

// Steps 1 and 2 on one block of L bytes, from `in` to `out`: place i of the
// scrambled block holds in[inverse[i]], and the rotation takes eight places
// at a time while the place after them, which gives their low bits, is in
// the block. The scrambled bytes are gathered straight into the words, so
// no word waits for byte stores.
void encipherBlock(const std::uint8_t* in, std::uint8_t* out, std::uint32_t L, const std::uint8_t* inverse,
                   const std::uint8_t* key) {
  const auto placed = [&](std::uint32_t i) { return in[inverse[i]]; };
  std::uint32_t j = 0;
  for (; j + 8 < L; j += 8) {
    const std::uint64_t rotated = gather_be64(in, inverse + j) << kRotateBits | placed(j + 8) >> (8 - kRotateBits);
    store_be64(out + j, rotated ^ load_be64(key + j));
  }
  for (; j + 1 < L; ++j)
    out[j] = static_cast<std::uint8_t>(((placed(j) << kRotateBits) | (placed(j + 1) >> (8 - kRotateBits))) ^ key[j]);
  out[L - 1] =
      static_cast<std::uint8_t>(((placed(L - 1) << kRotateBits) | (placed(0) >> (8 - kRotateBits))) ^ key[L - 1]);
}

// The inverse of step 2 on one block of L bytes, from `in` to `out`.
void unkeyAndRotate(const std::uint8_t* in, std::uint8_t* out, std::uint32_t L, const std::uint8_t* key) {
  const auto unkeyed = [&](std::uint32_t j) { return static_cast<std::uint8_t>(in[j] ^ key[j]); };
  out[0] = static_cast<std::uint8_t>((unkeyed(0) >> kRotateBits) | (unkeyed(L - 1) << (8 - kRotateBits)));
  std::uint32_t j = 1;
  for (; j + 8 <= L; j += 8) {
    const std::uint64_t bits = load_be64(in + j) ^ load_be64(key + j);
    store_be64(out + j, bits >> kRotateBits | std::uint64_t{unkeyed(j - 1)} << (kWordBits - kRotateBits));
  }
  for (; j < L; ++j)
    out[j] = static_cast<std::uint8_t>((unkeyed(j) >> kRotateBits) | (unkeyed(j - 1) << (8 - kRotateBits)));
}

// The data goes in runs of whole blocks that are also whole keystream groups,
// at most 4 KiB each (a multiple of k * 12, which is at most 3 KiB); only the
// last run can end in the shorter block. Each step goes over a whole run in
// turn while it is in the cache; deciphering passes each run through a
// buffer of its size, where the rotation's word stores are long done when
// the unscramble reads them back byte by byte.
constexpr std::uint32_t kRunTarget = 4096;
using RunBuffer = std::array<std::uint8_t, kRunTarget>;

std::uint32_t runBytes(std::uint32_t k) {
  const std::uint32_t unit = k * kGroupBytes;
  return unit * std::max(1u, kRunTarget / unit);
}

// One run: `full` bytes of whole blocks, then the `rest` bytes of the shorter block.
struct Run {
  std::uint32_t full;
  std::uint32_t rest;
};

// Calls each(start, run) for the runs of data of n bytes, in order.
template <typename Each>
void forEachRun(std::uint32_t n, const BlockSizes& sizes, Each each) {
  const std::uint32_t size = runBytes(sizes.block);
  for (std::uint32_t start = 0; start < n;) {
    const std::uint32_t count = std::min(size, n - start);
    const std::uint32_t rest = count % sizes.block;  // r in the last run, else 0
    each(start, Run{count - rest, rest});
    start += count;
  }
}

void encipher(const std::uint8_t* source, std::uint32_t n, const CallKey& key, std::uint8_t* destination) {
  if (n == 0) return;
  Keystream stream(key.startWords);
  if (key.kl == 0) {
    // No key bytes to scramble or rotate by: the keystream step alone.
    stream.apply(source, destination, n);
    return;
  }
  const BlockSizes sizes = blockSizes(n, key.kl);
  forEachRun(n, sizes, [&](std::uint32_t start, const Run& run) {
    const std::uint8_t* in = source + start;
    std::uint8_t* out = destination + start;
    for (std::uint32_t s = 0; s < run.full; s += sizes.block)
      encipherBlock(in + s, out + s, sizes.block, key.block.inverse, key.bytes);
    if (run.rest > 0) encipherBlock(in + run.full, out + run.full, run.rest, key.rest.inverse, key.bytes);
    stream.apply(out, out, run.full + run.rest);
  });
}

void decipher(const std::uint8_t* source, std::uint32_t n, const CallKey& key, std::uint8_t* destination) {
  if (n == 0) return;
  Keystream stream(key.startWords);
  if (key.kl == 0) {
    stream.apply(source, destination, n);
    return;
  }
  const BlockSizes sizes = blockSizes(n, key.kl);
  RunBuffer rotated;
  forEachRun(n, sizes, [&](std::uint32_t start, const Run& run) {
    std::uint8_t* out = destination + start;
    stream.apply(source + start, out, run.full + run.rest);
    for (std::uint32_t s = 0; s < run.full; s += sizes.block)
      unkeyAndRotate(out + s, rotated.data() + s, sizes.block, key.bytes);
    if (run.rest > 0) unkeyAndRotate(out + run.full, rotated.data() + run.full, run.rest, key.bytes);
    gatherBlocks(rotated.data(), out, key.block.order, run.full, sizes.block);
    gatherBlocks(rotated.data() + run.full, out + run.full, key.rest.order, run.rest, run.rest);
  });
}

// A plain key's orders of size m, built into storage of the caller's.
struct OrderStorage {
  KeyOrder order, inverse;

  PreparedKey::Orders build(const std::uint8_t* key, std::uint32_t m) {
    nxs_make_scramble(order.data(), key, m);
    invert(order.data(), m, inverse.data());
    return {order.data(), inverse.data()};
  }
};

CallKey plainCallKey(const std::uint8_t* key, std::uint32_t keyLength, std::uint32_t n, OrderStorage& block,
                     OrderStorage& rest) {
  const std::uint32_t kl = capKey(keyLength);
  const BlockSizes sizes = blockSizes(n, kl);
  return {key, kl, startWordsOf(key, kl), block.build(key, sizes.block), rest.build(key, sizes.rest)};
}

CallKey preparedCallKey(PreparedKey& key, std::uint32_t n) {
  const BlockSizes sizes = blockSizes(n, key.length());
  return {key.bytes(), key.length(), key.startWords(), key.orders(sizes.block), key.orders(sizes.rest)};
}

}  // namespace

PreparedKey::PreparedKey(std::string_view key)
    : bytes_(key.begin(), key.begin() + std::min<std::size_t>(key.size(), kMaxCipherKey)),
      startWords_(startWordsOf(bytes_.data(), length())),
      orders_(bytes_.size() * (bytes_.size() + 1)) {}

PreparedKey::Orders PreparedKey::orders(std::uint32_t m) {
  // Sizes 1 .. m - 1 take 2 * (1 + ... + (m - 1)) = m * (m - 1) bytes before size m.
  std::uint8_t* slot = orders_.data() + std::size_t{m} * (m == 0 ? 0 : m - 1);
  if (m > 0 && !built_[m]) {
    nxs_make_scramble(slot, bytes_.data(), m);
    invert(slot, m, slot + m);
    built_[m] = true;
  }
  return {slot, slot + m};
}

void nxs_crypt(const std::uint8_t* source, std::uint32_t n, const std::uint8_t* key, std::uint32_t keyLength,
               std::uint8_t* destination) {
  OrderStorage block, rest;
  encipher(source, n, plainCallKey(key, keyLength, n, block, rest), destination);
}

void nxs_decrypt(const std::uint8_t* source, std::uint32_t n, const std::uint8_t* key, std::uint32_t keyLength,
                 std::uint8_t* destination) {
  OrderStorage block, rest;
  decipher(source, n, plainCallKey(key, keyLength, n, block, rest), destination);
}

void nxs_crypt(const std::uint8_t* source, std::uint32_t n, PreparedKey& key, std::uint8_t* destination) {
  encipher(source, n, preparedCallKey(key, n), destination);
}

void nxs_decrypt(const std::uint8_t* source, std::uint32_t n, PreparedKey& key, std::uint8_t* destination) {
  decipher(source, n, preparedCallKey(key, n), destination);
}

namespace {

// A result of the data's length, filled by `cipher`(source, n, destination).
template <typename Cipher>
std::string sameLength(std::string_view data, Cipher cipher) {
  std::string result(data.size(), '\0');
  cipher(reinterpret_cast<const std::uint8_t*>(data.data()), static_cast<std::uint32_t>(data.size()),
         reinterpret_cast<std::uint8_t*>(result.data()));
  return result;
}

const std::uint8_t* bytesOf(std::string_view text) { return reinterpret_cast<const std::uint8_t*>(text.data()); }

// The key is capped here already so that its length always fits 32 bits.
std::uint32_t cappedLength(std::string_view key) {
  return static_cast<std::uint32_t>(std::min<std::size_t>(key.size(), kMaxCipherKey));
}

std::string_view textOrEmpty(const rt::Value& value) {
  return value.isText() ? std::string_view(value.text()) : std::string_view();
}

}  // namespace

std::string nxs_crypt(std::string_view data, std::string_view key) {
  return sameLength(data, [key](const std::uint8_t* s, std::uint32_t n, std::uint8_t* d) {
    nxs_crypt(s, n, bytesOf(key), cappedLength(key), d);
  });
}

std::string nxs_decrypt(std::string_view data, std::string_view key) {
  return sameLength(data, [key](const std::uint8_t* s, std::uint32_t n, std::uint8_t* d) {
    nxs_decrypt(s, n, bytesOf(key), cappedLength(key), d);
  });
}

std::string nxs_crypt(std::string_view data, PreparedKey& key) {
  return sameLength(data, [&key](const std::uint8_t* s, std::uint32_t n, std::uint8_t* d) { nxs_crypt(s, n, key, d); });
}

std::string nxs_decrypt(std::string_view data, PreparedKey& key) {
  return sameLength(data,
                    [&key](const std::uint8_t* s, std::uint32_t n, std::uint8_t* d) { nxs_decrypt(s, n, key, d); });
}

rt::Value nxs_crypt(const rt::Value& data, const rt::Value& key) {
  return rt::Value::text(nxs_crypt(textOrEmpty(data), textOrEmpty(key)));
}

rt::Value nxs_decrypt(const rt::Value& data, const rt::Value& key) {
  return rt::Value::text(nxs_decrypt(textOrEmpty(data), textOrEmpty(key)));
}

}  // namespace settings
