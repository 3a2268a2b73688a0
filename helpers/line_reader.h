// The text-file line reader of the shared routines: a file whose lines end
// in CR LF, read into a list of its lines.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "runtime/files.h"
#include "runtime/value.h"

namespace helpers {

// The end-of-file flag, a PRIVATE of MAKEARRY while it reads.
inline constexpr std::string_view kEndOfFileVariable = "LEOF";
// Working variables, assigned without declaration: a caller's visible one of
// the name takes the value, else the assigning routine gets one of its own.
inline constexpr std::string_view kFileHandleVariable = "NARQUIVO";  // the open file's handle, or -1
inline constexpr std::string_view kBlockVariable = "CBUFF";           // the block read last, blank-filled
inline constexpr std::string_view kReadCountVariable = "NREAD";       // the bytes that read brought
// Where the CR LF of the bytes searched last stands (the line's length + 1),
// or 0 when they held none; the read that finds the end leaves it as it was.
inline constexpr std::string_view kSeparatorVariable = "NEOL";

// `MAKEARRY`(file name): the file's lines in order, as texts without their
// CR LF and without any byte 0x1A. Only CR LF separates (a CR or an LF alone
// stays in its line); a line may be of any length; a last line without CR LF
// comes as its bytes, so a file ending in CR LF gives a final "" and an empty
// file one "". The file is opened for reading, shared with other readers and
// writers, and closed before it returns.
// A file that cannot be opened (missing, a folder, held exclusively) gives an
// empty list; a read error ends the reading like the end of the file, and the
// line it fell in comes as "". A file name that is not text raises the runtime
// argument error of MAKEARRY.
rt::Value MAKEARRY(const rt::Value& fileName);

// One read of the open file, as rt::File::read: up to `count` bytes into
// `buffer`, how many came in `got`; returns 0, or the OS error code.
using BlockRead = std::function<int(rt::File& file, char* buffer, std::size_t count, std::size_t& got)>;

// MAKEARRY with every read of its open file made by `read` in place of
// rt::File::read: what MAKEARRY is made of, and how a test makes a read fail
// part way through a file, which a file on a sound disk does not.
rt::Value readLinesWith(const rt::Value& fileName, const BlockRead& read);

}  // namespace helpers
