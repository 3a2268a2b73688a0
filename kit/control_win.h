// What the kit's windows know of a control; each control kind derives from it
// in its own file, where its Win32 messages stay.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "runtime/value.h"

namespace kit {

class Control {
 public:
  Control(std::string name, HWND hwnd) : name_(std::move(name)), hwnd_(hwnd) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  // Owned by the window: destroyed with it.
  HWND hwnd() const { return hwnd_; }

  // The "value" property; nullopt for a control without one.
  virtual std::optional<rt::Value> value() const { return std::nullopt; }
  // Sets the "value" property; false when the control has none of that kind.
  [[nodiscard]] virtual bool setValue(const rt::Value&) { return false; }
  // A notification (WM_COMMAND) from the control.
  virtual void command(WORD) {}
  // A notification (WM_NOTIFY) from the control.
  virtual void notify(const NMHDR&) {}
  // The window's size has changed.
  virtual void windowResized() {}

 private:
  std::string name_;
  HWND hwnd_;
};

}  // namespace kit
