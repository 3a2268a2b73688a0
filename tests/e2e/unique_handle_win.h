// Ownership of a Windows kernel handle (process, thread, file): closed once,
// when its owner goes.
#pragma once

#include <windows.h>

#include <utility>

namespace e2e {

// Move-only owner. INVALID_HANDLE_VALUE becomes null, so operator bool reports failure both for
// calls that fail with it (CreateFileW) and for calls that fail with null (OpenProcess).
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(HANDLE handle) : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  // Without the self-move check, reset would close the very handle about to be kept.
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  ~UniqueHandle() { reset(); }

  [[nodiscard]] HANDLE get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

 private:
  // Setting handle_ to null after closing means a later destructor or move does not close it
  // twice.
  void reset() {
    if (handle_ != nullptr) {
      CloseHandle(handle_);
      handle_ = nullptr;
    }
  }

  HANDLE handle_ = nullptr;
};

}  // namespace e2e
