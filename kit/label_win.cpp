// Labels: STATIC controls with plain left-aligned text.
#include "kit/controls.h"
#include "kit/window_win.h"

namespace kit {

void DEFINELABEL(const LabelArgs& args) {
  Window& window = windowForNewControl("_DEFINELABEL", args.name);
  const HWND hwnd = window.createControl("_DEFINELABEL", args.name, WC_STATICW, SS_LEFT, args.place, args.caption);
  window.add(std::make_unique<Control>(args.name, hwnd));
}

}  // namespace kit
