/*
 * Hands out the build-time cipher key as a view of a generated character array.
 */
#include "settings/cipher_key.h"

#include "cipher_key_value.h"

namespace settings {

std::string_view cipherKey() {
  // The size less one drops the array's trailing NUL.
  return std::string_view(generated::kCipherKey, sizeof generated::kCipherKey - 1);
}

}  // namespace settings
