/*
 * Tests how rt::protectedCall turns a failure inside its body into an rt::RuntimeError. Any C++
 * exception, standard or not, becomes a BASE internal error that the handler is asked about once.
 * A raised error records the routines running at the raise. Scopes left by unwinding lose their
 * privates. The fixture releases all variables before and after each test, so one case's variables
 * and routines cannot reach the next.
 */
#include "runtime/errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "runtime/memvars.h"
#include "tests/support/print_value.h"

namespace {

class ErrorsTest : public testing::Test {
 protected:
  void SetUp() override { rt::releaseAll(); }
  void TearDown() override { rt::releaseAll(); }
};

TEST_F(ErrorsTest, EveryExceptionOutOfTheBodyReachesTheHandlerAsAnInternalError) {
  const struct {
    const char* name;
    std::function<void()> thrower;
    const char* description;
  } kCases[] = {
      {"out of memory", [] { throw std::bad_alloc(); },
       "Unexpected C++ exception std::bad_alloc: std::bad_alloc"},
      {"system error", [] { throw std::system_error(5, std::generic_category(), "CreateFile"); },
       "Unexpected C++ exception std::system_error (generic 5): CreateFile: "},
      {"runtime error", [] { throw std::runtime_error("disk <gone>"); },
       "Unexpected C++ exception std::runtime_error: disk <gone>"},
      {"out of range", [] { (void)std::vector<int>().at(3); }, "Unexpected C++ exception std::out_of_range: "},
      {"not a standard exception", [] { throw 42; },
       "Unexpected C++ exception of a kind outside the standard library"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<rt::RuntimeError> asked;
    rt::Scope outer("MAIN");
    // The handler records the error and throws rt::Unwind instead of answering. protectedCall must
    // then return that same error, and asked must hold exactly one entry for each case.
    auto error = rt::protectedCall(
        [&](const rt::RuntimeError& e) -> rt::Answer {
          asked.push_back(e);
          throw rt::Unwind(e);
        },
        [&] {
          // The inner scope and its private exist only while the body runs; the checks after the
          // call show that the exception unwound both.
          rt::Scope inner("FOLDERZACOPY");
          rt::declarePrivate("INNER", rt::Value::integer(1));
          c.thrower();
        });
    ASSERT_TRUE(error.has_value());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(error->subsystem, "BASE");
    EXPECT_EQ(error->genCode, rt::GenCode::Internal);
    // Only the prefix is compared, because the text after it comes from the exception's own
    // message (system_error's category text, vector::at's report), which the standard library
    // words differently per implementation.
    EXPECT_EQ(error->description.substr(0, std::string(c.description).size()), c.description);
    EXPECT_FALSE(error->canRetry);
    EXPECT_FALSE(error->canDefault);
    // The routine list is taken at the throw, outermost first: MAIN, then the routine still open
    // inside the body.
    EXPECT_EQ(asked[0].routines, (std::vector<std::string>{"MAIN", "FOLDERZACOPY"}));
    EXPECT_EQ(asked[0].description, error->description);
    EXPECT_EQ(rt::findVisible("INNER"), nullptr);
    EXPECT_EQ(rt::runningRoutines(), std::vector<std::string>{"MAIN"});
  }
}

TEST_F(ErrorsTest, WithoutAHandlerTheInternalErrorIsReturned) {
  // With a null handler nobody is asked and the error comes back directly; no Scope is open, so
  // its routine list is empty.
  auto error = rt::protectedCall(nullptr, [] { throw std::runtime_error("late"); });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->genCode, rt::GenCode::Internal);
  EXPECT_TRUE(error->routines.empty());
}

TEST_F(ErrorsTest, ARaisedErrorCarriesTheRoutinesRunningAtTheRaise) {
  rt::Scope outer("MAIN");
  auto error = rt::protectedCall(nullptr, [] {
    rt::Scope inner("POTVRDI");
    rt::raiseArgumentError("ALLTRIM", {rt::Value::integer(5)});
  });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->description, "Argument error");
  EXPECT_EQ(error->routines, (std::vector<std::string>{"MAIN", "POTVRDI"}));
}

// A Scope destroyed by an exception that C++ code then catches leaves its routine recorded as
// unwound; the next Scope that returns normally must clear that record.
TEST_F(ErrorsTest, RoutinesUnwoundByACaughtExceptionAreForgottenWhenARoutineReturns) {
  try {
    rt::Scope routine("FIRST");
    throw std::runtime_error("caught inside");
  } catch (const std::runtime_error&) {
  }
  { rt::Scope returns("SECOND"); }
  EXPECT_TRUE(rt::takeUnwoundRoutines().empty());
}

TEST_F(ErrorsTest, MakeErrorGivesTheGeneralCodesDescription) {
  // The description comes from the general code alone; the sub code and operation are stored as
  // given.
  const rt::RuntimeError e = rt::makeError(rt::GenCode::Create, 2006, "__MVSAVE");
  EXPECT_EQ(e.subsystem, "BASE");
  EXPECT_EQ(e.description, "Create error");
  EXPECT_EQ(e.subCode, 2006);
  EXPECT_EQ(e.operation, "__MVSAVE");
}

}  // namespace
