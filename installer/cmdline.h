// The installer's command line: the arguments the runtime passes to MAIN.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace installer {

// Splits a whole command line (program name first) into MAIN's arguments.
// Blanks, tabs, CRs and LFs separate; double quotes switch quoting on and off
// and are dropped, so "" alone is an empty argument; there are no backslash
// escapes. The program name and every argument that begins with "//" (a
// runtime switch) are not passed.
std::vector<std::string> commandLineArguments(std::string_view commandLine);

}  // namespace installer
