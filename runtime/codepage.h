// The active code page of the process and what it means for characters:
// "UTF8" from the start (set before any routine runs), "EN" (code page 437,
// one byte one character) once selected.
#pragma once

#include <cstddef>
#include <string_view>

namespace rt {

enum class CodePage { UTF8, EN };

CodePage activeCodePage();
void selectCodePage(CodePage page);

// The byte length of the character that starts at text[offset] under the
// active code page (0 when offset is at or past the end). Under UTF-8 a lead
// byte takes the continuation bytes that follow it, up to its count; a
// malformed sequence ends early and is never an error.
std::size_t characterLength(std::string_view text, std::size_t offset);

// The `position`-th character (from 1) of the text under the active code page,
// as its bytes; empty when the text has fewer characters.
std::string_view characterAt(std::string_view text, std::size_t position);

}  // namespace rt
