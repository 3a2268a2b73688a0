// Byte strings written as hex in test tables ("0C 0C EE"), and back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testing_hex {

using Bytes = std::vector<std::uint8_t>;

// Reads two hex digits per byte, in either letter case, and skips every other character, so "0C0C"
// and "0C 0C" give the same bytes. A digit left without a partner at the end is dropped, and an
// empty string gives no bytes.
inline Bytes fromHex(std::string_view hex) {
  Bytes bytes;
  int high = -1;
  for (char c : hex) {
    int nibble;
    if (c >= '0' && c <= '9') nibble = c - '0';
    else if (c >= 'A' && c <= 'F') nibble = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') nibble = c - 'a' + 10;
    else continue;
    if (high < 0) {
      high = nibble;
    } else {
      bytes.push_back(static_cast<std::uint8_t>(high * 16 + nibble));
      high = -1;
    }
  }
  return bytes;
}

// Writes upper-case digits with one space between bytes and none at either end, the form the test
// tables use. A count of zero gives an empty string.
inline std::string toHex(const std::uint8_t* bytes, std::size_t count) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (std::size_t i = 0; i < count; ++i) {
    if (i) hex += ' ';
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 15];
  }
  return hex;
}

inline std::string toHex(const Bytes& bytes) { return toHex(bytes.data(), bytes.size()); }
inline std::string toHex(std::string_view bytes) {
  return toHex(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace testing_hex
