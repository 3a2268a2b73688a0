// Owners of the kit's Windows handles: each closes or releases what it holds
// when it goes, so no handle leaks on any path. COM pointers, BSTRs and
// VARIANTs have their owners in runtime/winhandle.h.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
#include <shlobj.h>

#include "runtime/winhandle.h"

namespace kit {

struct WindowTraits {
  static HWND invalid() { return nullptr; }
  static void close(HWND h) { DestroyWindow(h); }
};
struct GdiObjectTraits {  // fonts and bitmaps
  static HGDIOBJ invalid() { return nullptr; }
  static void close(HGDIOBJ h) { DeleteObject(h); }
};
struct ScreenDcTraits {  // GetDC(nullptr)
  static HDC invalid() { return nullptr; }
  static void close(HDC h) { ReleaseDC(nullptr, h); }
};
struct IconTraits {  // icons made by LoadImage without LR_SHARED, or by CreateIconIndirect
  static HICON invalid() { return nullptr; }
  static void close(HICON h) { DestroyIcon(h); }
};
struct ImageListTraits {
  static HIMAGELIST invalid() { return nullptr; }
  static void close(HIMAGELIST h) { ImageList_Destroy(h); }
};
struct ItemIdListTraits {  // shell item lists, allocated by the shell's task allocator
  static PIDLIST_ABSOLUTE invalid() { return nullptr; }
  static void close(PIDLIST_ABSOLUTE h) { CoTaskMemFree(h); }
};

using UniqueWindow = rt::UniqueWinHandle<WindowTraits, HWND>;
using UniqueGdiObject = rt::UniqueWinHandle<GdiObjectTraits, HGDIOBJ>;
using UniqueScreenDc = rt::UniqueWinHandle<ScreenDcTraits, HDC>;
using UniqueIcon = rt::UniqueWinHandle<IconTraits, HICON>;
using UniqueImageList = rt::UniqueWinHandle<ImageListTraits, HIMAGELIST>;
using UniqueItemIdList = rt::UniqueWinHandle<ItemIdListTraits, PIDLIST_ABSOLUTE>;

}  // namespace kit
