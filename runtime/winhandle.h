// Owners of Win32 handles, so every handle we open is closed on every path.
// Windows build only.
#pragma once

#include <windows.h>

#include <utility>

namespace rt {

// Holds one handle; Traits names the value that means none and how to close it.
// Handle is the handle's type (HWND, HFONT, ... for the kit's handles).
template <typename Traits, typename Handle = HANDLE>
class UniqueWinHandle {
 public:
  UniqueWinHandle() = default;
  explicit UniqueWinHandle(Handle handle) : handle_(handle) {}
  ~UniqueWinHandle() { reset(); }
  UniqueWinHandle(UniqueWinHandle&& other) noexcept : handle_(std::exchange(other.handle_, Traits::invalid())) {}
  UniqueWinHandle& operator=(UniqueWinHandle&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, Traits::invalid());
    }
    return *this;
  }
  UniqueWinHandle(const UniqueWinHandle&) = delete;
  UniqueWinHandle& operator=(const UniqueWinHandle&) = delete;

  Handle get() const { return handle_; }
  explicit operator bool() const { return handle_ != Traits::invalid(); }
  void reset() {
    if (handle_ != Traits::invalid()) Traits::close(handle_);
    handle_ = Traits::invalid();
  }

 private:
  Handle handle_ = Traits::invalid();
};

struct FileHandleTraits {  // CreateFileW: INVALID_HANDLE_VALUE on failure
  static HANDLE invalid() { return INVALID_HANDLE_VALUE; }
  static void close(HANDLE h) { CloseHandle(h); }
};
struct KernelHandleTraits {  // processes, threads, events: nullptr when none
  static HANDLE invalid() { return nullptr; }
  static void close(HANDLE h) { CloseHandle(h); }
};
struct FindHandleTraits {  // FindFirstFileW
  static HANDLE invalid() { return INVALID_HANDLE_VALUE; }
  static void close(HANDLE h) { FindClose(h); }
};

using UniqueFile = UniqueWinHandle<FileHandleTraits>;
using UniqueHandle = UniqueWinHandle<KernelHandleTraits>;
using UniqueFind = UniqueWinHandle<FindHandleTraits>;

}  // namespace rt
