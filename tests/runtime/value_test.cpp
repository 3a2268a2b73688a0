/*
 * Tests rt::Value and its helpers. It covers exactlyEqual and its argument error for kinds that
 * cannot be compared, trimming, checked reads, and what isEmpty counts as empty. It also covers
 * list sharing, releasing deep nests, describe's text and size limits, and the default width of
 * integers. Copies of a list Value share one set of elements, so lists and code blocks compare by
 * identity. Errors are caught with protectedCall and a null handler, which hands the raised error
 * back to the test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "runtime/errors.h"
#include "runtime/value.h"
#include "tests/support/print_value.h"

namespace {

using rt::Value;

Value text(const char* s) { return Value::text(s); }

TEST(ExactEquality, ComparableKinds) {
  auto list = Value::newList(1);
  auto block = std::make_shared<rt::CodeBlock>();
  const struct {
    const char* name;
    Value a, b;
    bool equal;
  } kCases[] = {
      {"same text", text("Shqip"), text("Shqip"), true},
      {"letter case counts", text("mk"), text("MK"), false},
      {"a longer text that begins with it", text("MK"), text("MK "), false},
      {"a shorter text", text("MK "), text("MK"), false},
      {"empty texts", text(""), text(""), true},
      {"NUL bytes count", Value::text(std::string("a\0b", 3)), Value::text(std::string("a\0c", 3)), false},
      {"2 equals 2.0", Value::integer(2), Value::number(2.0, 10, 1), true},
      {"2 and 2.5", Value::integer(2), Value::number(2.5, 10, 1), false},
      {"same day", Value::date(2451545), Value::date(2451545), true},
      {"other day", Value::date(2451545), Value::date(2451546), false},
      {"same moment", Value::timestamp(2451545, 5), Value::timestamp(2451545, 5), true},
      {"other millisecond", Value::timestamp(2451545, 5), Value::timestamp(2451545, 6), false},
      {"true and true", Value::logical(true), Value::logical(true), true},
      {"true and false", Value::logical(true), Value::logical(false), false},
      {"absent and absent", Value(), Value(), true},
      {"absent and text", Value(), text(""), false},
      {"number and absent", Value::integer(0), Value(), false},
      {"same list", list, list, true},
      {"lists alike but distinct", Value::newList(1), Value::newList(1), false},
      {"same code block", Value::codeBlock(block), Value::codeBlock(block), true},
      {"code blocks alike but distinct", Value::codeBlock(block), Value::codeBlock(std::make_shared<rt::CodeBlock>()),
       false},
  };
  // Each pair is compared both ways, so the result must not depend on the order. Texts compare
  // byte for byte, including length and NULs. An integer equals a number of the same value
  // whatever its width and decimals.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rt::exactlyEqual(c.a, c.b), c.equal);
    EXPECT_EQ(rt::exactlyEqual(c.b, c.a), c.equal);
  }
}

TEST(ExactEquality, IncomparableKindsRaiseTheArgumentError) {
  const struct {
    const char* name;
    Value a, b;
  } kCases[] = {
      {"text and number", text("1"), Value::integer(1)},
      {"number and logical", Value::integer(1), Value::logical(true)},
      {"date and timestamp", Value::date(1), Value::timestamp(1, 0)},
      {"list and text", Value::newList(), text("")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Such kinds raise rather than compare false, even a date against a timestamp; the error names
    // the operator "==" and carries both operands.
    auto error = rt::protectedCall(nullptr, [&] { (void)rt::exactlyEqual(c.a, c.b); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->genCode, rt::GenCode::Argument);
    EXPECT_EQ(error->description, "Argument error");
    EXPECT_EQ(error->operation, "==");
    EXPECT_EQ(error->args.size(), 2u);
  }
}

TEST(Trim, RemovesWhiteSpaceAtTheStartAndBlanksAtTheEnd) {
  const struct {
    const char* in;
    const char* out;
  } kCases[] = {
      {"", ""},
      {"   ", ""},
      {"\t\r\n x", "x"},
      {"x  ", "x"},
      {"  a b  ", "a b"},
      {"x\t", "x\t"},
      {"x\r\n", "x\r\n"},
      {"x\n ", "x\n"},
      {"\t \n", ""},
  };
  // Leading tabs, returns, newlines and blanks all go, but at the end only blanks: "x\n " loses
  // its blank and keeps the newline. trimText on raw text and trim on a Value must agree.
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.in)));
    EXPECT_EQ(rt::trimText(c.in), c.out);
    EXPECT_EQ(rt::trim(text(c.in)), c.out);
  }
}

TEST(Trim, AcceptsOnlyText) {
  for (const Value& v : {Value(), Value::integer(1), Value::logical(false)}) {
    // Absent, number and logical values each raise; describe(v) names the value if one does not.
    auto error = rt::protectedCall(nullptr, [&] { (void)rt::trim(v); });
    ASSERT_TRUE(error.has_value()) << rt::describe(v);
    EXPECT_EQ(error->genCode, rt::GenCode::Argument);
  }
}

TEST(CheckedReads, GiveTheContentOfTheKindAskedFor) {
  EXPECT_EQ(rt::textOf(text("MK"), "T"), "MK");
  EXPECT_EQ(rt::numberOf(Value::number(2.5, 10, 1), "T"), 2.5);
  EXPECT_EQ(rt::integerOf(Value::integer(5), "T"), 5);
  // A number without a fraction reads as an integer; 2.5 and 1e300 raise further on, since neither
  // is a whole value that fits.
  EXPECT_EQ(rt::integerOf(Value::number(2.0, 10, 1), "T"), 2);
  EXPECT_TRUE(rt::logicalOf(Value::logical(true), "T"));
  Value list = Value::newList(3);
  // listOf gives a reference to the list's own elements, not a copy, so the addresses match.
  EXPECT_EQ(&rt::listOf(list, "T"), &list.elements());
}

TEST(CheckedReads, AnyOtherKindRaisesTheArgumentErrorOfTheOperation) {
  const struct {
    const char* name;
    std::function<void()> read;
  } kCases[] = {
      {"number as text", [] { (void)rt::textOf(Value::integer(5), "OP"); }},
      {"absent as text", [] { (void)rt::textOf(Value(), "OP"); }},
      {"text as number", [] { (void)rt::numberOf(text("MK"), "OP"); }},
      {"text as integer", [] { (void)rt::integerOf(text("5"), "OP"); }},
      {"fraction as integer", [] { (void)rt::integerOf(Value::number(2.5, 10, 1), "OP"); }},
      {"huge as integer", [] { (void)rt::integerOf(Value::number(1e300, 20, 0), "OP"); }},
      {"number as logical", [] { (void)rt::logicalOf(Value::integer(1), "OP"); }},
      {"text as list", [] { (void)rt::listOf(text(""), "OP"); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Every wrong read reports the given operation, "OP", and carries the single offending value.
    auto error = rt::protectedCall(nullptr, c.read);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->genCode, rt::GenCode::Argument);
    EXPECT_EQ(error->operation, "OP");
    EXPECT_EQ(error->args.size(), 1u);
  }
}

TEST(EmptyValue, WhatCountsAsEmpty) {
  auto withElement = Value::newList(1);
  const struct {
    const char* name;
    Value v;
    bool empty;
  } kCases[] = {
      {"absent", Value(), true},
      {"empty text", text(""), true},
      {"white space only", text(" \t\r\n"), true},
      {"a zero", text("0"), false},
      {"a letter after blanks", text("  x"), false},
      {"number 0", Value::integer(0), true},
      {"number 0.0", Value::number(0.0, 10, 2), true},
      {"number 1", Value::integer(1), false},
      {"empty date", Value::date(0), true},
      {"a date", Value::date(2451545), false},
      {"false", Value::logical(false), true},
      {"true", Value::logical(true), false},
      {"list without elements", Value::newList(), true},
      {"list with an absent element", withElement, false},
      {"timestamp of day 0 at midnight", Value::timestamp(0, 0), false},
      {"a timestamp", Value::timestamp(2451545, 5), false},
      {"code block", Value::codeBlock(std::make_shared<rt::CodeBlock>()), false},
  };
  // Text counts as empty when only white space; a date is empty at day 0 but a timestamp at day 0
  // is not, and a list holding one absent element is not.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rt::isEmpty(c.v), c.empty);
  }
}

TEST(Lists, AreSharedByReference) {
  Value a = Value::newList();
  // b is a copy of a, yet the push through b shows in a, and the two still compare equal.
  Value b = a;
  b.elements().push_back(Value::integer(7));
  ASSERT_EQ(a.elements().size(), 1u);
  EXPECT_TRUE(rt::exactlyEqual(a.elements()[0], Value::integer(7)));
  EXPECT_TRUE(rt::exactlyEqual(a, b));
}

// Deeper than the native stack would follow if each level released the next:
// a million levels, or 200,000 under Windows, whose main thread has 1 MB.
#ifdef _WIN32
constexpr int kDeepNesting = 200000;
#else
constexpr int kDeepNesting = 1000000;
#endif

// A list nested `depth` levels deep, each level holding the next `holds` times.
Value nested(int depth, int holds) {
  Value outer = Value::newList();
  rt::List* level = &outer.elements();
  // Each step pushes the same new list `holds` times and descends into it, so with holds 2 every
  // level is held twice and release meets shared children.
  for (int i = 0; i < depth; ++i) {
    const Value next = Value::newList();
    for (int k = 0; k < holds; ++k) level->push_back(next);
    // next is a local Value, but the copies pushed into level share its elements, so the pointer
    // stays valid after next is destroyed.
    level = &next.elements();
  }
  return outer;
}

int depthOf(const Value& list) {
  int depth = 0;
  // Follows the first element down to a list without elements, so nested(n, h) gives n.
  for (const Value* level = &list; !level->elements().empty(); level = &level->elements()[0]) ++depth;
  return depth;
}

TEST(Lists, ADeeplyNestedListIsReleasedWithoutRecursion) {
  for (const int holds : {1, 2}) {
    SCOPED_TRACE(holds);
    // Destroying the list at the end of each pass is the real check; depthOf only confirms that
    // the nest was built.
    const Value list = nested(kDeepNesting, holds);
    EXPECT_EQ(depthOf(list), kDeepNesting);
  }
}

TEST(Lists, APartHeldElsewhereOutlivesTheNestAroundIt) {
  Value list = nested(1000, 1);
  const Value* level = &list;
  for (int i = 0; i < 400; ++i) level = &level->elements()[0];
  // part shares the list 400 levels down. Dropping the outer Value frees only the levels above it,
  // so 1000 - 400 = 600 levels remain.
  const Value part = *level;
  list = Value();
  EXPECT_EQ(depthOf(part), 600);
}

TEST(Describe, ShowsValuesAndStopsInAListThatHoldsItself) {
  Value list = Value::newList();
  list.elements().push_back(Value::text("a"));
  list.elements().push_back(Value::integer(2));
  // Texts appear quoted, numbers bare, and elements are separated by a comma and a blank inside
  // braces.
  EXPECT_EQ(rt::describe(list), "{\"a\", 2}");
  list.elements().push_back(list);
  // Once the list holds itself, describe writes "{...}" where it meets that list again instead of
  // descending forever.
  EXPECT_NE(rt::describe(list).find("{...}"), std::string::npos);
  list.elements().clear();  // let the list go: it holds itself
}

TEST(Describe, AListThatHoldsItselfManyTimesStaysWithinItsBudget) {
  for (const int copies : {2, 8, 10, 64}) {
    SCOPED_TRACE(copies);
    Value list = Value::newList();
    // With n self-references every level repeats n times, so unlimited output would grow
    // exponentially; it must stay within 17 KiB and still begin with two braces.
    for (int i = 0; i < copies; ++i) list.elements().push_back(list);
    const std::string described = rt::describe(list);
    EXPECT_LE(described.size(), 17u * 1024u);
    EXPECT_EQ(described.substr(0, 2), "{{");
    list.elements().clear();
  }
}

TEST(Describe, ALongTextIsCutAtACharacterWithinTheBudget) {
  std::string cyrillic;
  // 20000 two-byte characters make 40000 bytes, well past the 16 KiB budget, so the text must be
  // cut.
  for (int i = 0; i < 20000; ++i) cyrillic += "\xD0\xB6";
  const std::string described = rt::describe(Value::text(cyrillic));
  EXPECT_LE(described.size(), 16u * 1024u + 8u);
  ASSERT_GE(described.size(), 5u);
  EXPECT_EQ(described.substr(described.size() - 4), "...\"");
  // Removing the opening quote and the trailing `..."` (5 bytes) leaves only character bytes; an
  // even count shows no character was split.
  EXPECT_EQ((described.size() - 5) % 2, 0u);  // whole two-byte characters after the quote
}

TEST(Describe, NumbersAreWholeWithTheirDecimals) {
  const struct {
    Value value;
    const char* described;
  } kCases[] = {
      {Value::integer(-9223372036854775807 - 1), "-9223372036854775808"},
      {Value::number(2.5, 10, 2), "2.50"},
      {Value::number(-0.125, 10, 1), "-0.1"},
      {Value::number(1e20, 20, 0), "100000000000000000000"},
      {Value::number(7.0, 10, -3), "7"},
      {Value::number(1.0 / 0.0, 10, 2), "inf"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.described);
    // Numbers use their own decimals: 2.5 with 2 gives "2.50", -0.125 with 1 gives "-0.1", and a
    // negative count gives none.
    EXPECT_EQ(rt::describe(c.value), c.described);
  }
  // 1e300 has 301 digits before its point.
  const std::string big = rt::describe(Value::number(1e300, 20, 2));
  ASSERT_EQ(big.size(), 301u + 3u);
  EXPECT_EQ(big.substr(0, 1), "1");
  EXPECT_EQ(big.substr(301), ".00");
  // The most negative finite double has 309 integer digits. Asked for 300 decimals, describe
  // writes 255, so the length is sign, 309 digits, point and 255 digits.
  EXPECT_EQ(rt::describe(Value::number(-1.7976931348623157e308, 20, 300)).size(), 1u + 309u + 1u + 255u);
}

TEST(Numbers, DefaultWidthFollowsTheMagnitude) {
  // Integers of at most nine digits get width 10. -1000000000 and 99999999999, with ten and eleven
  // digits, get 20.
  EXPECT_EQ(Value::integer(5).width(), 10);
  EXPECT_EQ(Value::integer(99999999999).width(), 20);
  EXPECT_EQ(Value::integer(-1000000000).width(), 20);
  EXPECT_EQ(Value::integer(-999999999).width(), 10);
}

}  // namespace
