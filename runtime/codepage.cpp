/*
 * Tracks the active code page and measures characters inside a byte string under it. Under EN
 * every byte is one character. Under UTF-8, a lead byte announces how many continuation bytes
 * follow, and characterLength counts only those actually present, so a cut-short or malformed
 * sequence still advances by at least one byte. characterAt walks those lengths from the start to
 * reach a 1-based character position.
 */
#include "runtime/codepage.h"

namespace rt {

namespace {

CodePage& active() {
  static CodePage page = CodePage::UTF8;
  return page;
}

// How many continuation bytes a UTF-8 lead byte announces (0 for a byte that
// stands alone: ASCII, a stray continuation byte, 0xFE and 0xFF).
std::size_t announcedContinuations(unsigned char lead) {
  if (lead >= 0xC0 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF7) return 3;
  if (lead >= 0xF8 && lead <= 0xFB) return 4;
  if (lead >= 0xFC && lead <= 0xFD) return 5;
  return 0;
}

bool isContinuation(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

}  // namespace

CodePage activeCodePage() { return active(); }

void selectCodePage(CodePage page) { active() = page; }

std::size_t characterLength(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return 0;
  if (active() == CodePage::EN) return 1;
  const std::size_t wanted = announcedContinuations(static_cast<unsigned char>(text[offset]));
  std::size_t length = 1;
  // Example: C3 A9 gives wanted 1 and length 2; C3 followed by the letter A stays at length 1.
  while (length <= wanted && offset + length < text.size() &&
         isContinuation(static_cast<unsigned char>(text[offset + length])))
    ++length;
  return length;
}

std::string_view characterAt(std::string_view text, std::size_t position) {
  std::size_t offset = 0;
  for (std::size_t i = 1; i < position && offset < text.size(); ++i) offset += characterLength(text, offset);
  // Position 0, or a position past the last character, gives an empty view.
  if (position == 0 || offset >= text.size()) return {};
  return text.substr(offset, characterLength(text, offset));
}

}  // namespace rt
