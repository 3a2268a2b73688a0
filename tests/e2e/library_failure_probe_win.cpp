// A kit program that makes the standard library fail in the way its first
// argument names, with the library's throw helpers that setup.exe links:
//   library_failure_probe at | length | function
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "installer/cmdline.h"
#include "kit/session.h"
#include "runtime/wintext.h"

namespace {

// Out of the optimiser's sight, so the failing calls stay calls.
volatile std::size_t index = 7;

void fail(const std::string& how) {
  if (how == "at") {
    const std::vector<int> list(3);
    (void)list.at(index);
  } else if (how == "length") {
    std::string text;
    text.reserve(text.max_size() + index);
  } else if (how == "function") {
    const std::function<void()> empty;
    empty();
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  kit::runProgram([] {
    const std::vector<std::string> arguments = installer::commandLineArguments(rt::fromWide(GetCommandLineW()));
    fail(arguments.empty() ? "" : arguments.front());
  });
}
