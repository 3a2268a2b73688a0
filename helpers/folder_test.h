// The folder test of the shared routines: does a path name something that
// exists and is neither hidden nor system? Windows build only.
#pragma once

#include <string_view>

namespace helpers {

// True when the directory search of the path (folders included; "", a drive
// or a path ending in "\" searches the folder's contents, where "." counts)
// finds at least one entry that is neither hidden nor system. Any failure of
// the search (no drive, no medium, no folder, no access, a bad pattern) gives
// false, never an error.
bool IMAFOLDER(std::string_view path);

}  // namespace helpers
