// Push buttons with an image to the left of the caption, shown through the
// button's image list (common controls 6), so the caption stays.
#include "kit/button_win.h"
#include "kit/image_win.h"
#include "kit/window_win.h"

namespace kit {

namespace {

constexpr int kImageMargin = 4;  // pixels between the image and the button's edge

class MixedButton final : public PushButton {
 public:
  MixedButton(std::string name, HWND hwnd, Action action, UniqueImageList images)
      : PushButton(std::move(name), hwnd, std::move(action)), images_(std::move(images)) {}

 private:
  UniqueImageList images_;  // in use by the button until the window goes
};

// An image list holding the icon resource; empty when it cannot be made.
UniqueImageList imageListOf(std::string_view image) {
  const IconImage icon = loadIconResource(image);
  if (!icon.handle) return {};
  UniqueImageList images(ImageList_Create(icon.width, icon.height, ILC_COLOR32, 1, 0));
  if (!images || ImageList_AddIcon(images.get(), icon.handle.get()) < 0) return {};
  return images;
}

}  // namespace

void DEFINEMIXEDBUTTON(const MixedButtonArgs& args) {
  Window& window = windowForNewControl("_DEFINEMIXEDBUTTON", args.name);
  UniqueImageList images = imageListOf(args.image);
  if (!images) raiseResourceError("_DEFINEMIXEDBUTTON", args.image, "Image resource not found or not readable");

  const HWND hwnd = window.createControl("_DEFINEMIXEDBUTTON", args.name, WC_BUTTONW, kPushButtonStyle,
                                         args.place, args.caption);
  BUTTON_IMAGELIST list{};
  list.himl = images.get();
  list.margin = {kImageMargin, 0, 0, 0};
  list.uAlign = BUTTON_IMAGELIST_ALIGN_LEFT;
  if (!SendMessageW(hwnd, BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&list)))
    raiseCreateError("_DEFINEMIXEDBUTTON", args.name);
  window.add(std::make_unique<MixedButton>(args.name, hwnd, args.action, std::move(images)));
}

}  // namespace kit
