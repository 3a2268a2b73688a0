/*
 * Checks rt::fixedText, which writes a double in fixed notation with a given count of decimals. It
 * is compared with hand-picked cases and with std::to_chars in fixed format, the reference. The
 * cases show the exact binary value printed in full, ties rounded to the even neighbour, the whole
 * integer part kept for huge values, and nan, inf and -inf for the special values.
 */
#include "runtime/numbertext.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <bit>
#include <cstdint>
#include <random>
#include <string>

namespace {

TEST(FixedText, KnownValues) {
  // 0.125 and 0.375 are exact in binary, so both are true ties: 0.12 and 0.38 each end on the even
  // digit. A negative count acts as zero, so 7.25 with -4 gives 7.
  const struct {
    double value;
    int decimals;
    const char* text;
  } kCases[] = {
      {0.0, 0, "0"},
      {-0.0, 2, "-0.00"},
      {2.5, 2, "2.50"},
      {0.5, 0, "0"},  // halves go to the even neighbour
      {1.5, 0, "2"},
      {2.5, 0, "2"},
      {0.125, 2, "0.12"},
      {0.375, 2, "0.38"},
      {0.1, 20, "0.10000000000000000555"},  // the exact binary value shows
      {-1234.5678, 3, "-1234.568"},
      {1e20, 0, "100000000000000000000"},
      {9007199254740993.0, 1, "9007199254740992.0"},
      {5e-324, 3, "0.000"},
      {std::numeric_limits<double>::quiet_NaN(), 2, "nan"},
      {std::numeric_limits<double>::infinity(), 2, "inf"},
      {-std::numeric_limits<double>::infinity(), 0, "-inf"},
      {7.25, -4, "7"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(rt::fixedText(c.value, c.decimals), c.text);
  }
}

TEST(FixedText, TheIntegerPartIsWhole) {
  const std::string big = rt::fixedText(1e300, 2);
  // The double 1e300 has 301 digits before its point, so two decimals give 301 + 3 characters,
  // ending in ".00".
  ASSERT_EQ(big.size(), 301u + 3u);
  EXPECT_EQ(big.substr(301), ".00");
  EXPECT_EQ(rt::fixedText(std::numeric_limits<double>::max(), 0),
            "1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895586327668781715404"
            "5895351438246423432132688946418276846754670353751698604991057655128207624549009038932894407586850845513394"
            "2304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368");
}

// The standard library's own exact conversion, as the reference.
std::string reference(double value, int decimals) {
  char buf[1024];
  // With a precision, to_chars writes the exact value rounded to that many decimals; 1024 bytes
  // cover the largest double's 309 integer digits plus the 40 decimals drawn here.
  const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  return std::string(buf, result.ptr);
}

TEST(FixedText, AgreesWithTheStandardConversionOnManyValues) {
  std::mt19937_64 random(20241216);
  std::uniform_int_distribution<int> decimals(0, 40);
  for (int i = 0; i < 20000; ++i) {
    double value = 0;
    switch (i % 3) {
      // Reinterpreted random bits reach every exponent and subnormals, but also NaN and infinity,
      // which the isfinite check below skips.
      case 0: value = std::bit_cast<double>(random()); break;  // any bits: tiny, huge, subnormal
      // A 53-bit integer scaled by a power of two from 2^-100 to 2^19 gives values with long exact
      // binary fractions.
      case 1: value = std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 120) - 100); break;
      // Values from -1000 to 1000 in steps of 0.001, where ties and rounding near the last shown
      // digit are common.
      default: value = static_cast<double>(static_cast<std::int64_t>(random() % 2000001) - 1000000) / 1000.0; break;
    }
    if (!std::isfinite(value)) continue;
    const int d = decimals(random);
    // The trace shows the value to 17 decimals and the decimal count, enough to rerun a failing
    // case by hand.
    SCOPED_TRACE(reference(value, 17) + " with " + std::to_string(d) + " decimals");
    ASSERT_EQ(rt::fixedText(value, d), reference(value, d));
  }
}

}  // namespace
