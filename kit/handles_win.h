// Owners of Windows handles and COM pointers: each closes or releases what it
// holds when it goes, so no handle of the kit leaks on any path.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
#include <shlobj.h>

#include <utility>

namespace kit {

// Traits give the handle type, its empty value and how it is closed.
template <typename Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {}
  ~UniqueHandle() { reset(); }
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;

  Handle get() const { return handle_; }
  explicit operator bool() const { return handle_ != Traits::empty(); }
  Handle release() { return std::exchange(handle_, Traits::empty()); }
  void reset(Handle handle = Traits::empty()) {
    if (*this) Traits::close(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_ = Traits::empty();
};

struct WindowTraits {
  using Handle = HWND;
  static HWND empty() { return nullptr; }
  static void close(HWND h) { DestroyWindow(h); }
};
struct GdiObjectTraits {  // fonts and bitmaps
  using Handle = HGDIOBJ;
  static HGDIOBJ empty() { return nullptr; }
  static void close(HGDIOBJ h) { DeleteObject(h); }
};
struct ImageListTraits {
  using Handle = HIMAGELIST;
  static HIMAGELIST empty() { return nullptr; }
  static void close(HIMAGELIST h) { ImageList_Destroy(h); }
};
struct FileTraits {
  using Handle = HANDLE;
  static HANDLE empty() { return INVALID_HANDLE_VALUE; }
  static void close(HANDLE h) { CloseHandle(h); }
};
struct ItemIdListTraits {  // shell item lists, allocated by the shell's task allocator
  using Handle = PIDLIST_ABSOLUTE;
  static PIDLIST_ABSOLUTE empty() { return nullptr; }
  static void close(PIDLIST_ABSOLUTE h) { CoTaskMemFree(h); }
};

using UniqueWindow = UniqueHandle<WindowTraits>;
using UniqueGdiObject = UniqueHandle<GdiObjectTraits>;
using UniqueImageList = UniqueHandle<ImageListTraits>;
using UniqueFile = UniqueHandle<FileTraits>;
using UniqueItemIdList = UniqueHandle<ItemIdListTraits>;

// A COM interface pointer that holds one reference.
template <typename T>
class ComPtr {
 public:
  ComPtr() = default;
  ~ComPtr() { reset(); }
  ComPtr(ComPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  ComPtr& operator=(ComPtr&& other) noexcept {
    if (this != &other) {
      reset();
      p_ = std::exchange(other.p_, nullptr);
    }
    return *this;
  }
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  // For a call that hands out a new reference; releases the old one first.
  T** put() {
    reset();
    return &p_;
  }
  void reset() {
    if (p_) std::exchange(p_, nullptr)->Release();
  }

 private:
  T* p_ = nullptr;
};

}  // namespace kit
