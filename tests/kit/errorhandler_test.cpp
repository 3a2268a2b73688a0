/*
 * Checks quietAnswer, which decides whether an error can be answered without asking. Only an Open
 * error with OS code 32 (sharing violation) and a default offered gets rt::Answer::Default.
 * Another OS code, no default, or a Create or Write error gives no answer. Retry is offered in
 * every case, so it never changes the result.
 */
#include "kit/errorhandler.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

TEST(QuietAnswer, DefaultsOnlyASharingViolationOnOpenThatOffersDefault) {
  const struct {
    const char* name;
    rt::GenCode genCode;
    int osCode;
    bool canDefault;
    std::optional<rt::Answer> answer;
  } kCases[] = {
      {"sharing violation on open, default offered", rt::GenCode::Open, 32, true, rt::Answer::Default},
      {"no default offered", rt::GenCode::Open, 32, false, std::nullopt},
      {"access denied", rt::GenCode::Open, 5, true, std::nullopt},
      {"no OS code", rt::GenCode::Open, 0, true, std::nullopt},
      {"create error", rt::GenCode::Create, 32, true, std::nullopt},
      {"write error", rt::GenCode::Write, 32, true, std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    rt::RuntimeError error;
    error.genCode = c.genCode;
    error.osCode = c.osCode;
    error.canDefault = c.canDefault;
    error.canRetry = true;
    EXPECT_EQ(quietAnswer(error), c.answer);
  }
}

}  // namespace
}  // namespace kit
