#include "helpers/line_reader.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "runtime/files.h"
#include "runtime/memvars.h"

namespace helpers {

namespace {

// The block size MAKEARRY reads with; lines may be longer.
constexpr std::size_t kBlockSize = 1024;

rt::Value count(std::size_t n) { return rt::Value::integer(static_cast<std::int64_t>(n)); }

// An open file read line by line. The bytes read but not yet handed out
// start at `start` of `bytes`: the next line begins there.
struct LineSource {
  rt::File& file;
  const BlockRead& read;
  std::string bytes;
  std::size_t start = 0;
};

// `READLINE`: the next line without its CR LF. Reads blocks of `size` bytes
// until the line's CR LF has come or the file has ended; at the end it sets
// LEOF and gives what is left (possibly ""). A read error ends the file the
// same way, and the line begun is lost: it gives "".
std::string READLINE(LineSource& source, std::size_t size) {
  rt::Scope routine{"READLINE"};
  std::string& bytes = source.bytes;
  std::size_t searchFrom = source.start;
  for (;;) {
    if (const std::size_t cr = bytes.find("\r\n", searchFrom); cr != std::string::npos) {
      std::string line = bytes.substr(source.start, cr - source.start);
      source.start = cr + 2;
      rt::assign(kSeparatorVariable, count(line.size() + 1));
      return line;
    }
    // Bytes without a CR LF say so in NEOL; with no byte left to search, NEOL
    // stays as it was, also when the read below finds the end.
    if (bytes.size() > source.start) rt::assign(kSeparatorVariable, count(0));
    bytes.erase(0, source.start);
    source.start = 0;
    // A CR at the end may meet its LF at the start of the next block.
    searchFrom = bytes.empty() ? 0 : bytes.size() - 1;
    std::string block(size, ' ');
    std::size_t got = 0;
    if (source.read(source.file, block.data(), size, got) != 0) {
      got = 0;        // a read error ends the reading like the end of the file,
      bytes.clear();  // and the line it fell in is lost
    }
    rt::assign(kBlockVariable, rt::Value::text(block));
    rt::assign(kReadCountVariable, count(got));
    if (got == 0) {
      rt::assign(kEndOfFileVariable, rt::Value::logical(true));
      return std::exchange(bytes, {});
    }
    bytes.append(block, 0, got);
  }
}

}  // namespace

rt::Value MAKEARRY(const rt::Value& fileName) {
  return readLinesWith(fileName, [](rt::File& file, char* buffer, std::size_t count, std::size_t& got) {
    return file.read(buffer, count, got);
  });
}

rt::Value readLinesWith(const rt::Value& fileName, const BlockRead& read) {
  rt::Scope routine{"MAKEARRY"};
  const std::string& name = rt::textOf(fileName, "MAKEARRY");
  auto lines = std::make_shared<rt::List>();
  rt::declarePrivate(kEndOfFileVariable, rt::Value::logical(false));
  rt::File file;
  const bool opened = rt::openForReading(name, file) == 0;
  rt::assign(kFileHandleVariable, rt::Value::integer(opened ? file.handleNumber() : -1));
  if (opened) {
    LineSource source{file, read, {}, 0};
    while (!rt::logicalOf(rt::get(kEndOfFileVariable), "MAKEARRY")) {
      std::string line = READLINE(source, kBlockSize);
      std::erase(line, '\x1A');
      lines->push_back(rt::Value::text(std::move(line)));
    }
    (void)file.close();  // read only: nothing is lost when the close fails
  }
  return rt::Value::list(std::move(lines));
}

}  // namespace helpers
