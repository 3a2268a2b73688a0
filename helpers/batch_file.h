// Batch files that hand a path to another program: the quoting of a path in
// a batch command line, the line that opens a document with Explorer, and the
// writing of the file.
#pragma once

#include <string>
#include <string_view>

namespace helpers {

// The path as a batch command line takes it: in double quotes, every "%"
// written twice, so the command processor passes it on unchanged.
std::string quotedForBatch(std::string_view path);

// Whether the text can stand inside those quotes: a double quote would close
// them and a byte below 32 (a line break) would end the command.
bool fitsInBatchQuotes(std::string_view text);

// The one line of "otv.bat": explorer, two blanks, the quoted path, CR LF.
std::string explorerLine(std::string_view path);

// Creates the file (an existing one is emptied) and writes the bytes. When it
// cannot be created or written, raises the runtime create error naming the
// file, offering retry (tries again) and default (returns false).
[[nodiscard]] bool writeBatchFile(std::string_view fileName, std::string_view bytes);

}  // namespace helpers
