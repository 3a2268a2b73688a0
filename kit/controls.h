// The controls of the kit, each defined in the window whose definition is
// open (kit/window.h), from a plain struct of arguments. Every control uses the
// kit's font, Arial 9. A "&" in a button caption makes the letter after it the
// button's access key (Alt with the letter presses it). Windows build only.
//
// Each definition raises the argument error when no window definition is open
// or the window already has a control of the name, and a runtime error when
// the control cannot be created.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/window.h"

namespace kit {

// A button's action runs each time the button is pressed; an empty one does nothing.
using Action = std::function<void()>;

// Plain left-aligned text, wrapped onto further lines when the label is high
// enough; takes no focus.
struct LabelArgs {
  std::string name{};
  Placement place{};
  std::string caption{};
};
void DEFINELABEL(const LabelArgs& args);

struct ButtonArgs {
  std::string name{};
  Placement place{};
  std::string caption{};
  Action action{};
};
void DEFINEBUTTON(const ButtonArgs& args);

// A push button with an image to the left of its caption: an icon resource of
// one image in 32-bit colour with alpha. An image that is not among the
// resources, or cannot be loaded, raises a runtime error.
struct MixedButtonArgs {
  std::string name{};
  Placement place{};
  std::string caption{};
  std::string image{};
  Action action{};
};
void DEFINEMIXEDBUTTON(const MixedButtonArgs& args);

// One editable line that scrolls sideways while typing, without a length limit.
struct TextBoxArgs {
  std::string name{};
  Placement place{};
  std::string value{};
  std::string tooltip{};  // none when empty
};
void DEFINETEXTBOX(const TextBoxArgs& args);

// A drop-down list: the user picks one of the items, in the order given, and
// cannot type one; the open list is as wide as the box.
struct ComboArgs {
  std::string name{};
  Placement place{};
  std::vector<std::string> items{};
  int selected = 1;  // item number from 1; no selection when out of range
  std::string tooltip{};
};
void DEFINECOMBO(const ComboArgs& args);

// A check box that each click toggles.
struct CheckBoxArgs {
  std::string name{};
  Placement place{};
  std::string caption{};
  bool checked = false;
  std::string tooltip{};
};
void DEFINECHECKBOX(const CheckBoxArgs& args);

}  // namespace kit
