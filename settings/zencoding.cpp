/*
 * Encodes settings text by adding a per-variable shift of 0 to 2 to each byte and then running
 * nxs_crypt under one key prepared on first use; decoding runs nxs_decrypt and then takes the
 * shift back off. CRYPTZVAR and DECRYPTZVAR apply these in place to the zVar variables, looking up
 * ZKEY only for variables that hold text.
 */
#include "settings/zencoding.h"

#include <cstdint>

#include "runtime/memvars.h"
#include "settings/block_cipher.h"
#include "settings/cipher_key.h"
#include "settings/zvars.h"

namespace settings {

namespace {

// The fixed key, prepared once for the whole run.
PreparedKey& fixedKey() {
  static PreparedKey key(cipherKey());
  return key;
}

// Always 0, 1 or 2, even for a negative key number: -4 gives ((-1) + 3) % 3 = 2.
int shiftOf(int keyNumber) { return ((keyNumber % 3) + 3) % 3; }

std::string shifted(std::string_view text, int by) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(static_cast<std::uint8_t>(c) + by);
  return out;
}

using Transform = std::string (*)(std::string_view, int);

// Gives settings variable `number` its transformed value when it holds text.
void transformSetting(rt::Value& variable, int number, Transform transform) {
  if (!variable.isText()) return;
  const int key = keyNumber(number);
  variable = rt::Value::text(transform(variable.text(), key));
}

void transformAll(Transform transform) {
  for (int n = kFirstSetting; n <= kLastSetting; ++n)
    if (rt::Value* variable = rt::findVisible(settingName(n))) transformSetting(*variable, n, transform);
}

}  // namespace

std::string MYZCRYPT(std::string_view text, int keyNumber) {
  return nxs_crypt(shifted(text, shiftOf(keyNumber)), fixedKey());
}

std::string MYZUNCRYPT(std::string_view encoded, int keyNumber) {
  // Adding 256 - s wraps like subtracting s: key 5 gives s = 2, so byte 0x01 becomes 0x01 + 254 =
  // 0xFF; s = 0 adds 256, which leaves every byte as it was.
  return shifted(nxs_decrypt(encoded, fixedKey()), 256 - shiftOf(keyNumber));
}

bool CRYPTZVAR(std::optional<int> number) {
  if (!number) {
    transformAll(MYZCRYPT);
  } else {
    const std::string name = settingName(*number);
    rt::Value* variable = rt::findVisible(name);
    if (!variable) rt::raiseNoVariable(name);
    transformSetting(*variable, *number, MYZCRYPT);
  }
  return true;
}

bool DECRYPTZVAR() {
  transformAll(MYZUNCRYPT);
  return true;
}

}  // namespace settings
