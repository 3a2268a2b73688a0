// The program's entry: the kit starts, then MAIN gets the command line's
// first argument, the country code.
#include <windows.h>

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
