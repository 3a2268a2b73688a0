/*
 * Rewrites chosen settings in the settings file: inside a routine scope it restores the file named
 * by FAJLZ, decodes the settings variables, assigns the new values, encodes them again and saves
 * them. The save comes last, so a failure on the way stops before anything is written.
 */
#include "settings/zupdate.h"

#include <climits>

#include "runtime/errors.h"
#include "runtime/memvars.h"
#include "settings/mvfile.h"
#include "settings/zencoding.h"
#include "settings/zvars.h"

namespace settings {

namespace {

constexpr std::string_view kRoutine = "AZURIRAJZVAR";

// The k-th entry (from 1) of a list argument; a short list is the bound error.
const rt::Value& entry(const rt::Value& list, std::size_t k, const rt::Value& numbers, const rt::Value& values) {
  // Checked on each entry, so a values argument that is no list fails only once a numbers entry
  // needs its partner; an empty numbers list passes.
  if (!list.isList()) rt::raiseArgumentError(kRoutine, {numbers, values});
  if (k > list.elements().size()) rt::raiseBoundError({list, rt::Value::integer(static_cast<std::int64_t>(k))});
  return list.elements()[k - 1];
}

int settingNumber(const rt::Value& number, const rt::Value& numbers, const rt::Value& values) {
  // The negated range test also rejects NaN, whose comparisons are all false; the cast then
  // truncates toward zero, so 2.9 names zVar2.
  if (!number.isNumber() || !(number.numberValue() >= INT_MIN && number.numberValue() <= INT_MAX))
    rt::raiseArgumentError(kRoutine, {numbers, values});
  return static_cast<int>(number.numberValue());
}

}  // namespace

void AZURIRAJZVAR(const rt::Value& numbers, const rt::Value& values) {
  rt::Scope routine{std::string(kRoutine)};
  (void)MVRESTORE({rt::get(kSettingsFileVariable), rt::Value::logical(true)});
  // Decoding first puts the assigned values among plain texts, so CRYPTZVAR below encodes old and
  // new alike.
  DECRYPTZVAR();
  if (!numbers.isList()) rt::raiseArgumentError(kRoutine, {numbers, values});
  const std::size_t count = numbers.elements().size();
  for (std::size_t k = 1; k <= count; ++k) {
    const int number = settingNumber(entry(numbers, k, numbers, values), numbers, values);
    rt::assign(settingName(number), entry(values, k, numbers, values));
  }
  CRYPTZVAR();
  MVSAVE({rt::get(kSettingsFileVariable), rt::Value::text(std::string(kSettingsMask)), rt::Value::logical(true)});
}

}  // namespace settings
