/*
 * Prints a double in fixed notation exactly, using an arbitrary-size integer. The value's mantissa
 * is first multiplied by 10^decimals and only then shifted by its binary exponent. That way
 * rounding happens once, on the exact value, and the decimal digits come from repeated division by
 * 10^9.
 */
#include "runtime/numbertext.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace rt {

namespace {

// A non-negative whole number of any size, 32 bits a word, lowest first.
class BigNumber {
 public:
  explicit BigNumber(std::uint64_t value) {
    words_ = {static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
    // trim keeps no zero word at the top, so zero is the empty vector and isZero only checks
    // emptiness.
    trim();
  }

  bool isZero() const { return words_.empty(); }

  void multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& word : words_) {
      // The product stays below 2^64 because a word times a 32-bit factor, plus a carry under
      // 2^32, cannot overflow.
      const std::uint64_t product = std::uint64_t{word} * factor + carry;
      word = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry) words_.push_back(static_cast<std::uint32_t>(carry));
  }

  void shiftLeft(unsigned bits) {
    // Zero stays empty; the inserted low words would otherwise leave zero words that trim never
    // sees.
    if (isZero()) return;
    words_.insert(words_.begin(), bits / 32, 0);
    if (const unsigned part = bits % 32) {
      std::uint32_t carry = 0;
      for (std::uint32_t& word : words_) {
        const std::uint32_t next = word >> (32 - part);
        word = word << part | carry;
        carry = next;
      }
      if (carry) words_.push_back(carry);
    }
  }

  bool bit(unsigned index) const {
    return index / 32 < words_.size() && ((words_[index / 32] >> (index % 32)) & 1) != 0;
  }

  bool anyBitBelow(unsigned index) const {
    for (unsigned i = 0; i < index / 32 && i < words_.size(); ++i)
      if (words_[i]) return true;
    const unsigned part = index % 32;
    return part != 0 && index / 32 < words_.size() && (words_[index / 32] & ((1u << part) - 1)) != 0;
  }

  // Divides by 2^bits, rounding half to even.
  void shiftRightRounded(unsigned bits) {
    if (bits == 0) return;
    // Worked examples: 5 (101) shifted by 1 has half set, nothing beyond it and an even result 2,
    // so it stays 2. 7 (111) gives 3, which is odd, so it becomes 4.
    const bool half = bit(bits - 1);
    const bool beyondHalf = anyBitBelow(bits - 1);
    const unsigned dropWords = bits / 32, part = bits % 32;
    if (dropWords >= words_.size()) {
      words_.clear();
    } else {
      words_.erase(words_.begin(), words_.begin() + dropWords);
      if (part) {
        for (std::size_t i = 0; i < words_.size(); ++i) {
          const std::uint32_t high = i + 1 < words_.size() ? words_[i + 1] << (32 - part) : 0;
          words_[i] = words_[i] >> part | high;
        }
      }
      trim();
    }
    if (half && (beyondHalf || bit(0))) addOne();
  }

  // Divides by `divisor` and returns the remainder.
  std::uint32_t divide(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (std::size_t i = words_.size(); i-- > 0;) {
      // The remainder is below the divisor, so current / divisor fits in 32 bits.
      const std::uint64_t current = remainder << 32 | words_[i];
      words_[i] = static_cast<std::uint32_t>(current / divisor);
      remainder = current % divisor;
    }
    trim();
    return static_cast<std::uint32_t>(remainder);
  }

  std::string digits() const {
    if (isZero()) return "0";
    BigNumber rest = *this;
    std::string reversed;
    while (!rest.isZero()) {
      std::uint32_t chunk = rest.divide(1000000000);
      // A chunk is padded to 9 digits only while higher chunks remain, so the top chunk has no
      // leading zeros. For example, 1000000005 gives "500000000" and then "1", read reversed.
      for (int i = 0; i < 9 && (chunk != 0 || !rest.isZero()); ++i, chunk /= 10)
        reversed += static_cast<char>('0' + chunk % 10);
    }
    return std::string(reversed.rbegin(), reversed.rend());
  }

 private:
  void trim() {
    while (!words_.empty() && words_.back() == 0) words_.pop_back();
  }

  void addOne() {
    for (std::uint32_t& word : words_)
      if (++word != 0) return;
    words_.push_back(1);
  }

  std::vector<std::uint32_t> words_;
};

}  // namespace

std::string fixedText(double value, int decimals) {
  if (std::isnan(value)) return "nan";
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return sign + "inf";
  if (decimals < 0) decimals = 0;

  // |value| = mantissa * 2^exponent, exactly.
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const int storedExponent = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  // For subnormals the implicit bit is absent and the scale is 2^-1074. For normals the exponent
  // is stored minus 1075 (bias plus 52 fraction bits). For 1.0 that is 2^52 * 2^-52.
  int exponent = -1074;
  if (storedExponent != 0) {
    mantissa |= std::uint64_t{1} << 52;
    exponent = storedExponent - 1075;
  }

  // The value times 10^decimals, rounded to a whole number.
  BigNumber scaled(mantissa);
  for (int i = 0; i < decimals; ++i) scaled.multiply(10);
  if (exponent >= 0) {
    scaled.shiftLeft(static_cast<unsigned>(exponent));
  } else {
    scaled.shiftRightRounded(static_cast<unsigned>(-exponent));
  }

  std::string digits = scaled.digits();
  const auto fraction = static_cast<std::size_t>(decimals);
  if (fraction == 0) return sign + digits;
  // Pads so at least one digit precedes the point: decimals 2 and digits "5" become "005", then
  // "0.05".
  if (digits.size() <= fraction) digits.insert(0, fraction + 1 - digits.size(), '0');
  digits.insert(digits.size() - fraction, 1, '.');
  return sign + digits;
}

}  // namespace rt
