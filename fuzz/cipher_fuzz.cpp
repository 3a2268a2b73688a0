// The block cipher on arbitrary data and keys: the one-pass forms, plain and
// under a prepared key, give the bytes of the three steps run one by one;
// deciphering undoes enciphering and the other way round, and a key acts as
// its first 256 bytes; the text and
// value forms give the bytes of the buffer form, and the settings encoding
// (byte shift by the key number, then the cipher under the fixed key) is
// undone under its key number. Input: two bytes of key length (taken modulo
// 301), the key, then the data.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <string>
#include <string_view>

#include "runtime/value.h"
#include "settings/block_cipher.h"
#include "settings/zencoding.h"

namespace {

void check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
  if (size < 2) return 0;
  const int lead = input[0] | (input[1] << 8);
  std::size_t keyLength = static_cast<std::size_t>(lead % 301);
  const int keyNumber = lead / 301 % 17;  // for the settings encoding: 0 and the table's 1 to 16
  input += 2;
  size -= 2;
  if (keyLength > size) keyLength = size;
  // Separate exact-size copies, so the sanitizer sees any read past either.
  const std::vector<std::uint8_t> key(input, input + keyLength);
  const std::vector<std::uint8_t> data(input + keyLength, input + size);
  const auto n = static_cast<std::uint32_t>(data.size());
  const auto kl = static_cast<std::uint32_t>(key.size());

  const std::string_view dataText(reinterpret_cast<const char*>(data.data()), data.size());
  const std::string_view keyText(reinterpret_cast<const char*>(key.data()), key.size());
  std::vector<std::uint8_t> once(n), back(n);

  const std::uint32_t capped = kl < settings::kMaxCipherKey ? kl : settings::kMaxCipherKey;
  settings::PreparedKey prepared(keyText);
  std::vector<std::uint8_t> steps(n);
  settings::nxs_scramble(data.data(), n, key.data(), capped, steps.data());
  settings::nxs_xorcode(steps.data(), n, key.data(), capped);
  settings::nxs_xorcyclic(steps.data(), n, key.data(), capped);
  settings::nxs_crypt(data.data(), n, key.data(), kl, once.data());
  check(once == steps);
  settings::nxs_crypt(data.data(), n, prepared, once.data());
  check(once == steps);
  steps = data;
  settings::nxs_xorcyclic(steps.data(), n, key.data(), capped);
  settings::nxs_xordecode(steps.data(), n, key.data(), capped);
  settings::nxs_unscramble(steps.data(), n, key.data(), capped);
  settings::nxs_decrypt(data.data(), n, key.data(), kl, once.data());
  check(once == steps);
  settings::nxs_decrypt(data.data(), n, prepared, once.data());
  check(once == steps);

  settings::nxs_crypt(data.data(), n, key.data(), kl, once.data());
  settings::nxs_decrypt(once.data(), n, key.data(), kl, back.data());
  check(back == data);

  settings::nxs_decrypt(data.data(), n, key.data(), kl, once.data());
  settings::nxs_crypt(once.data(), n, key.data(), kl, back.data());
  check(back == data);

  if (kl > settings::kMaxCipherKey) {
    settings::nxs_crypt(data.data(), n, key.data(), kl, once.data());
    settings::nxs_crypt(data.data(), n, key.data(), settings::kMaxCipherKey, back.data());
    check(back == once);
  }

  settings::nxs_crypt(data.data(), n, key.data(), kl, once.data());
  const std::string enciphered = settings::nxs_crypt(dataText, keyText);
  check(enciphered == std::string(once.begin(), once.end()));
  check(settings::nxs_decrypt(enciphered, keyText) == dataText);

  const rt::Value value = settings::nxs_crypt(rt::Value::text(std::string(dataText)), rt::Value::text(std::string(keyText)));
  check(value.isText() && value.text() == enciphered);
  check(settings::nxs_decrypt(value, rt::Value::text(std::string(keyText))).text() == dataText);
  // A key that is absent or not text counts as the empty key, data likewise.
  check(settings::nxs_crypt(rt::Value::text(std::string(dataText)), rt::Value()).text() ==
        settings::nxs_crypt(dataText, ""));
  check(settings::nxs_crypt(rt::Value::integer(kl), rt::Value::text(std::string(keyText))).text().empty());

  const std::string encoded = settings::MYZCRYPT(dataText, keyNumber);
  check(encoded.size() == n);
  check(settings::MYZUNCRYPT(encoded, keyNumber) == dataText);
  return 0;
}
