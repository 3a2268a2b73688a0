#include "settings/zvars.h"

#include "runtime/errors.h"
#include "runtime/memvars.h"

namespace settings {

std::string settingName(int number) { return "zVar" + std::to_string(number); }

bool DODELIZKEY() {
  const rt::Value& zkey = rt::get("ZKEY");
  if (!zkey.isList()) rt::raiseArgumentError("DODELIZKEY", {zkey});
  for (int n = kFirstSetting; n <= kLastSetting; ++n) zkey.elements().push_back(rt::Value::integer(n));
  return true;
}

int keyNumber(int number) {
  const rt::Value& zkey = rt::get("ZKEY");
  if (!zkey.isList()) rt::raiseArgumentError("ZKEY", {zkey});
  const rt::List& entries = zkey.elements();
  if (number < 1 || static_cast<std::size_t>(number) > entries.size())
    rt::raiseBoundError({zkey, rt::Value::integer(number)});
  const rt::Value& entry = entries[static_cast<std::size_t>(number - 1)];
  if (!entry.isNumber()) rt::raiseArgumentError("ZKEY", {entry});
  return static_cast<int>(entry.numberValue());
}

}  // namespace settings
