#include "settings/string_cipher.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "runtime/codepage.h"
#include "runtime/errors.h"
#include "settings/cipher_key.h"

namespace settings {

namespace {

enum class Direction { Encipher = 1, Decipher = -1 };

// The shift as the walk needs it. A whole shift is reduced modulo 256 at once,
// which is exact for every value (adding a multiple of 256 changes no byte); a
// shift with a fraction is kept, since it is truncated only after the sum.
struct Shift {
  bool whole = true;
  int modulo256 = 0;
  double value = 0.0;
};

Shift shiftOf(const rt::Value& shift, std::string_view operation, const rt::Value& text) {
  if (!shift.isNumber()) rt::raiseArgumentError(operation, {text, shift});
  if (shift.isInteger()) return {true, static_cast<int>(((shift.integerValue() % 256) + 256) % 256), 0.0};
  const double n = shift.numberValue();
  if (!std::isfinite(n)) rt::raiseArgumentError(operation, {text, shift});
  if (n == std::trunc(n)) return {true, static_cast<int>(std::fmod(n, 256.0) + 256.0) % 256, 0.0};
  return {false, 0, n};
}

// One result byte: c + direction * (k - base + factor * n), truncated toward
// zero, modulo 256.
char cipherByte(int c, int k, int base, int factor, Direction direction, const Shift& n) {
  const int sign = static_cast<int>(direction);
  if (n.whole) return static_cast<char>(static_cast<unsigned char>(c + sign * (k - base + factor * n.modulo256)));
  // A shift with a fraction is below 2^52 in size, so the sum is a double
  // whose whole part is exact.
  double v = std::fmod(std::trunc(c + sign * (k - base + factor * n.value)), 256.0);
  if (v < 0) v += 256.0;
  return static_cast<char>(static_cast<unsigned char>(v));
}

std::string walk(const rt::Value& text, const rt::Value& shift, std::string_view operation, Direction direction) {
  // The length comes first: an empty first argument never looks at the shift.
  if ((text.isText() && text.text().empty()) || (text.isList() && text.elements().empty())) return {};
  if (!text.isText()) rt::raiseArgumentError(operation, {text, shift});
  const Shift n = shiftOf(shift, operation, text);
  const std::string_view bytes = text.text();
  const std::string_view key = cipherKey();
  std::string out(bytes.size(), '\0');
  std::size_t offset = 0;  // where the character of the current position starts
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int c = offset < bytes.size() ? static_cast<unsigned char>(bytes[offset]) : 0;
    offset += rt::characterLength(bytes, offset);
    const int k = i < key.size() ? static_cast<unsigned char>(key[i]) : 0;
    const bool odd = i % 2 == 0;  // position i + 1
    out[i] = odd ? cipherByte(c, k, 65, 1, direction, n) : cipherByte(c, k, 64, 2, direction, n);
  }
  return out;
}

}  // namespace

std::string MYCRYPT(const rt::Value& text, const rt::Value& shift) {
  return walk(text, shift, "MYCRYPT", Direction::Encipher);
}

std::string MYUNCRYPT(const rt::Value& text, const rt::Value& shift) {
  return walk(text, shift, "MYUNCRYPT", Direction::Decipher);
}

}  // namespace settings
