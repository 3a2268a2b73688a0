/*
 * Holds a read-write block of memory inside another process. The constructor opens that process
 * with memory rights only and commits the block there. write and read copy through
 * WriteProcessMemory and ReadProcessMemory, checked against the block's size. address gives
 * pointers that are valid in that process, ready to pass in messages. The destructor releases the
 * block, and the UniqueHandle member then closes the process handle.
 */
#include "remote_memory_win.h"

#include <stdexcept>

#include "win_error_win.h"

namespace e2e {

// process_ is opened in the initializer list. On failure it is null, and the body throws before
// anything is allocated.
RemoteBuffer::RemoteBuffer(DWORD processId, size_t size)
    : process_(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId)), size_(size) {
  if (!process_) {
    throwLastError("OpenProcess for its memory");
  }
  block_ = VirtualAllocEx(process_.get(), nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (block_ == nullptr) {
    throwLastError("VirtualAllocEx");
  }
}

// The constructor throws whenever block_ stays null, so a constructed object always has a block.
// MEM_RELEASE requires size 0.
RemoteBuffer::~RemoteBuffer() { VirtualFreeEx(process_.get(), block_, 0, MEM_RELEASE); }

LPARAM RemoteBuffer::address(size_t offset) const {
  return reinterpret_cast<LPARAM>(static_cast<char*>(block_) + offset);
}

void RemoteBuffer::write(size_t offset, const void* data, size_t size) {
  // Written as size > size_ - offset so that offset + size cannot overflow. For example, size_ 10,
  // offset 8 and size 4 give 4 > 2, so it throws.
  if (offset > size_ || size > size_ - offset) {
    throw std::out_of_range("write past the remote block");
  }
  SIZE_T done = 0;
  // A partial copy (done != size) counts as a failure as well.
  if (!WriteProcessMemory(process_.get(), static_cast<char*>(block_) + offset, data, size, &done) || done != size) {
    throwLastError("WriteProcessMemory");
  }
}

void RemoteBuffer::read(size_t offset, void* data, size_t size) const {
  if (offset > size_ || size > size_ - offset) {
    throw std::out_of_range("read past the remote block");
  }
  SIZE_T done = 0;
  if (!ReadProcessMemory(process_.get(), static_cast<char*>(block_) + offset, data, size, &done) || done != size) {
    throwLastError("ReadProcessMemory");
  }
}

}  // namespace e2e
