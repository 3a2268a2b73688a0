// The block cipher on arbitrary data and keys: deciphering undoes enciphering
// and the other way round, and a key acts as its first 256 bytes. Input: two
// bytes of key length (taken modulo 301), the key, then the data.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "settings/block_cipher.h"

namespace {

void check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
  if (size < 2) return 0;
  std::size_t keyLength = (input[0] | (input[1] << 8)) % 301;
  input += 2;
  size -= 2;
  if (keyLength > size) keyLength = size;
  // Separate exact-size copies, so the sanitizer sees any read past either.
  const std::vector<std::uint8_t> key(input, input + keyLength);
  const std::vector<std::uint8_t> data(input + keyLength, input + size);
  const auto n = static_cast<std::uint32_t>(data.size());
  const auto kl = static_cast<std::uint32_t>(key.size());

  std::vector<std::uint8_t> once(n), back(n);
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
  return 0;
}
