#include "settings/block_cipher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hex.h"

namespace {

using settings::adler32FromZero;
using settings::nxs_crypt;
using settings::nxs_cyclic_sequence;
using settings::nxs_decrypt;
using testing_hex::Bytes;
using testing_hex::fromHex;
using testing_hex::toHex;

std::uint32_t size32(const Bytes& bytes) { return static_cast<std::uint32_t>(bytes.size()); }

// Known answers below were worked out on paper from the steps' definitions.

TEST(CyclicSequence, KnownWords) {
  const struct {
    std::uint32_t in, out;
  } kCases[] = {
      {0x00000000u, 0x00000000u},  // a zero word stays zero
      {0x00000001u, 0xFFE20000u},  // lo = 1: high half of the multiplier
      {0x00010000u, 0x000000E1u},  // hi = 1: 225
      {0xFFE20000u, 0x0000E5A2u},  // hi = -30: -30 * 225 mod 65536
      {0x00010001u, 0xFFE200E1u},
      {0x00020002u, 0xFFC401C2u},
      {0x00040003u, 0xFFA60384u},
      {0x00070005u, 0xFF6A0627u},
      {0xFFFFFFFFu, 0x00FEFF1Fu},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(nxs_cyclic_sequence(c.in), c.out);
  }
}

TEST(Adler32FromZero, KnownSums) {
  const struct {
    const char* hex;
    std::uint32_t sum;
  } kCases[] = {
      {"", 0u},
      {"61", 0x00610061u},
      {"01 02", 0x00040003u},
      {"02 03", 0x00070005u},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.hex);
    const Bytes bytes = fromHex(c.hex);
    EXPECT_EQ(adler32FromZero(bytes.data(), size32(bytes)), c.sum);
  }
}

// The standard checksum is this one with the first sum starting at 1, so
// s1_std = s1 + 1 and s2_std = s2 + n, both modulo 65521.
void expectStandardRelation(const Bytes& bytes, std::uint32_t standard) {
  const std::uint32_t p = 65521;
  const std::uint32_t ours = adler32FromZero(bytes.data(), size32(bytes));
  const std::uint64_t n = bytes.size();
  EXPECT_EQ(((ours & 0xFFFF) + 1) % p, standard & 0xFFFF);
  EXPECT_EQ(((ours >> 16) + n) % p, standard >> 16);
}

TEST(Adler32FromZero, MatchesStandardChecksumRelation) {
  expectStandardRelation(Bytes{'W', 'i', 'k', 'i', 'p', 'e', 'd', 'i', 'a'}, 0x11E60398u);
  expectStandardRelation(Bytes{'a', 'b', 'c'}, 0x024D0127u);
  // Runs longer than the 5552 bytes between reductions, with the standard
  // sums in closed form: s1 = 1 + 255n, s2 = n + 255n(n+1)/2.
  for (const std::uint64_t n : {5552u, 5553u, 20000u}) {
    SCOPED_TRACE(n);
    const std::uint64_t s1 = (1 + 255 * n) % 65521;
    const std::uint64_t s2 = (n + 255 * n * (n + 1) / 2) % 65521;
    expectStandardRelation(Bytes(n, 0xFF), static_cast<std::uint32_t>((s2 << 16) | s1));
  }
}

TEST(KeyOrder, IsTheExchangeProcedureNotASort) {
  const struct {
    const char* key;
    std::vector<int> order;
  } kCases[] = {
      {"", {}},
      {"07", {0}},
      {"01 02", {0, 1}},
      {"02 01", {1, 0}},
      {"80 7F", {1, 0}},  // unsigned: 0x80 comes after 0x7F
      {"03 02 01", {2, 1, 0}},
      {"03 01 02", {1, 2, 0}},
      {"01 01 01", {0, 1, 2}},
      {"02 02 01", {2, 1, 0}},        // a stable sort would give 2 0 1
      {"03 03 03 01", {3, 1, 2, 0}},  // a stable sort would give 3 0 1 2
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    const Bytes key = fromHex(c.key);
    std::uint8_t order[settings::kMaxCipherKey] = {};
    settings::nxs_make_scramble(order, key.data(), size32(key));
    EXPECT_EQ(std::vector<int>(order, order + key.size()), c.order);
  }
}

// One row per step: the step maps `in` to `out` under `key`, and its inverse
// maps `out` back to `in`.
struct StepCase {
  const char* key;
  const char* in;
  const char* out;
};

TEST(Scramble, PlacesBytesByKeyOrder) {
  const StepCase kCases[] = {
      {"01", "01 02 03", "01 02 03"},               // one-byte key: nothing moves
      {"01 02", "01 02 03 04 05", "01 02 03 04 05"},
      {"02 01", "01 02 03 04 05", "02 01 04 03 05"},  // pairs swap, a last single byte stays
      {"03 01 02", "01 02 03 04 05", "03 01 02 05 04"},  // last 2 bytes ordered by K[0..1]
      {"03 01 02", "01 02", "02 01"},                    // shorter than the key: one block
      {"02 02 01", "01 02 03", "03 02 01"},
      {"03 01 02", "01 02 03 04 05 06", "03 01 02 06 04 05"},  // whole blocks only
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.key) + " / " + c.in);
    const Bytes key = fromHex(c.key);
    const Bytes in = fromHex(c.in);
    Bytes out(in.size());
    settings::nxs_scramble(in.data(), size32(in), key.data(), size32(key), out.data());
    EXPECT_EQ(toHex(out), c.out);
    settings::nxs_unscramble(out.data(), size32(out), key.data(), size32(key));
    EXPECT_EQ(toHex(out), toHex(in));
  }
}

TEST(XorCode, RotatesBlocksAndXorsKey) {
  const StepCase kCases[] = {
      {"00", "81", "0C"},                 // one byte rotates within itself
      {"FF", "81", "F3"},
      {"00 00", "12 34", "91 A0"},        // 0x1234 rotated left by 3 = 0x91A0
      {"01 02", "12 34 81", "90 A2 0D"},  // the short last block uses K[0]
      {"01 02 FF", "12 34", "90 A2"},     // shorter than the key: K[0..1]
      {"00 00 00", "80 00 01", "00 00 0C"},  // the top bits wrap to the end
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.key) + " / " + c.in);
    const Bytes key = fromHex(c.key);
    Bytes data = fromHex(c.in);
    settings::nxs_xorcode(data.data(), size32(data), key.data(), size32(key));
    EXPECT_EQ(toHex(data), c.out);
    settings::nxs_xordecode(data.data(), size32(data), key.data(), size32(key));
    EXPECT_EQ(toHex(data), c.in);
  }
}

TEST(XorCyclic, KeystreamOnZeroBytes) {
  const StepCase kCases[] = {
      {"", "", ""},
      {"", "00", "00"},
      // One key byte: all three words start at 0xFFE20000.
      {"00", "00 00 00 00 00 00 00 00 00 00 00 00 00 00", "00 00 E2 FF 00 00 E2 FF 00 00 E2 FF A2 E5"},
      // Two key bytes: W1 = W3 = 0 for good; W2 starts unseeded and advances.
      {"AA BB", "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
       "00 00 00 00 00 00 E2 FF 00 00 00 00 00 00 00 00 A2 E5"},
      // Three: W1 from K[0], W3 from K[1], W2 unseeded.
      {"01 02 33", "00 00 00 00 00 00 00 00 00 00 00 00", "E1 00 E2 FF 00 00 E2 FF C2 01 C4 FF"},
      // Four: W1 from K[0..1], W3 from K[1..2], W2 from an empty range: 0.
      {"01 02 03 04", "00 00 00 00 00 00 00 00 00 00 00 00", "84 03 A6 FF 00 00 00 00 27 06 6A FF"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.key) + " / " + c.in);
    const Bytes key = fromHex(c.key);
    Bytes data = fromHex(c.in);
    settings::nxs_xorcyclic(data.data(), size32(data), key.data(), size32(key));
    EXPECT_EQ(toHex(data), c.out);
    settings::nxs_xorcyclic(data.data(), size32(data), key.data(), size32(key));
    EXPECT_EQ(toHex(data), c.in);
  }
}

TEST(BlockCipher, KnownAnswers) {
  const StepCase kCases[] = {
      {"00", "", ""},
      {"00", "81 81 81", "0C 0C EE"},
      {"02 01", "12 34 56", "A2 90 B0"},
      {"", "81 81 81", "81 81 63"},  // empty key: only the keystream step acts
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.key) + " / " + c.in);
    const Bytes key = fromHex(c.key);
    const Bytes plain = fromHex(c.in);
    Bytes cipher(plain.size());
    nxs_crypt(plain.data(), size32(plain), key.data(), size32(key), cipher.data());
    EXPECT_EQ(toHex(cipher), c.out);
    Bytes back(plain.size());
    nxs_decrypt(cipher.data(), size32(cipher), key.data(), size32(key), back.data());
    EXPECT_EQ(toHex(back), c.in);
  }
}

// Bytes of every value, zero included, in no particular order.
Bytes patternBytes(std::size_t count, std::uint32_t seed) {
  Bytes bytes(count);
  for (auto& b : bytes) {
    seed = seed * 1103515245u + 12345u;
    b = static_cast<std::uint8_t>(seed >> 16);
  }
  return bytes;
}

// Few distinct values, all of 128 and above: many equal key bytes.
Bytes repetitiveHighKey(std::size_t count) {
  Bytes key(count);
  for (std::size_t i = 0; i < count; ++i) key[i] = static_cast<std::uint8_t>(0xFD + (i * 7) % 3);
  return key;
}

TEST(BlockCipher, RoundTripsAroundEveryBoundary) {
  for (const std::size_t keySize : {1u, 2u, 3u, 4u, 26u, 256u, 300u}) {
    const std::size_t kl = std::min<std::size_t>(keySize, 256);
    for (const Bytes& key : {patternBytes(keySize, 7), repetitiveHighKey(keySize)}) {
      for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{11}, std::size_t{12},
                                  std::size_t{13}, kl - 1, kl, kl + 1, std::size_t{257}, 3 * kl + 5,
                                  std::size_t{1000}}) {
        SCOPED_TRACE("key " + std::to_string(keySize) + " bytes " + toHex(key.data(), 1) + "..., data " +
                     std::to_string(n));
        // Exact-size buffers, so a sanitizer build catches any read or write past them.
        const Bytes plain = patternBytes(n, static_cast<std::uint32_t>(n + 1));
        Bytes cipher(n), back(n);
        nxs_crypt(plain.data(), size32(plain), key.data(), size32(key), cipher.data());
        nxs_decrypt(cipher.data(), size32(cipher), key.data(), size32(key), back.data());
        EXPECT_EQ(back, plain);
        nxs_decrypt(plain.data(), size32(plain), key.data(), size32(key), cipher.data());
        nxs_crypt(cipher.data(), size32(cipher), key.data(), size32(key), back.data());
        EXPECT_EQ(back, plain);
      }
    }
  }
}

// The cipher as its three steps, one after the other, byte by byte.
Bytes stepByStepCrypt(const Bytes& plain, const Bytes& key) {
  const auto kl = std::min<std::uint32_t>(size32(key), settings::kMaxCipherKey);
  Bytes out(plain.size());
  settings::nxs_scramble(plain.data(), size32(plain), key.data(), kl, out.data());
  settings::nxs_xorcode(out.data(), size32(out), key.data(), kl);
  settings::nxs_xorcyclic(out.data(), size32(out), key.data(), kl);
  return out;
}

Bytes stepByStepDecrypt(const Bytes& cipher, const Bytes& key) {
  const auto kl = std::min<std::uint32_t>(size32(key), settings::kMaxCipherKey);
  Bytes out = cipher;
  settings::nxs_xorcyclic(out.data(), size32(out), key.data(), kl);
  settings::nxs_xordecode(out.data(), size32(out), key.data(), kl);
  settings::nxs_unscramble(out.data(), size32(out), key.data(), kl);
  return out;
}

// "" when the two are the same, else where they first differ (whole buffers
// of kilobytes would drown the report).
std::string firstDifference(const Bytes& got, const Bytes& want) {
  if (got.size() != want.size()) return "length " + std::to_string(got.size()) + ", want " + std::to_string(want.size());
  for (std::size_t i = 0; i < got.size(); ++i)
    if (got[i] != want[i]) return "byte " + std::to_string(i) + ": " + toHex(&got[i], 1) + ", want " + toHex(&want[i], 1);
  return "";
}

// The one-pass forms, plain and prepared, against the steps: every key length
// that moves the word loops' edges (a block of 8, 9, 16 bytes), every data
// length around the blocks, the groups and the 4 KiB runs. One prepared key
// serves all lengths, so orders built for one length are reused for others.
TEST(BlockCipher, OnePassEqualsTheStepsOneByOne) {
  std::vector<std::size_t> keySizes{0, 1, 2, 3, 4, 5, 7, 8, 9, 12, 15, 16, 17, 25, 26, 27, 64, 255, 256, 300};
  for (const std::size_t keySize : keySizes) {
    const std::size_t kl = std::min<std::size_t>(keySize, 256);
    for (const Bytes& key : {patternBytes(keySize, 11), repetitiveHighKey(keySize)}) {
      settings::PreparedKey prepared(std::string_view(reinterpret_cast<const char*>(key.data()), key.size()));
      std::vector<std::size_t> lengths;
      for (std::size_t n = 0; n <= 40; ++n) lengths.push_back(n);
      const std::size_t run = 12 * kl * (4096 / std::max<std::size_t>(12 * kl, 1));
      for (const std::size_t around : {kl, 2 * kl, 12 * kl, std::size_t{4096}, run})
        for (std::size_t n = around > 2 ? around - 2 : 0; n <= around + 2; ++n) lengths.push_back(n);
      lengths.push_back(20000);
      for (const std::size_t n : lengths) {
        SCOPED_TRACE("key " + std::to_string(keySize) + " bytes " + toHex(key.data(), std::min<std::size_t>(keySize, 1)) +
                     "..., data " + std::to_string(n));
        const Bytes data = patternBytes(n, static_cast<std::uint32_t>(3 * n + keySize));
        const Bytes cipher = stepByStepCrypt(data, key);
        const Bytes plain = stepByStepDecrypt(data, key);
        Bytes out(n);
        nxs_crypt(data.data(), size32(data), key.data(), size32(key), out.data());
        ASSERT_EQ(firstDifference(out, cipher), "");
        nxs_crypt(data.data(), size32(data), prepared, out.data());
        ASSERT_EQ(firstDifference(out, cipher), "");
        nxs_decrypt(data.data(), size32(data), key.data(), size32(key), out.data());
        ASSERT_EQ(firstDifference(out, plain), "");
        nxs_decrypt(data.data(), size32(data), prepared, out.data());
        ASSERT_EQ(firstDifference(out, plain), "");
      }
    }
  }
}

TEST(BlockCipherText, PreparedKeyGivesThePlainKeysText) {
  const std::string key = "Q3tuLwardYm#_zeoPrugx!n7Hb";
  settings::PreparedKey prepared(key);
  for (const std::string& data : {std::string(), std::string("2.3"), std::string("D:\\Korvelo\0x", 12),
                                  std::string(100, '\xE2')}) {
    SCOPED_TRACE(toHex(data));
    EXPECT_EQ(toHex(nxs_crypt(data, prepared)), toHex(nxs_crypt(data, key)));
    EXPECT_EQ(toHex(nxs_decrypt(data, prepared)), toHex(nxs_decrypt(data, key)));
  }
}

TEST(BlockCipher, KeyActsAsItsFirst256Bytes) {
  const Bytes longKey = patternBytes(300, 3);
  const Bytes plain = patternBytes(600, 4);
  Bytes withLong(plain.size()), withCut(plain.size());
  nxs_crypt(plain.data(), size32(plain), longKey.data(), size32(longKey), withLong.data());
  nxs_crypt(plain.data(), size32(plain), longKey.data(), 256, withCut.data());
  EXPECT_EQ(withLong, withCut);
}

TEST(BlockCipher, SourceIsLeftUnchanged) {
  const Bytes key = patternBytes(26, 5);
  const Bytes original = patternBytes(60, 6);
  Bytes source = original, destination(original.size());
  nxs_crypt(source.data(), size32(source), key.data(), size32(key), destination.data());
  EXPECT_EQ(source, original);
  nxs_decrypt(source.data(), size32(source), key.data(), size32(key), destination.data());
  EXPECT_EQ(source, original);
}

TEST(BlockCipherText, KeepsLengthAndEveryByte) {
  const std::string key = "Q3tuLwardYm#_zeoPrugx!n7Hb";
  const std::string plain("a\0b\x1A\xFF\x80 \xC5\xA1", 9);
  const std::string cipher = nxs_crypt(plain, key);
  EXPECT_EQ(cipher.size(), plain.size());
  EXPECT_NE(cipher, plain);
  EXPECT_EQ(nxs_decrypt(cipher, key), plain);
}

TEST(BlockCipherText, ValuesThatAreNotTextCountAsEmpty) {
  const rt::Value key = rt::Value::text("key");
  const struct {
    const char* name;
    rt::Value data, key;
    std::string expected;
  } kCases[] = {
      {"absent data", rt::Value(), key, ""},
      {"number data", rt::Value::integer(5), key, ""},
      {"absent key", rt::Value::text("\x81\x81\x81"), rt::Value(), "\x81\x81\x63"},
      {"logical key", rt::Value::text("\x81\x81\x81"), rt::Value::logical(true), "\x81\x81\x63"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const rt::Value result = nxs_crypt(c.data, c.key);
    ASSERT_TRUE(result.isText());
    EXPECT_EQ(toHex(result.text()), toHex(c.expected));
    EXPECT_EQ(nxs_decrypt(result, c.key).text(), c.data.isText() ? c.data.text() : "");
  }
}

}  // namespace
