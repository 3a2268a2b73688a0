// Automation objects reached late, by member name, over IDispatch: what the
// system's CREATEOBJECT gives (the shell object "WScript.Shell", say).
// Windows build only.
#pragma once

#include <string_view>
#include <vector>

#include "runtime/value.h"

namespace kit {

// A new object of the class registered under `progId`, as a value of kind
// Object; OLE starts first if it has not. A name that no class carries, or an
// object that cannot be made, raises the runtime error "Object error" of
// CREATEOBJECT.
rt::Value CREATEOBJECT(std::string_view progId);

// Calls `member` of `object` with `args`, as a method or, when the object
// offers it so, as a property read with arguments (SpecialFolders("Desktop")).
// Texts, numbers, logicals, objects and absent values (an argument left out)
// cross; the result comes back as text, number, logical, object or absent.
// An object that is not one of these, an unknown member, a failed call or a
// result that no value can hold raises "Object error" naming the member; an
// argument that cannot cross raises the argument error naming it.
rt::Value callMethod(const rt::Value& object, std::string_view member, const std::vector<rt::Value>& args = {});

// Reads the property `member`; fails as callMethod does.
rt::Value getProperty(const rt::Value& object, std::string_view member);

// Assigns `value` to the property `member`; fails as callMethod does.
void setProperty(const rt::Value& object, std::string_view member, const rt::Value& value);

}  // namespace kit
