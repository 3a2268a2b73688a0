// Push buttons with a PNG image to the left of the caption, shown through
// the button's image list (common controls 6), so the caption stays.
#include "kit/button_win.h"
#include "kit/image_win.h"
#include "kit/window_win.h"

#include "runtime/errors.h"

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

[[noreturn]] void raiseImageError(const MixedButtonArgs& args) {
  rt::RuntimeError e;
  e.subsystem = "KIT";
  e.genCode = rt::GenCode::Open;
  e.description = "Image resource not found or not readable";
  e.operation = "_DEFINEMIXEDBUTTON";
  e.fileName = args.image;
  e.args = {rt::Value::text(args.name)};
  rt::raiseFatal(std::move(e));
}

}  // namespace

void DEFINEMIXEDBUTTON(const MixedButtonArgs& args) {
  Window& window = windowForNewControl("_DEFINEMIXEDBUTTON", args.name);
  const Bitmap image = loadPngResource(args.image);
  if (!image.handle) raiseImageError(args);
  UniqueImageList images(ImageList_Create(image.width, image.height, ILC_COLOR32, 1, 0));
  if (!images || ImageList_Add(images.get(), static_cast<HBITMAP>(image.handle.get()), nullptr) < 0)
    raiseImageError(args);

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
