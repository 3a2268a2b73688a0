// The block cipher of the settings encoding: a key-ordered scramble, a bit
// rotation with key XOR, and an XOR with an Adler-32-seeded keystream. Output
// has exactly the length of the input; nothing is added, nothing is checked.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value.h"

namespace settings {

// Only this many key bytes take part; a longer key acts as its first 256 bytes.
inline constexpr std::uint32_t kMaxCipherKey = 256;

// Enciphers the n bytes of `source` under the key into `destination`.
// `destination` has room for n bytes and does not overlap `source`; `source`
// is not changed. Any key works; an empty key leaves only the keystream step.
// Cannot fail.
void nxs_crypt(const std::uint8_t* source, std::uint32_t n, const std::uint8_t* key, std::uint32_t keyLength,
               std::uint8_t* destination);

// Deciphers what nxs_crypt made under the same key; same buffer rules.
void nxs_decrypt(const std::uint8_t* source, std::uint32_t n, const std::uint8_t* key, std::uint32_t keyLength,
                 std::uint8_t* destination);

// Text form: the result has exactly the data's length. Requires data of less
// than 4 GiB (counts are 32-bit). Cannot fail.
std::string nxs_crypt(std::string_view data, std::string_view key);
std::string nxs_decrypt(std::string_view data, std::string_view key);

// Text form on runtime values: an argument that is absent or holds no text
// counts as the empty text. Returns a text. Cannot fail.
rt::Value nxs_crypt(const rt::Value& data, const rt::Value& key);
rt::Value nxs_decrypt(const rt::Value& data, const rt::Value& key);

// A key made ready for many calls: its first 256 bytes, its keystream start
// words and its key orders, each order built the first time a data length
// needs it. Ordering the key is cubic in its length at worst, so a caller
// that enciphers often under one key holds one of these. The results are
// exactly those of the plain forms under the same key bytes. Filling in the
// orders changes the object: one thread at a time.
class PreparedKey {
 public:
  explicit PreparedKey(std::string_view key);

  // A key order and its inverse: order[j] is the place that byte j of a
  // block goes to, inverse[i] the byte that comes to place i.
  struct Orders {
    const std::uint8_t* order;
    const std::uint8_t* inverse;
  };
  // The orders of size m (m <= length()), built on first use.
  Orders orders(std::uint32_t m);

  const std::uint8_t* bytes() const { return bytes_.data(); }
  std::uint32_t length() const { return static_cast<std::uint32_t>(bytes_.size()); }
  const std::array<std::uint32_t, 3>& startWords() const { return startWords_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::array<std::uint32_t, 3> startWords_;
  std::vector<std::uint8_t> orders_;  // size m: the order, then its inverse, from offset m * (m - 1)
  std::array<bool, kMaxCipherKey + 1> built_{};  // built_[m]: the orders of size m are in place
};

// The buffer and text forms under a prepared key; same rules as above.
void nxs_crypt(const std::uint8_t* source, std::uint32_t n, PreparedKey& key, std::uint8_t* destination);
void nxs_decrypt(const std::uint8_t* source, std::uint32_t n, PreparedKey& key, std::uint8_t* destination);
std::string nxs_crypt(std::string_view data, PreparedKey& key);
std::string nxs_decrypt(std::string_view data, PreparedKey& key);

// ---- The inner steps, byte by byte as the cipher defines them. The forms
// above give the same bytes in one pass over the data, a word at a time.
// `kl` is the capped key length (at most kMaxCipherKey). None of them
// allocates or fails.

// Fills order[0 .. m-1] with the key order of size m: indices of key[0 .. m-1]
// by ascending unsigned byte, ties left as the exchange procedure leaves them
// (not the order a sort would give). Requires m <= kMaxCipherKey.
void nxs_make_scramble(std::uint8_t* order, const std::uint8_t* key, std::uint32_t m);

// For every block of b bytes: destination[s + order[j]] = source[s + j].
// Requires: length is a whole number of blocks (a multiple of b), b >= 1 when
// length > 0, order holds a key order of size b; the buffers do not overlap.
void nxs_partial_scramble(const std::uint8_t* source, std::uint8_t* destination, const std::uint8_t* order,
                          std::uint32_t length, std::uint32_t b);

// The inverse, in place: buffer[s + j] = old buffer[s + order[j]] per block.
// Requires: length is a whole number of blocks, b <= kMaxCipherKey.
void nxs_partial_unscramble(std::uint8_t* buffer, const std::uint8_t* order, std::uint32_t length,
                            std::uint32_t b);

// Step 1, from `source` into `destination` (n bytes each, not overlapping).
void nxs_scramble(const std::uint8_t* source, std::uint32_t n, const std::uint8_t* key, std::uint32_t kl,
                  std::uint8_t* destination);
// Inverse of step 1, in place.
void nxs_unscramble(std::uint8_t* buffer, std::uint32_t n, const std::uint8_t* key, std::uint32_t kl);

// Step 2, in place: each block of kl bytes rotated left by 3 bits as one
// big-endian bit string, then XORed with the key from its start.
void nxs_xorcode(std::uint8_t* buffer, std::uint32_t n, const std::uint8_t* key, std::uint32_t kl);
// Inverse of step 2, in place.
void nxs_xordecode(std::uint8_t* buffer, std::uint32_t n, const std::uint8_t* key, std::uint32_t kl);

// Step 3, in place, its own inverse: XOR with three 32-bit keystream words per
// 12-byte group, seeded from the key and advanced by nxs_cyclic_sequence.
void nxs_xorcyclic(std::uint8_t* buffer, std::uint32_t n, const std::uint8_t* key, std::uint32_t kl);

// The next keystream word: high half from lo(x) * 0xFFE200E1, low half from
// hi(x) * 0xFFE200E1, products modulo 2^32.
std::uint32_t nxs_cyclic_sequence(std::uint32_t x);

// Adler-32 of the bytes with both running sums starting at 0 (the standard
// checksum starts the first sum at 1): second sum * 65536 + first sum.
std::uint32_t adler32FromZero(const std::uint8_t* bytes, std::uint32_t count);

}  // namespace settings
