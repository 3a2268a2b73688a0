// The kit's start: it initialises itself (UTF-8 as the active code page, the
// common controls, the default control font Arial 9, the kit variable
// _KIT_DEFAULTICONNAME; OLE only when first needed) and runs the program's
// entry under its error handler.
#pragma once

#include <functional>
#include <memory>

namespace kit {

// The kit, ready for the life of the object; one at a time. A failure to
// initialise is reported like a runtime error and ends the process.
class Session {
 public:
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

 private:
  struct Resources;
  std::unique_ptr<Resources> resources_;
};

// Starts a Session and calls `entry` through the one protected call of the
// runtime with the kit's error handler. Ends the process with exit code 0
// when `entry` returns; a runtime error ends it through the handler.
[[noreturn]] void runProgram(const std::function<void()>& entry);

}  // namespace kit
