#include "helpers/paths.h"

namespace helpers {

// A backslash never occurs inside a multi-byte UTF-8 character, so byte tests
// on "\" are character tests.

std::string FOLDERSOSLASH(std::string_view path) {
  std::string result(path);
  if (!path.ends_with('\\')) result += '\\';
  return result;
}

std::string EXTRACTFAJLNAME(std::string_view path) {
  const std::size_t slash = path.rfind('\\');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string folderSearchPattern(std::string_view path) {
  if (path.empty()) return "*.*";
  std::string pattern(path);
  if (path.ends_with('\\') || path.ends_with(':')) pattern += "*.*";
  return pattern;
}

}  // namespace helpers
