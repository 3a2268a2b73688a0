// The memory-variable file format, the one definition that the writer (MVSAVE)
// and the reader (MVRESTORE) share, with its little-endian helpers and a
// bounds-checked reader.
//
//   file    := record* 0x1A              no file header, count or padding
//   record  := header(32) value
//
//   header:  0          10 11 12    15 16 17 18             31
//           +-------------+--+--------+--+--+-----------------+
//           | name        |ty| 0 0 0 0|lo|hi| 0 ... 0         |
//           +-------------+--+--------+--+--+-----------------+
//   name  (0..10) upper-case name, at most 10 bytes, NUL-filled; byte 10 is 0
//   ty    (11)    type letter + 0x80: C3 text, CE number, C4 date,
//                 D4 timestamp, CC logical (the reader clears bit 7)
//   lo hi (16,17) text: value length, little-endian (1..65535);
//                 number: total width, count of decimals;
//                 date, timestamp, logical: 1, 0
//   the rest      0
//
//   value:  text       lo|hi bytes: the text's bytes, then one NUL
//           number     8 bytes: IEEE 754 double, little-endian
//           date       8 bytes: the Julian Day Number as a double (0.0: empty)
//           timestamp  8 bytes: day + milliseconds / 86400000 as a double
//           logical    1 byte: 1 true, 0 false
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace settings::mvfile {

inline constexpr std::size_t kHeaderSize = 32;
inline constexpr std::size_t kNameOffset = 0;
inline constexpr std::size_t kNameBytes = 10;   // bytes of a name that the file keeps
inline constexpr std::size_t kNameEnd = 10;     // always 0: ends a 10-byte name
inline constexpr std::size_t kTypeOffset = 11;
inline constexpr std::size_t kLengthOffset = 16;  // text length, or number width
inline constexpr std::size_t kDecimalsOffset = 17;

inline constexpr std::uint8_t kTypeBit = 0x80;  // set by the writer, cleared by the reader
inline constexpr char kText = 'C';
inline constexpr char kNumber = 'N';
inline constexpr char kDate = 'D';
inline constexpr char kTimestamp = 'T';
inline constexpr char kLogical = 'L';

inline constexpr std::size_t kDoubleSize = 8;
inline constexpr std::size_t kLogicalSize = 1;
// A text's value part is its bytes plus the NUL, and its length is 16 bits:
// at most 65534 text bytes fit (65534 + 1 = 65535).
inline constexpr std::size_t kMaxValueLength = 65535;
inline constexpr std::size_t kMaxTextBytes = kMaxValueLength - 1;

inline constexpr std::uint8_t kEndOfFile = 0x1A;
inline constexpr double kMillisecondsPerDay = 86400000.0;

using Header = std::array<std::uint8_t, kHeaderSize>;

// ---- Little-endian numbers, byte by byte whatever the machine's order.

inline void put_u16le(std::uint8_t* at, std::uint16_t value) {
  at[0] = static_cast<std::uint8_t>(value);
  at[1] = static_cast<std::uint8_t>(value >> 8);
}

inline std::uint16_t get_u16le(const std::uint8_t* at) {
  return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

inline void put_f64le(std::uint8_t* at, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  for (std::size_t i = 0; i < kDoubleSize; ++i) at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

inline double get_f64le(const std::uint8_t* at) {
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < kDoubleSize; ++i) bits |= std::uint64_t{at[i]} << (8 * i);
  return std::bit_cast<double>(bits);
}

// ---- Headers.

// A header with the type byte and bytes 16 and 17 set; `name` is cut to 10 bytes.
inline Header makeHeader(std::string_view upperName, char type, std::uint8_t byte16, std::uint8_t byte17) {
  Header header{};
  const std::size_t length = upperName.size() < kNameBytes ? upperName.size() : kNameBytes;
  for (std::size_t i = 0; i < length; ++i) header[kNameOffset + i] = static_cast<std::uint8_t>(upperName[i]);
  header[kTypeOffset] = static_cast<std::uint8_t>(type | kTypeBit);
  header[kLengthOffset] = byte16;
  header[kDecimalsOffset] = byte17;
  return header;
}

// The name of a header as the reader takes it: up to the first NUL, at most 10 bytes.
inline std::string_view headerName(std::span<const std::uint8_t, kHeaderSize> header) {
  const auto* name = reinterpret_cast<const char*>(header.data() + kNameOffset);
  std::size_t length = 0;
  while (length < kNameBytes && name[length] != '\0') ++length;
  return std::string_view(name, length);
}

// The type letter of a header: bit 7 cleared, so 0x43 and 0xC3 both mean text.
inline char headerType(std::span<const std::uint8_t, kHeaderSize> header) {
  return static_cast<char>(header[kTypeOffset] & ~kTypeBit);
}

// The size of the value part that follows a header, or nullopt for a type
// letter the format does not know: such a record is its header alone.
inline std::optional<std::size_t> valueSize(std::span<const std::uint8_t, kHeaderSize> header) {
  switch (headerType(header)) {
    case kText: return get_u16le(header.data() + kLengthOffset);
    case kNumber:
    case kDate:
    case kTimestamp: return kDoubleSize;
    case kLogical: return kLogicalSize;
    default: return std::nullopt;
  }
}

// ---- Reading.

// Takes bytes from the front of a buffer and never past its end. A take that
// asks for more than is left yields nothing and sets the failure flag, which
// stays set: check failed() once after a run of takes.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::span<const std::uint8_t> take(std::size_t count) {
    if (failed_ || count > bytes_.size() - offset_) {
      failed_ = true;
      return {};
    }
    const auto taken = bytes_.subspan(offset_, count);
    offset_ += count;
    return taken;
  }

  bool failed() const { return failed_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  bool failed_ = false;
};

}  // namespace settings::mvfile
