#include "kit/errorhandler.h"

namespace kit {

std::optional<rt::Answer> quietAnswer(const rt::RuntimeError& error) {
  if (error.genCode == rt::GenCode::Open && error.osCode == kSharingViolation && error.canDefault)
    return rt::Answer::Default;
  return std::nullopt;
}

}  // namespace kit
