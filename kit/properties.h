// The properties and methods that the kit's windows and controls answer to,
// found by name without regard to ASCII case, and the rules on their values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kit {

// True when the names are equal but for the case of ASCII letters. Window and
// control names are compared this way too.
bool sameName(std::string_view a, std::string_view b);

enum class Property { Height, Width, Value };
enum class Method { Release };

// nullopt for a name the kit does not know.
std::optional<Property> propertyNamed(std::string_view name);
std::optional<Method> methodNamed(std::string_view name);

// What a text box shows of a text given to it: the text without its trailing
// blanks (tabs, line feeds and leading blanks stay).
std::string withoutTrailingBlanks(std::string_view text);

}  // namespace kit
