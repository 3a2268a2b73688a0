#include <string>

#include "settings/mvfile.h"

namespace settings {

std::string completeFileName(std::string_view name) {
  const std::size_t separator = name.find_last_of("\\/:");
  const std::string_view last = separator == std::string_view::npos ? name : name.substr(separator + 1);
  // A dot in the first place starts a name, not an extension.
  const bool hasExtension = last.size() > 1 && last.find('.', 1) != std::string_view::npos;
  std::string completed(name);
  if (!hasExtension) completed += ".mem";
  return completed;
}

}  // namespace settings
