// The program's entry: the kit starts, then MAIN gets the command line's
// first argument, the country code.
#include <windows.h>

#include <cstdlib>

#include "installer/cmdline.h"
#include "installer/setup.h"
#include "kit/session.h"
#include "runtime/wintext.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  kit::runProgram([] {
    const std::vector<std::string> arguments = installer::commandLineArguments(rt::fromWide(GetCommandLineW()));
    installer::MAIN(arguments.empty() ? rt::Value{} : rt::Value::text(arguments.front()));
  });
}

// A C++ exception that nothing catches ends the program without the default
// handler's message, whose name demangler would add some 45 KB to the program;
// runtime errors never get that far, they end in the kit's error report.
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
