/*
 * Tests the helpers that turn numeric codes into caption texts held in runtime private variables
 * and back again, the check-sign helpers, and VISOKONIVO. The Conversions fixture declares all ten
 * captions inside a PRODUCT scope. FewCaptions declares none, so a test can show which variables a
 * helper reads. errorOf runs a body under rt::protectedCall and gives the runtime error it raised,
 * if any.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "helpers/conversions.h"
#include "runtime/errors.h"
#include "runtime/memvars.h"
#include "tests/support/print_value.h"

namespace {

using rt::Value;

Value text(const char* s) { return Value::text(s); }

// Gives nullopt when body raises no runtime error.
std::optional<rt::RuntimeError> errorOf(const std::function<void()>& body) { return rt::protectedCall(nullptr, body); }

// Every caption variable, as the product declares them, with texts of its own.
class Conversions : public testing::Test {
 protected:
  // releaseAll clears variables left by earlier tests. The scope must exist before declarePrivate,
  // so the captions belong to it.
  void SetUp() override {
    rt::releaseAll();
    routine_.emplace("PRODUCT");
    for (const auto& [name, caption] : kCaptions) rt::declarePrivate(name, text(caption));
  }
  // The scope ends before releaseAll, the reverse of SetUp.
  void TearDown() override {
    routine_.reset();
    rt::releaseAll();
  }

  // Each caption text is distinct, so every text maps back to one code only.
  static constexpr std::pair<std::string_view, const char*> kCaptions[] = {
      {helpers::kCaptionIncoming, "Incoming"},         {helpers::kCaptionOutgoing, "Outgoing"},
      {helpers::kCaptionInternal, "Internal"},         {helpers::kCaptionFromCreation, "From creation"},
      {helpers::kCaptionFromClosing, "From closing"},  {helpers::kCaptionStorageFirst, "Kept twice"},
      {helpers::kCaptionStorageSecond, "Partly kept"}, {helpers::kCaptionStorageThird, "Kept for ever"},
      {helpers::kCaptionMale, "Male"},                 {helpers::kCaptionFemale, "Female"},
  };

 private:
  // Optional, so that it starts in SetUp after releaseAll and ends in TearDown.
  std::optional<rt::Scope> routine_;
};

// Only the named caption variables exist: the others are released first.
class FewCaptions : public testing::Test {
 protected:
  void SetUp() override { rt::releaseAll(); }
  void TearDown() override { rt::releaseAll(); }
  rt::Scope routine_{"PRODUCT"};
};

using CodeToCaption = Value (*)(const Value&);
using CaptionToCode = int (*)(const Value&);

// Only whole codes in range name a caption: 2.0 counts as 2. Codes 0, -1, 1.5, out-of-range codes
// and a left-out value give an empty text rather than an error.
TEST_F(Conversions, CodeToCaption) {
  const struct {
    const char* name;
    CodeToCaption routine;
    Value code;
    const char* expected;
  } kCases[] = {
      {"kind 1", helpers::INTTOCHVII, Value::integer(1), "Incoming"},
      {"kind 2", helpers::INTTOCHVII, Value::integer(2), "Outgoing"},
      {"kind 2.0 is 2", helpers::INTTOCHVII, Value::number(2.0, 10, 1), "Outgoing"},
      {"kind 3", helpers::INTTOCHVII, Value::integer(3), "Internal"},
      {"kind 4", helpers::INTTOCHVII, Value::integer(4), ""},
      {"kind 0", helpers::INTTOCHVII, Value::integer(0), ""},
      {"kind 1.5", helpers::INTTOCHVII, Value::number(1.5, 10, 1), ""},
      {"kind -1", helpers::INTTOCHVII, Value::integer(-1), ""},
      {"kind left out", helpers::INTTOCHVII, Value(), ""},
      {"deadline 1", helpers::INTTOROKOTSEPRESMETUVAOD, Value::integer(1), "From creation"},
      {"deadline 2", helpers::INTTOROKOTSEPRESMETUVAOD, Value::integer(2), "From closing"},
      {"deadline 3", helpers::INTTOROKOTSEPRESMETUVAOD, Value::integer(3), ""},
      {"storage 1", helpers::INTTONACINNACUVANJE, Value::integer(1), "Kept twice"},
      {"storage 2", helpers::INTTONACINNACUVANJE, Value::integer(2), "Partly kept"},
      {"storage 3", helpers::INTTONACINNACUVANJE, Value::integer(3), "Kept for ever"},
      {"storage left out", helpers::INTTONACINNACUVANJE, Value(), ""},
      {"gender 1", helpers::INTTOPOL, Value::integer(1), "Male"},
      {"gender 2", helpers::INTTOPOL, Value::integer(2), "Female"},
      {"gender 3", helpers::INTTOPOL, Value::integer(3), ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const Value caption = c.routine(c.code);
    ASSERT_TRUE(caption.isText());
    EXPECT_EQ(caption.text(), c.expected);
  }
}

// The caption comes back exactly as stored, without trimming, and is read at each call. The second
// assignment is seen at once.
TEST_F(Conversions, CodeToCaptionGivesTheVariableUnchangedAndAtTheCall) {
  rt::assign(helpers::kCaptionOutgoing, text("  Outgoing\t"));
  EXPECT_EQ(helpers::INTTOCHVII(Value::integer(2)).text(), "  Outgoing\t");
  rt::assign(helpers::kCaptionOutgoing, text("Dalëse"));
  EXPECT_EQ(helpers::INTTOCHVII(Value::integer(2)).text(), "Dalëse");
}

// Codes with no caption (5, or a left-out gender) read no variable, so they raise no error. Codes
// 1 and 3 fail with NoVariable while only the variable for code 2 exists, which shows that each
// code reads only its own variable.
TEST_F(FewCaptions, CodeToCaptionReadsOnlyTheVariableOfItsCode) {
  EXPECT_EQ(helpers::INTTOCHVII(Value::integer(5)).text(), "");
  EXPECT_EQ(helpers::INTTOPOL(Value()).text(), "");
  rt::declarePrivate(helpers::kCaptionOutgoing, text("Outgoing"));
  EXPECT_EQ(helpers::INTTOCHVII(Value::integer(2)).text(), "Outgoing");
  for (const int code : {1, 3}) {
    SCOPED_TRACE(code);
    const auto error = errorOf([code] { (void)helpers::INTTOCHVII(Value::integer(code)); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->genCode, rt::GenCode::NoVariable);
    EXPECT_EQ(error->description, "Variable does not exist");
  }
}

// A code that is not a number is an Argument error, even the text "1".
TEST_F(Conversions, CodeThatIsNotANumberIsAnArgumentError) {
  const struct {
    const char* name;
    CodeToCaption routine;
    Value code;
  } kCases[] = {
      {"text 1", helpers::INTTOCHVII, text("1")},
      {"true", helpers::INTTOROKOTSEPRESMETUVAOD, Value::logical(true)},
      {"date", helpers::INTTONACINNACUVANJE, Value::date(2451545)},
      {"list", helpers::INTTOPOL, Value::newList(1)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto error = errorOf([&] { (void)c.routine(c.code); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->genCode, rt::GenCode::Argument);
  }
}

// For the first three helpers the input is trimmed of leading blanks, tabs, LF and CR, and of
// trailing blanks only, so a trailing tab fails. POLTOINT compares without trimming. Matching is
// whole-text and case-sensitive, and no match gives 0.
TEST_F(Conversions, CaptionToCode) {
  const struct {
    const char* name;
    CaptionToCode routine;
    Value caption;
    int expected;
  } kCases[] = {
      {"kind 1", helpers::CHTOINTVII, text("Incoming"), 1},
      {"kind 2 with blanks around", helpers::CHTOINTVII, text("  Outgoing  "), 2},
      {"kind 2 after a tab", helpers::CHTOINTVII, text("\tOutgoing  "), 2},
      {"kind 2 after LF and CR", helpers::CHTOINTVII, text("\n\rOutgoing"), 2},
      {"kind 2 before a tab", helpers::CHTOINTVII, text("Outgoing\t"), 0},
      {"other letter case", helpers::CHTOINTVII, text("outgoing"), 0},
      {"a beginning of a caption", helpers::CHTOINTVII, text("Out"), 0},
      {"longer than a caption", helpers::CHTOINTVII, text("Outgoings"), 0},
      {"kind 3", helpers::CHTOINTVII, text("Internal"), 3},
      {"empty", helpers::CHTOINTVII, text(""), 0},
      {"deadline 2 and a blank", helpers::ROKOTSEPRESMETUVAODTOINT, text("From closing "), 2},
      {"deadline 1", helpers::ROKOTSEPRESMETUVAODTOINT, text(" From creation"), 1},
      {"deadline none", helpers::ROKOTSEPRESMETUVAODTOINT, text("Incoming"), 0},
      {"storage 3", helpers::NACINNACUVANJETOINT, text("Kept for ever "), 3},
      {"storage 1", helpers::NACINNACUVANJETOINT, text("Kept twice"), 1},
      {"gender 2", helpers::POLTOINT, text("Female"), 2},
      {"gender 2 and a blank", helpers::POLTOINT, text("Female "), 0},
      {"gender 1 after a blank", helpers::POLTOINT, text(" Male"), 0},
      {"gender left out", helpers::POLTOINT, Value(), 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.routine(c.caption), c.expected);
  }
}

// Codes are tried from the lowest, and the first equal caption wins. With code 1's caption "
// Incoming", the input " Incoming" trims to "Incoming" and matches code 3's text instead. An empty
// caption matches any input that trims to nothing, and a caption with no value is simply unequal.
TEST_F(Conversions, CaptionsAreComparedAsTheyStand) {
  rt::assign(helpers::kCaptionInternal, text("Incoming"));  // the lower code wins
  EXPECT_EQ(helpers::CHTOINTVII(text("Incoming")), 1);
  rt::assign(helpers::kCaptionIncoming, text(" Incoming"));  // a caption with a leading blank never matches
  EXPECT_EQ(helpers::CHTOINTVII(text(" Incoming")), 3);
  rt::assign(helpers::kCaptionOutgoing, text(""));  // matches what trims to nothing
  EXPECT_EQ(helpers::CHTOINTVII(text(" \t ")), 2);
  EXPECT_EQ(helpers::CHTOINTVII(text("")), 2);
  rt::assign(helpers::kCaptionFromCreation, Value());  // declared without a value: merely unequal
  EXPECT_EQ(helpers::ROKOTSEPRESMETUVAODTOINT(text("From closing")), 2);
}

// The variables are read in code order until one is equal. "Incoming" stops at code 1, while
// "Outgoing" reaches the undeclared code-2 variable and fails; the operation is named
// "COPTIZLEZEN".
TEST_F(FewCaptions, CaptionToCodeReadsTheVariablesUpToTheFirstEqualOne) {
  rt::declarePrivate(helpers::kCaptionIncoming, text("Incoming"));
  EXPECT_EQ(helpers::CHTOINTVII(text("Incoming")), 1);
  const auto error = errorOf([] { (void)helpers::CHTOINTVII(text("Outgoing")); });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->genCode, rt::GenCode::NoVariable);
  EXPECT_EQ(error->operation, "COPTIZLEZEN");
}

// The three trimming helpers fail inside ALLTRIM when the caption is left out or not a text.
// POLTOINT trims nothing, so it fails in the "==" comparison.
TEST_F(Conversions, CaptionErrors) {
  const struct {
    const char* name;
    CaptionToCode routine;
    Value caption;
    const char* operation;
  } kCases[] = {
      {"kind left out", helpers::CHTOINTVII, Value(), "ALLTRIM"},
      {"kind as a number", helpers::CHTOINTVII, Value::integer(1), "ALLTRIM"},
      {"deadline as a logical", helpers::ROKOTSEPRESMETUVAODTOINT, Value::logical(true), "ALLTRIM"},
      {"storage left out", helpers::NACINNACUVANJETOINT, Value(), "ALLTRIM"},
      {"gender as a number", helpers::POLTOINT, Value::integer(2), "=="},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto error = errorOf([&] { (void)c.routine(c.caption); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->genCode, rt::GenCode::Argument);
    EXPECT_EQ(error->operation, c.operation);
  }
}

// A number in a caption variable fails only when it is reached. "Incoming" matches at code 1
// first, while "Internal" passes code 2 and fails there.
TEST_F(Conversions, CaptionVariableHoldingANumberIsAnArgumentErrorWhenReached) {
  rt::assign(helpers::kCaptionOutgoing, Value::integer(2));
  EXPECT_EQ(helpers::CHTOINTVII(text("Incoming")), 1);
  const auto error = errorOf([] { (void)helpers::CHTOINTVII(text("Internal")); });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->genCode, rt::GenCode::Argument);
}

// CHKINTTOCH gives " " for 0 and "v" for 1 (1.0 as well), and an empty text for any other number
// or a left-out value. CHKCHTOBOOL is true only for exactly "v". CHKBOOLTOINT gives 1 for true and
// 0 for false or a left-out value.
TEST(CheckValues, ThreeForms) {
  EXPECT_EQ(helpers::CHKINTTOCH(Value::integer(0)), " ");
  EXPECT_EQ(helpers::CHKINTTOCH(Value::integer(1)), "v");
  EXPECT_EQ(helpers::CHKINTTOCH(Value::number(1.0, 10, 1)), "v");
  EXPECT_EQ(helpers::CHKINTTOCH(Value::integer(2)), "");
  EXPECT_EQ(helpers::CHKINTTOCH(Value()), "");

  const struct {
    const char* name;
    Value sign;
    bool expected;
  } kSigns[] = {
      {"v", text("v"), true},     {"blank", text(" "), false}, {"empty", text(""), false},
      {"V", text("V"), false},    {"v and a blank", text("v "), false},
      {"x", text("x"), false},    {"left out", Value(), false},
  };
  for (const auto& c : kSigns) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(helpers::CHKCHTOBOOL(c.sign), c.expected);
  }

  EXPECT_EQ(helpers::CHKBOOLTOINT(Value::logical(true)), 1);
  EXPECT_EQ(helpers::CHKBOOLTOINT(Value::logical(false)), 0);
  EXPECT_EQ(helpers::CHKBOOLTOINT(Value()), 0);
}

// 0 goes to " ", then false, then 0. 1 goes to "v", then true, then 1.
TEST(CheckValues, ThereAndBack) {
  for (const int n : {0, 1}) {
    SCOPED_TRACE(n);
    const bool flag = helpers::CHKCHTOBOOL(Value::text(helpers::CHKINTTOCH(Value::integer(n))));
    EXPECT_EQ(flag, n == 1);
    EXPECT_EQ(helpers::CHKBOOLTOINT(Value::logical(flag)), n);
  }
}

// A value of the wrong kind is an Argument error, never a default.
TEST(CheckValues, OtherKindsAreArgumentErrors) {
  const struct {
    const char* name;
    std::function<void()> call;
  } kCases[] = {
      {"sign of a text", [] { (void)helpers::CHKINTTOCH(text("1")); }},
      {"sign of a logical", [] { (void)helpers::CHKINTTOCH(Value::logical(true)); }},
      {"logical of a number", [] { (void)helpers::CHKCHTOBOOL(Value::integer(1)); }},
      {"number of a number", [] { (void)helpers::CHKBOOLTOINT(Value::integer(1)); }},
      {"number of a text", [] { (void)helpers::CHKBOOLTOINT(text("v")); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto error = errorOf(c.call);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->genCode, rt::GenCode::Argument);
  }
}

// True for the empty value of each kind, for text made only of blanks, tabs, LF and CR, and for
// exactly "0". Blanks next to the 0, "00" or "0.0" make it false.
TEST(VisokoNivo, EmptyOrTheTextZero) {
  const struct {
    const char* name;
    Value value;
    bool expected;
  } kCases[] = {
      {"empty text", text(""), true},
      {"blanks", text("   "), true},
      {"tab, LF, CR", text("\t\n\r"), true},
      {"0", text("0"), true},
      {"number 0", Value::integer(0), true},
      {"number 0.0", Value::number(0.0, 10, 1), true},
      {"false", Value::logical(false), true},
      {"left out", Value(), true},
      {"empty date", Value::date(0), true},
      {"list without elements", Value::newList(), true},
      {"blank and 0", text(" 0"), false},
      {"0 and blank", text("0 "), false},
      {"00", text("00"), false},
      {"0.0", text("0.0"), false},
      {"1", text("1"), false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(helpers::VISOKONIVO(c.value), c.expected);
  }
}

// Any value that is neither empty nor text is an Argument error. A timestamp never counts as
// empty, even on day 0.
TEST(VisokoNivo, NeitherEmptyNorTextIsAnArgumentError) {
  const struct {
    const char* name;
    Value value;
  } kCases[] = {
      {"5", Value::integer(5)},
      {"true", Value::logical(true)},
      {"a date", Value::date(2451545)},
      {"a list with elements", Value::newList(1)},
      {"the timestamp of day 0: no timestamp is empty", Value::timestamp(0, 0)},
      {"a timestamp", Value::timestamp(2451545, 5)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto error = errorOf([&] { (void)helpers::VISOKONIVO(c.value); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->genCode, rt::GenCode::Argument);
  }
}

}  // namespace
