/*
 * Names the settings variables and reads or fills the key-number table ZKEY.
 */
#include "settings/zvars.h"

#include "runtime/errors.h"
#include "runtime/memvars.h"

namespace settings {

std::string settingName(int number) { return "zVar" + std::to_string(number); }

bool DODELIZKEY() {
  rt::List& zkey = rt::listOf(rt::get(kKeyTable), "DODELIZKEY");
  for (int n = kFirstSetting; n <= kLastSetting; ++n) zkey.push_back(rt::Value::integer(n));
  return true;
}

int keyNumber(int number) {
  const rt::Value& zkey = rt::get(kKeyTable);
  const rt::List& entries = rt::listOf(zkey, kKeyTable);
  // Entry 1 is the first list element: ZKEY {4, 1} gives keyNumber(1) = 4, and keyNumber(3) raises
  // the bound error with ZKEY and 3.
  if (number < 1 || static_cast<std::size_t>(number) > entries.size())
    rt::raiseBoundError({zkey, rt::Value::integer(number)});
  const rt::Value& entry = entries[static_cast<std::size_t>(number - 1)];
  return static_cast<int>(rt::numberOf(entry, kKeyTable));
}

}  // namespace settings
