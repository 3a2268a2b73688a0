// A block of memory inside another process, for messages whose pointers
// Windows does not carry across processes (the tooltip control's).
#pragma once

#include <windows.h>

#include <cstddef>

#include "runtime/winhandle.h"

namespace e2e {

class RemoteBuffer {
 public:
  // Allocates size bytes, read-write, in process processId.
  // Throws std::runtime_error when the process cannot be opened or has no room.
  RemoteBuffer(DWORD processId, size_t size);
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;
  ~RemoteBuffer();

  // The block's address as the other process sees it, plus offset.
  [[nodiscard]] LPARAM address(size_t offset = 0) const;
  // Copy into or out of the block at offset; both throw when the copy fails
  // or would leave the block.
  void write(size_t offset, const void* data, size_t size);
  void read(size_t offset, void* data, size_t size) const;

 private:
  rt::UniqueHandle process_;
  void* block_ = nullptr;
  size_t size_ = 0;
};

}  // namespace e2e
