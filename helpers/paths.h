// Path helpers of the shared routines: a folder path with its backslash, the
// file-name part of a path, and the search pattern of the folder test.
#pragma once

#include <string>
#include <string_view>

namespace helpers {

// The path with a backslash at its end ("" gives "\").
std::string FOLDERSOSLASH(std::string_view path);

// What follows the last backslash, or the whole path when it holds none; only
// "\" separates ("/" and ":" do not).
std::string EXTRACTFAJLNAME(std::string_view path);

// The directory-search pattern the folder test uses: "*.*" for "", the path
// followed by "*.*" when it ends in "\" or ":", else the path unchanged.
std::string folderSearchPattern(std::string_view path);

}  // namespace helpers
