// Batch files that hand a path to another program: the quoting of a path in
// a batch command line, the line that opens a document with Explorer, and the
// writing of the file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace helpers {

// The path as a batch command line takes it: in double quotes, every "%"
// written twice, so the command processor passes it on unchanged.
std::string quotedForBatch(std::string_view path);

// Whether the text can stand inside those quotes: a double quote would close
// them and a byte below 32 (a line break) would end the command.
bool fitsInBatchQuotes(std::string_view text);

// The longest batch line, in bytes with its CR LF, that the command processor
// reads whole. It takes at most 8,191 characters of a line and reads the rest
// as a line of its own, outside the quotes, where "&" starts a new command. A
// character takes at least one byte, so counting bytes lets no longer line by.
inline constexpr std::size_t kLongestBatchLine = 8191;

// Whether every line of the text, its line end included, is at most
// kLongestBatchLine bytes long.
bool fitsInBatchLines(std::string_view text);

// The one line of "otv.bat": explorer, two blanks, the quoted path, CR LF.
std::string explorerLine(std::string_view path);

// Creates the file (an existing one is emptied) and writes the bytes. Returns
// 0, or the OS error code of the create, the write or the close; a file that
// could not be written whole may be left with part of the bytes.
[[nodiscard]] int tryWriteBatchFile(std::string_view fileName, std::string_view bytes);

// The same, a failure raising the runtime create error naming the file,
// offering retry (tries again) and default (returns false).
[[nodiscard]] bool writeBatchFile(std::string_view fileName, std::string_view bytes);

}  // namespace helpers
