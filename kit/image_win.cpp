#include "kit/image_win.h"

#include "runtime/wintext.h"

namespace kit {

IconImage loadIconResource(std::string_view name) {
  // Width and height 0 without LR_DEFAULTSIZE: the image in the resource's own size.
  UniqueIcon icon(static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), rt::toWide(name).c_str(), IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR)));
  ICONINFO info{};
  if (!icon || !GetIconInfo(icon.get(), &info)) return {};
  const UniqueGdiObject colour(info.hbmColor);
  const UniqueGdiObject mask(info.hbmMask);
  BITMAP bitmap{};
  if (!colour || GetObjectW(colour.get(), sizeof bitmap, &bitmap) != sizeof bitmap) return {};
  return {std::move(icon), bitmap.bmWidth, bitmap.bmHeight};
}

}  // namespace kit
