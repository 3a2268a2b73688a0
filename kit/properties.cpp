/*
 * Maps property and method names to their enums, ignoring ASCII case, and trims the trailing
 * spaces of text box text.
 */
#include "kit/properties.h"

#include "runtime/asciicase.h"

namespace kit {

bool sameName(std::string_view a, std::string_view b) { return rt::equalIgnoringAsciiCase(a, b); }

std::optional<Property> propertyNamed(std::string_view name) {
  if (sameName(name, "height")) return Property::Height;
  if (sameName(name, "width")) return Property::Width;
  if (sameName(name, "value")) return Property::Value;
  return std::nullopt;
}

std::optional<Method> methodNamed(std::string_view name) {
  if (sameName(name, "release")) return Method::Release;
  return std::nullopt;
}

std::string withoutTrailingBlanks(std::string_view text) {
  // Only spaces count; for an empty or all-space text npos gives an empty result, and "ab  " gives
  // "ab".
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1));
}

}  // namespace kit
