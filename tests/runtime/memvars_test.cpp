/*
 * Tests the memory-variable table behind declarePrivate, declarePublic, assign and get. Names
 * match without regard to case and are kept upper case. Each rt::Scope is a running routine whose
 * privates hide those of its callers and go when it ends, and publics outlive routines. firstName
 * and nextName walk the names in descending byte order, even while names are added. Each test
 * starts and ends with releaseAll, which keeps only a public GETLIST.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/errors.h"
#include "runtime/memvars.h"
#include "tests/support/print_value.h"

namespace {

using rt::Value;

// Every test starts and ends with an empty table.
class MemvarsTest : public testing::Test {
 protected:
  void SetUp() override { rt::releaseAll(); }
  void TearDown() override { rt::releaseAll(); }

  // Reads through rt::get, so a missing name raises the no-variable error instead of giving empty
  // text.
  static std::string textOf(std::string_view name) { return rt::get(name).text(); }

  // A PUBLIC GETLIST survives every release, so once one test has made it the
  // walks of later tests meet it too: they leave it out.
  static std::vector<std::string> walk() {
    std::vector<std::string> names;
    // nextName takes the last name seen rather than a position, so the walk resumes by name even
    // when the table changes between steps.
    for (auto name = rt::firstName(); name; name = rt::nextName(*name))
      if (*name != rt::kGetList) names.push_back(*name);
    return names;
  }
};

TEST_F(MemvarsTest, NamesAreFoundWithoutRegardToCaseAndKeptUpperCase) {
  rt::Scope routine("MAIN");
  rt::declarePrivate("zVar6", Value::text("MK"));
  EXPECT_EQ(textOf("ZVAR6"), "MK");
  EXPECT_EQ(textOf("zvar6"), "MK");
  EXPECT_EQ(walk(), std::vector<std::string>{"ZVAR6"});
  EXPECT_EQ(rt::upperName("a_z9Ћ"), "A_Z9Ћ");  // only ASCII letters change
}

TEST_F(MemvarsTest, CalleeSeesTheCallersPrivateAndItsOwnHidesIt) {
  rt::Scope caller("MAIN");
  rt::declarePrivate("CDRZAVA", Value::text("KS"));
  {
    rt::Scope callee("POTVRDI");
    EXPECT_EQ(textOf("CDRZAVA"), "KS");
    // The callee's private hides the caller's until the callee's scope ends, and then KS is
    // visible again.
    rt::declarePrivate("CDRZAVA", Value::text("MK"));
    EXPECT_EQ(textOf("CDRZAVA"), "MK");
    EXPECT_EQ(walk().size(), 1u);  // one name, one visible variable
  }
  EXPECT_EQ(textOf("CDRZAVA"), "KS");
}

TEST_F(MemvarsTest, AssignmentWithoutDeclarationCreatesAPrivateOfTheAssigningRoutine) {
  rt::Scope caller("MAIN");
  rt::declarePrivate("OUTER", Value::text("old"));
  {
    rt::Scope callee("VALIDFAJLNAME");
    rt::assign("outer", Value::text("new"));    // the caller's variable
    rt::assign("CHRZNAK", Value::text("x"));    // nobody has one: the callee's own
    EXPECT_EQ(textOf("CHRZNAK"), "x");
  }
  // assign changed the caller's existing variable, while the private it created for CHRZNAK went
  // with the callee's scope.
  EXPECT_EQ(textOf("OUTER"), "new");
  EXPECT_EQ(rt::findVisible("CHRZNAK"), nullptr);
}

TEST_F(MemvarsTest, ReadingAMissingVariableRaisesVariableDoesNotExist) {
  rt::Scope routine("MAIN");
  auto error = rt::protectedCall(nullptr, [] { (void)rt::get("cValueTxbFolder"); });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->genCode, rt::GenCode::NoVariable);
  EXPECT_EQ(error->description, "Variable does not exist");
  // The missing name is reported upper-cased as the operation, and the error offers neither retry
  // nor default.
  EXPECT_EQ(error->operation, "CVALUETXBFOLDER");
  EXPECT_FALSE(error->canRetry);
  EXPECT_FALSE(error->canDefault);
}

TEST_F(MemvarsTest, ReadingTextFromAVariableChecksItsKind) {
  rt::Scope routine("MAIN");
  rt::declarePrivate("CDRZAVA", Value::text("MK"));
  rt::declarePrivate("ICBVALUE", Value::integer(1));
  EXPECT_EQ(rt::getText("CDRZAVA"), "MK");
  const struct {
    const char* operation;
    const char* reported;
  } kCases[] = {{"", "ICBVALUE"}, {"POTVRDI", "POTVRDI"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.reported);
    auto error = rt::protectedCall(nullptr, [&] { (void)rt::getText("ICBVALUE", c.operation); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->genCode, rt::GenCode::Argument);
    EXPECT_EQ(error->operation, c.reported);
  }
  auto missing = rt::protectedCall(nullptr, [] { (void)rt::getText("CNONE"); });
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(missing->genCode, rt::GenCode::NoVariable);
}

TEST_F(MemvarsTest, PrivatesGoWhenAnErrorUnwindsTheirRoutine) {
  rt::Scope outer("MAIN");
  std::vector<std::string> runningAtError;
  auto error = rt::protectedCall(
      [&](const rt::RuntimeError&) -> rt::Answer {
        runningAtError = rt::runningRoutines();
        throw rt::Unwind(rt::RuntimeError{});
      },
      [] {
        rt::Scope inner("FOLDERZACOPY");
        rt::declarePrivate("INNER", Value::integer(1));
        (void)rt::get("MISSING");
      });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(runningAtError, (std::vector<std::string>{"MAIN", "FOLDERZACOPY"}));
  // Unwinding ended FOLDERZACOPY's scope, so its private is gone and only MAIN still runs.
  EXPECT_EQ(rt::findVisible("INNER"), nullptr);
  EXPECT_EQ(rt::runningRoutines(), std::vector<std::string>{"MAIN"});
}

TEST_F(MemvarsTest, DeclaredWithoutValueIsVisibleAndAbsent) {
  rt::Scope routine("MAIN");
  // A private declared without a value is found by findVisible, and get returns an absent value
  // instead of raising.
  rt::declarePrivate("zVar1");
  ASSERT_NE(rt::findVisible("ZVAR1"), nullptr);
  EXPECT_TRUE(rt::get("ZVAR1").isAbsent());
}

TEST_F(MemvarsTest, RedeclaringInTheSameRoutineReplacesTheValue) {
  rt::Scope routine("MAIN");
  rt::declarePrivate("A", Value::integer(1));
  rt::declarePrivate("A", Value::integer(2));
  {
    // Opening and closing a callee scope must not disturb the caller's replaced value, so A is
    // still 2.
    rt::Scope callee("SUB");
  }
  EXPECT_TRUE(rt::exactlyEqual(rt::get("A"), Value::integer(2)));
}

TEST_F(MemvarsTest, PublicsOutliveRoutinesAndPrivatesHideThem) {
  {
    rt::Scope routine("INIT");
    rt::declarePublic("SETTING", Value::text("public"));
    rt::declarePublic("SETTING", Value::text("ignored"));  // an existing PUBLIC keeps its value
  }
  EXPECT_EQ(textOf("SETTING"), "public");
  {
    rt::Scope routine("USER");
    // The private hides the public, and the assignment changes the private; once USER ends, the
    // public still reads "public".
    rt::declarePrivate("SETTING", Value::text("private"));
    EXPECT_EQ(textOf("SETTING"), "private");
    rt::assign("SETTING", Value::text("changed"));
  }
  EXPECT_EQ(textOf("SETTING"), "public");
}

TEST_F(MemvarsTest, ReleaseAllKeepsOnlyAPublicGetlist) {
  rt::declarePublic("GETLIST", Value::newList());
  rt::declarePublic("OTHER", Value::integer(1));
  rt::Scope routine("MAIN");
  rt::declarePrivate("MINE", Value::integer(2));
  rt::declarePrivate("GETLIST", Value::integer(3));  // a PRIVATE of that name goes
  // Runs inside an open Scope, yet every private and every public except GETLIST goes.
  rt::releaseAll();
  EXPECT_TRUE(walk().empty());
  EXPECT_TRUE(rt::get("GETLIST").isList());
  rt::declarePrivate("MINE", Value::integer(4));  // the routine can go on making variables
  EXPECT_TRUE(rt::exactlyEqual(rt::get("MINE"), Value::integer(4)));
}

TEST_F(MemvarsTest, WalkIsInDescendingByteOrderOfTheUpperCaseNames) {
  rt::Scope routine("MAIN");
  for (int n = 1; n <= 16; ++n) rt::declarePrivate("zVar" + std::to_string(n));
  rt::declarePrivate("ZKEY", Value::newList());
  rt::declarePrivate("ZVAR", Value::integer(0));
  rt::declarePrivate("AJAZICI1", Value::newList());
  // Byte order compares characters, not numbers. ZVAR9 comes before ZVAR16 because '9' is above
  // '1'. A name comes after the longer names it begins, so ZVAR10 precedes ZVAR1, and ZVAR1
  // precedes ZVAR.
  const std::vector<std::string> expected = {
      "ZVAR9",  "ZVAR8",  "ZVAR7",  "ZVAR6",  "ZVAR5",  "ZVAR4",  "ZVAR3", "ZVAR2", "ZVAR16", "ZVAR15",
      "ZVAR14", "ZVAR13", "ZVAR12", "ZVAR11", "ZVAR10", "ZVAR1", "ZVAR",  "ZKEY",  "AJAZICI1"};
  EXPECT_EQ(walk(), expected);
}

TEST_F(MemvarsTest, WalkFindsItsPlaceAgainWhenNamesComeAndGo) {
  rt::Scope routine("MAIN");
  for (const char* name : {"D", "B"}) rt::declarePrivate(name, Value::integer(1));
  std::vector<std::string> seen;
  // The walk descends from the current name, so names added while walking are met only if they
  // sort below it.
  for (auto name = rt::firstName(); name; name = rt::nextName(*name)) {
    if (*name == rt::kGetList) continue;
    seen.push_back(*name);
    if (*name == "D") {
      rt::declarePrivate("E", Value::integer(1));  // before the place: not visited
      rt::declarePrivate("C", Value::integer(1));  // after it: visited once
      rt::declarePrivate("A", Value::integer(1));
    }
    if (*name == "C") {
      rt::Scope callee("SUB");
      rt::declarePrivate("D", Value::integer(2));  // an existing name again: not repeated
    }
  }
  // E, above D, is never met; C and A, below it, are met once each; SUB's second D does not bring
  // D back.
  EXPECT_EQ(seen, (std::vector<std::string>{"D", "C", "B", "A"}));
}

}  // namespace
