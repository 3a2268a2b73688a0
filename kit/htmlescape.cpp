/*
 * Escapes text for the HTML log one well-formed UTF-8 character at a time: characterLength finds
 * where each character ends, isControl picks the ones shown as hex escapes, and every other
 * character is copied except the five markup characters, which become entities.
 */
#include "kit/htmlescape.h"

#include <cstdint>

namespace kit {

namespace {

bool inRange(std::uint8_t byte, std::uint8_t low, std::uint8_t high) { return byte >= low && byte <= high; }

// The length of the well-formed UTF-8 character at the start of `text`, or 0
// when none begins there (a stray continuation byte, an overlong form, a
// surrogate, a code point above U+10FFFF, a sequence cut short).
std::size_t characterLength(std::string_view text) {
  const auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = at(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // The second byte's range depends on the lead: E0 starts it at A0 and F0 at 90 to refuse
  // overlong forms, ED stops it at 9F to refuse surrogates and F4 at 8F to stop at U+10FFFF.
  std::uint8_t secondLow = 0x80, secondHigh = 0xBF;
  if (inRange(lead, 0xC2, 0xDF)) {
    length = 2;
  } else if (inRange(lead, 0xE0, 0xEF)) {
    length = 3;
    if (lead == 0xE0) secondLow = 0xA0;
    if (lead == 0xED) secondHigh = 0x9F;
  } else if (inRange(lead, 0xF0, 0xF4)) {
    length = 4;
    if (lead == 0xF0) secondLow = 0x90;
    if (lead == 0xF4) secondHigh = 0x8F;
  } else {
    return 0;
  }
  // The size check comes first, so at(1) and the later bytes are read only when the text holds the
  // whole sequence.
  if (text.size() < length || !inRange(at(1), secondLow, secondHigh)) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (!inRange(at(i), 0x80, 0xBF)) return 0;
  return length;
}

bool isControl(std::string_view character) {
  const auto lead = static_cast<std::uint8_t>(character[0]);
  if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
  return character.size() == 2 && lead == 0xC2 && static_cast<std::uint8_t>(character[1]) < 0xA0;  // U+0080-U+009F
}

void appendEscapedBytes(std::string& out, std::string_view bytes) {
  constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    out += "<kbd>\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
    out += "</kbd>";
  }
}

}  // namespace

std::string escapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = characterLength(text);
    if (length == 0) {
      // Only one byte is escaped, so a valid character just after a broken one is still found on
      // the next pass; C3 41 gives <kbd>\xC3</kbd> followed by A.
      appendEscapedBytes(out, text.substr(0, 1));
      text.remove_prefix(1);
      continue;
    }
    const std::string_view character = text.substr(0, length);
    text.remove_prefix(length);
    if (isControl(character)) {
      appendEscapedBytes(out, character);
      continue;
    }
    // A lead byte of a multi-byte character is 0xC2 or above, so only one-byte characters can
    // match these cases; the default copies the whole character.
    switch (character[0]) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += character; break;
    }
  }
  return out;
}

}  // namespace kit
