// A kit Session for each suite of window tests, the windows destroyed after
// each test, and runtime errors caught as values.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kit/session.h"
#include "kit/window.h"
#include "runtime/errors.h"
#include "runtime/memvars.h"
#include "runtime/wintext.h"

namespace kit {

// EXPECT_PRED_FORMAT2(SameValue, actual, expected): same kind, exactly equal.
inline ::testing::AssertionResult SameValue(const char* actualText, const char* expectedText, const rt::Value& actual,
                                            const rt::Value& expected) {
  if (actual.kind() == expected.kind() && rt::exactlyEqual(actual, expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actualText << " is " << rt::describe(actual) << ", not " << expectedText
                                       << " = " << rt::describe(expected);
}

class KitTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { session_ = std::make_unique<Session>(); }
  static void TearDownTestSuite() { session_.reset(); }
  void SetUp() override { rt::assign(kDefaultIconVariable, rt::Value::text("myIcon")); }
  void TearDown() override { destroyAllWindows(); }

  // The error that `body` raised, or nullopt when it ran to its end.
  static std::optional<rt::RuntimeError> errorOf(const std::function<void()>& body) {
    return rt::protectedCall([](const rt::RuntimeError& e) -> rt::Answer { throw rt::Unwind(e); }, body);
  }

  static HWND windowTitled(const std::string& title) {
    return FindWindowW(rt::toWide(kWindowClassName).c_str(), rt::toWide(title).c_str());
  }

 private:
  static inline std::unique_ptr<Session> session_;
};

}  // namespace kit
