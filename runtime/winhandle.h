// Owners of Win32 handles, COM pointers, BSTRs and VARIANTs, so every one we
// hold is closed or released on every path. Windows build only.
#pragma once

#include <windows.h>
#include <oleauto.h>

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
  Handle operator->() const { return handle_; }  // for COM pointers
  explicit operator bool() const { return handle_ != Traits::invalid(); }
  void reset() {
    if (handle_ != Traits::invalid()) Traits::close(handle_);
    handle_ = Traits::invalid();
  }
  // For a call that hands out a new handle: closes the old one first.
  Handle* put() {
    reset();
    return &handle_;
  }
  // Gives the handle up without closing it.
  [[nodiscard]] Handle release() { return std::exchange(handle_, Traits::invalid()); }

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

template <typename Interface>
struct ComTraits {  // one reference to a COM interface
  static Interface* invalid() { return nullptr; }
  static void close(Interface* p) { p->Release(); }
};
struct BstrTraits {  // SysAllocString
  static BSTR invalid() { return nullptr; }
  static void close(BSTR b) { SysFreeString(b); }
};

using UniqueFile = UniqueWinHandle<FileHandleTraits>;
using UniqueHandle = UniqueWinHandle<KernelHandleTraits>;
using UniqueFind = UniqueWinHandle<FindHandleTraits>;
template <typename Interface>
using ComPtr = UniqueWinHandle<ComTraits<Interface>, Interface*>;
using UniqueBstr = UniqueWinHandle<BstrTraits, BSTR>;

// A VARIANT, cleared when it goes.
class UniqueVariant {
 public:
  UniqueVariant() { VariantInit(&value_); }
  ~UniqueVariant() { reset(); }
  UniqueVariant(const UniqueVariant&) = delete;
  UniqueVariant& operator=(const UniqueVariant&) = delete;

  const VARIANT& get() const { return value_; }
  VARIANT* addressOf() { return &value_; }  // to fill in place, in an argument array say
  // For a call that hands out a new VARIANT: clears the old one first.
  VARIANT* put() {
    reset();
    return &value_;
  }
  void reset() {
    VariantClear(&value_);
    VariantInit(&value_);
  }

 private:
  VARIANT value_;
};

}  // namespace rt
