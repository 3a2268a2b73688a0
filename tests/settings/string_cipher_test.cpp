/*
 * Tests MYCRYPT and MYUNCRYPT, which shift each character of a text by an amount taken from the
 * cipher key, its position and the shift n, checking them against hand-worked bytes and against
 * byteWise, a one-byte-per-character model of the same formula. Under UTF-8 a multi-byte character
 * puts its first byte, enciphered, at its first position and code 0, enciphered, at each further
 * position, so the result keeps the byte length but some round trips fail. Under the single-byte
 * page every byte string comes back. TearDown restores the UTF-8 page after tests that switch it,
 * and errorOf turns the first runtime error of a call into a returned value.
 */
#include "settings/string_cipher.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "hex.h"
#include "runtime/codepage.h"
#include "runtime/errors.h"
#include "settings/cipher_key.h"
#include "tests/support/print_value.h"

namespace {

using rt::Value;
using settings::MYCRYPT;
using settings::MYUNCRYPT;
using testing_hex::toHex;

Value text(std::string bytes) { return Value::text(std::move(bytes)); }
Value shift(std::int64_t n) { return Value::integer(n); }
// The two overloads let a case pick a whole or a fractional shift; a whole literal needs the
// std::int64_t cast to select the first overload.
Value shift(double n) { return Value::number(n, 10, 2); }

// Every byte a character by itself: the byte-wise shift the cipher is there.
std::string byteWise(std::string_view t, int n, int sign) {
  const std::string_view key = settings::cipherKey();
  std::string out;
  for (std::size_t i = 0; i < t.size(); ++i) {
    // Positions past the end of the key use 0 as the key byte, so a blank at position 27 under
    // shift 0 becomes 32 - 65 = -33, which wraps to 223.
    const int k = i < key.size() ? static_cast<unsigned char>(key[i]) : 0;
    const int c = static_cast<unsigned char>(t[i]);
    // i counts from 0, so an even i is an odd position, which adds key - 65 + n, while an odd i
    // adds key - 64 + 2n. A sign of -1 subtracts the same amount, and the cast to unsigned char
    // wraps the sum modulo 256.
    out += static_cast<char>(static_cast<unsigned char>(i % 2 == 0 ? c + sign * (k - 65 + n) : c + sign * (k - 64 + 2 * n)));
  }
  return out;
}

// Whether `t` holds a UTF-8 lead byte directly followed by a continuation byte.
bool holdsMultiByteCharacter(std::string_view t) {
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    const auto lead = static_cast<unsigned char>(t[i]), next = static_cast<unsigned char>(t[i + 1]);
    // Lead bytes C0 to FD followed by a continuation byte 80 to BF are where UTF-8 reading takes
    // two or more bytes as one character, which is what breaks the round trip in the UTF-8 test.
    if (lead >= 0xC0 && lead <= 0xFD && next >= 0x80 && next <= 0xBF) return true;
  }
  return false;
}

class StringCipherTest : public testing::Test {
 protected:
  void TearDown() override { rt::selectCodePage(rt::CodePage::UTF8); }

  // The argument error a call raises, or nullopt when it returns.
  static std::optional<rt::RuntimeError> errorOf(const std::function<void()>& call) {
    // The handler rethrows every raised error as an Unwind carrying it, so the call stops at its
    // first error, and errorOf hands that error back instead of answering it.
    return rt::protectedCall([](const rt::RuntimeError& e) -> rt::Answer { throw rt::Unwind(e); }, call);
  }
};

TEST_F(StringCipherTest, KnownAnswersUnderTheFixedKey) {
  // Worked out by hand from "Q3tuLwardYm#_zeoPrugx!n7Hb": "A" + 'Q' - 65 = 'Q',
  // "B" + '3' - 64 = '5'; a build with another key gives other bytes.
  const std::string beyondKey(26, 'x');
  const struct {
    const char* name;
    std::string plain;
    Value n;
    std::string cipherHex;  // the last bytes of the result (all of them for short texts)
  } kCases[] = {
      {"odd and even position", "AB", shift(std::int64_t{0}), "51 35"},
      {"shift 1: odd +1, even +2", "AB", shift(std::int64_t{1}), "52 37"},
      {"negative shift", "AB", shift(std::int64_t{-1}), "50 33"},
      {"shift 256 is shift 0", "AB", shift(std::int64_t{256}), "51 35"},
      {"a huge whole shift", "AB", shift(std::int64_t{(1LL << 40) + 1}), "52 37"},
      {"a whole shift held as a double, divisible by 256", "AB", shift(1e20), "51 35"},
      {"wraps from the top", "\xFF", shift(std::int64_t{0}), "0F"},
      {"NUL in, NUL out", std::string("\0\0", 2), shift(std::int64_t{0}), "10 F3"},
      {"'A' at 27 and 28: no key there", beyondKey + "AA", shift(std::int64_t{0}),
       "00 01"},
      {"a blank at 27 gives 223", beyondKey + " ", shift(std::int64_t{0}), "DF"},
      {"a fraction is truncated toward zero after the sum", "A", shift(0.5), "51"},
      {"a negative fraction", "A", shift(-0.5), "50"},
      {"-32.5 truncates to -32 (224), not -33", beyondKey + " ", shift(0.5), "E0"},
      {"even position takes twice the fraction: -31.5 gives 225", beyondKey + "A ", shift(0.25), "00 E1"},
      {"\"\xC3\xA9\" under UTF-8: the second byte from code 0", "\xC3\xA9", shift(std::int64_t{0}), "D3 F3"},
      {"\"\xC3\xA9\" with shift 1", "\xC3\xA9", shift(std::int64_t{1}), "D4 F5"},
      {"a three-byte character, then code 0 twice", "\xE2\x82\xAC", shift(std::int64_t{0}), "F2 F3 33"},
      {"a lone lead byte at the end is a character", "a\xE2", shift(std::int64_t{0}), "71 D5"},
      {"a lead byte before ASCII is a character of one byte", "\xE2" "a", shift(std::int64_t{0}), "F2 54"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string enciphered = MYCRYPT(text(c.plain), c.n);
    ASSERT_EQ(enciphered.size(), c.plain.size());
    // Only a tail as long as the expected hex is compared, so the filler bytes need no expected
    // value.
    const std::size_t tail = testing_hex::fromHex(c.cipherHex).size();
    EXPECT_EQ(toHex(std::string_view(enciphered).substr(enciphered.size() - tail)), c.cipherHex);
  }
}

TEST_F(StringCipherTest, ResultKeepsTheByteLength) {
  for (const std::string t : {"\xC3\xA9", "\xD0\x9F\xD0\xB8\xD1\x81\xD0\xBC\xD0\xBE", "\xF0\x9F\x98\x80!", "\xE2"}) {
    SCOPED_TRACE(toHex(t));
    // Every kind of input must keep its byte length: a two-byte character, a Cyrillic word, a
    // four-byte character with a trailing '!', and a lone lead byte.
    EXPECT_EQ(MYCRYPT(text(t), shift(std::int64_t{3})).size(), t.size());
    EXPECT_EQ(MYUNCRYPT(text(t), shift(std::int64_t{3})).size(), t.size());
  }
}

TEST_F(StringCipherTest, SingleByteCodePageRestoresEveryByteString) {
  rt::selectCodePage(rt::CodePage::EN);
  std::string allBytes;
  for (int b = 0; b < 256; ++b) allBytes += static_cast<char>(b);
  const std::string texts[] = {allBytes, std::string(allBytes.rbegin(), allBytes.rend()), "\xC3\xA9", "x"};
  // Under the single-byte page every byte is a character, so the cipher must equal byteWise with n
  // reduced modulo 256, and deciphering must restore all 256 byte values in both orders, including
  // for negative and large shifts.
  for (const std::int64_t n : {-1000LL, -256LL, -1LL, 0LL, 1LL, 7LL, 255LL, 256LL, 1000LL}) {
    for (const std::string& t : texts) {
      SCOPED_TRACE("shift " + std::to_string(n) + ", " + std::to_string(t.size()) + " bytes");
      const std::string enciphered = MYCRYPT(text(t), shift(n));
      EXPECT_EQ(enciphered, byteWise(t, static_cast<int>(n % 256), 1));
      EXPECT_EQ(MYUNCRYPT(text(enciphered), shift(n)), t);
    }
  }
  // The two bytes of "é" are characters of their own under the single-byte page.
  EXPECT_EQ(toHex(MYCRYPT(text("\xC3\xA9"), shift(std::int64_t{0}))), "D3 9C");
}

TEST_F(StringCipherTest, Utf8RestoresAsciiUnlessTheCipherHoldsAMultiByteCharacter) {
  // Every pair of ASCII bytes followed by a third, under shifts that move the
  // cipher bytes across the lead and continuation ranges.
  int restored = 0, lost = 0;
  // ASCII takes one byte per character, so the cipher must match byteWise for each pair under each
  // shift. The round trip must then succeed exactly when the cipher holds no lead byte followed by
  // a continuation byte.
  for (const std::int64_t n : {-7LL, 0LL, 50LL, 101LL}) {
    for (int a = 0; a < 128; ++a) {
      for (int b = 0; b < 128; ++b) {
        const std::string t{static_cast<char>(a), static_cast<char>(b), 'A'};
        const std::string enciphered = MYCRYPT(text(t), shift(n));
        ASSERT_EQ(enciphered, byteWise(t, static_cast<int>(n), 1));
        const bool back = MYUNCRYPT(text(enciphered), shift(n)) == t;
        ASSERT_EQ(back, !holdsMultiByteCharacter(enciphered)) << "shift " << n << ", " << toHex(t);
        ++(back ? restored : lost);
      }
    }
  }
  // Both outcomes must occur, which proves these shifts really reach the lossy case as well as the
  // clean one.
  EXPECT_GT(lost, 0);
  EXPECT_GT(restored, 0);
}

TEST_F(StringCipherTest, Utf8CasesThatCannotComeBack) {
  const struct {
    const char* name;
    std::string plain;
    std::int64_t n;
    std::string backHex;
  } kCases[] = {
      // First bytes of the characters, then code 0 for the positions left.
      {"\"\xC3\xA9\"", "\xC3\xA9", 0, "C3 00"},
      // C0 80 is read as one character: position 2 takes the byte after it,
      // position 3 code 0.
      {"ASCII whose cipher holds C0 80", "~)A", 50, "7E 4F 9B"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(toHex(MYUNCRYPT(text(MYCRYPT(text(c.plain), shift(c.n))), shift(c.n))), c.backHex);
  }
}

TEST_F(StringCipherTest, FractionalShiftIsNotRestoredInGeneral) {
  const std::string t(40, ' ');
  // The fraction is truncated per position after the sum, so deciphering with the same shift does
  // not undo it. Forty blanks reach past the key and do not come back.
  EXPECT_NE(MYUNCRYPT(text(MYCRYPT(text(t), shift(0.5))), shift(0.5)), t);
}

TEST_F(StringCipherTest, EmptyFirstArgumentNeverLooksAtTheShift) {
  // An empty text or an empty list returns an empty result before the shift is checked, so a text,
  // missing or logical shift raises no error here.
  for (const Value& n : {shift(std::int64_t{5}), text("five"), Value(), Value::logical(true)}) {
    SCOPED_TRACE(rt::describe(n));
    EXPECT_EQ(MYCRYPT(text(""), n), "");
    EXPECT_EQ(MYUNCRYPT(text(""), n), "");
    EXPECT_EQ(MYCRYPT(Value::newList(), n), "");
  }
}

// Each bad case must raise an argument error under both routines, naming the routine that raised
// it and carrying both arguments exactly as given. A list with elements fails even though an empty
// list is accepted.
TEST_F(StringCipherTest, ArgumentErrors) {
  const struct {
    const char* name;
    Value t;
    Value n;
  } kCases[] = {
      {"shift is text", text("abc"), text("1")},
      {"shift left out", text("abc"), Value()},
      {"shift is logical", text("abc"), Value::logical(false)},
      {"shift is infinite", text("abc"), shift(std::numeric_limits<double>::infinity())},
      {"shift is NaN", text("abc"), shift(std::numeric_limits<double>::quiet_NaN())},
      {"text is a number", shift(std::int64_t{12}), shift(std::int64_t{1})},
      {"text left out", Value(), shift(std::int64_t{1})},
      {"text is a list with elements", Value::newList(2), shift(std::int64_t{1})},
  };
  const struct {
    std::string (*routine)(const Value&, const Value&);
    const char* name;
  } kRoutines[] = {{MYCRYPT, "MYCRYPT"}, {MYUNCRYPT, "MYUNCRYPT"}};
  for (const auto& c : kCases) {
    for (const auto& r : kRoutines) {
      SCOPED_TRACE(std::string(c.name) + ", " + r.name);
      const auto error = errorOf([&] { (void)r.routine(c.t, c.n); });
      ASSERT_TRUE(error.has_value());
      EXPECT_EQ(error->genCode, rt::GenCode::Argument);
      EXPECT_EQ(error->operation, r.name);
      ASSERT_EQ(error->args.size(), 2u);
      EXPECT_EQ(rt::describe(error->args[0]), rt::describe(c.t));
      EXPECT_EQ(rt::describe(error->args[1]), rt::describe(c.n));
    }
  }
}

}  // namespace
