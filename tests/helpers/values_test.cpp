/*
 * Tests for the value helpers of helpers/values.h: list comparison with ACOMPARE, the next-year
 * date of GODPLUS, the masks of nines from KREIRAJMASKA, the combo items of NAPUNINIZIZAKOMBO and
 * the code-page choice. Values are built with the small text, num and list wrappers. errorOf runs
 * a body under rt::protectedCall and yields the runtime error it raised, if any, so failing cases
 * can check both the general code and the name of the operation that failed. Date format, epoch
 * and code page are global, so a test that changes one sets it back when it ends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "helpers/values.h"
#include "runtime/codepage.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "tests/support/print_value.h"

namespace {

using rt::Value;
using namespace std::chrono;

Value text(const char* s) { return Value::text(s); }
Value num(std::int64_t n) { return Value::integer(n); }

// The elements sit in a shared rt::List; the tests that put a list inside itself or compare
// against an earlier copy rely on that sharing.
Value list(std::initializer_list<Value> elements) {
  return Value::list(std::make_shared<rt::List>(elements));
}

// An empty object type, only so that an object Value can be made.
struct Object : rt::Object {};

std::optional<rt::RuntimeError> errorOf(const std::function<void()>& body) { return rt::protectedCall(nullptr, body); }

TEST(ACompare, ElementForElement) {
  const auto block = Value::codeBlock(std::make_shared<rt::CodeBlock>());
  const auto sameBody = Value::codeBlock(std::make_shared<rt::CodeBlock>());
  // This list is held twice by one list and compared against two separately built lists of the
  // same content, which still counts as equal.
  const auto shared = list({num(1)});
  const struct {
    const char* name;
    Value first, second;
    bool expected;
  } kCases[] = {
      {"nested, equal", list({num(1), text("v"), list({num(2), num(3)})}),
       list({num(1), text("v"), list({num(2), num(3)})}), true},
      {"2.0 for 2", list({num(1), text("v"), list({num(2), num(3)})}),
       list({num(1), text("v"), list({Value::number(2.0, 10, 1), num(3)})}), true},
      {"v and a blank", list({num(1), text("v"), list({num(2), num(3)})}),
       list({num(1), text("v "), list({num(2), num(3)})}), false},
      {"1 and \"1\"", list({num(1)}), list({text("1")}), false},
      {"a list and a text", list({}), text(""), false},
      {"a text and a list", text("a"), list({text("a")}), false},
      {"two texts", text("a"), text("a"), false},
      {"without elements", list({}), list({}), true},
      {"each holding a list without elements", list({list({})}), list({list({})}), true},
      {"absent values", list({Value(), Value()}), list({Value(), Value()}), true},
      {"absent and 0", list({Value()}), list({num(0)}), false},
      {"lengths 2 and 3", list({num(1), num(2)}), list({num(1), num(2), num(3)}), false},
      {"inner lengths differ", list({list({num(1)})}), list({list({num(1), num(2)})}), false},
      {"a list and a number inside", list({list({num(1)})}), list({num(1)}), false},
      {"a number and a list inside", list({num(1)}), list({list({num(1)})}), false},
      {"the first difference decides", list({num(1), text("x")}), list({num(2), num(3)}), false},
      {"code blocks with the same body", list({block}), list({sameBody}), false},
      {"the same code block", list({block}), list({block}), true},
      {"the same list twice", list({shared, shared}), list({list({num(1)}), list({num(1)})}), true},
      {"an object is no list", Value::object(std::make_shared<Object>()), list({}), false},
      {"dates", list({Value::date(2451545)}), list({Value::date(2451545)}), true},
      {"a date and a timestamp", list({Value::date(2451545)}), list({Value::timestamp(2451545, 0)}), false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(helpers::ACOMPARE(c.first, c.second), c.expected);
  }
}

// Lists that hold themselves end: a pair already under comparison counts as equal.
TEST(ACompare, ListsThatHoldThemselves) {
  // a and b each hold 1 followed by themselves; equal first elements lead the walk back to the
  // pair (a, b) it started from.
  Value a = list({num(1)});
  a.elements().push_back(a);
  Value b = list({num(1)});
  b.elements().push_back(b);
  EXPECT_TRUE(helpers::ACOMPARE(a, b));
  EXPECT_TRUE(helpers::ACOMPARE(a, a));
  Value c = list({num(2)});
  c.elements().push_back(c);
  // c differs in its first element, so the difference is found before the cycle is reached.
  EXPECT_FALSE(helpers::ACOMPARE(a, c));
  // Through a nested list: x holds {x}, y holds {y}.
  Value x = list({});
  x.elements().push_back(list({x}));
  Value y = list({});
  y.elements().push_back(list({y}));
  EXPECT_TRUE(helpers::ACOMPARE(x, y));
  for (Value* v : {&a, &b, &c, &x, &y}) v->elements().clear();  // break the cycles, so nothing leaks
}

TEST(ACompare, DeepNestingStaysOffTheNativeStack) {
  constexpr int kDepth = 200000;
  // Builds kDepth lists, each holding only the next; inner points at the newest list, which stays
  // valid because the next push goes into that list's own empty elements and not into the vector
  // that holds it.
  const auto nest = [] {
    Value outer = list({});
    Value* inner = &outer;
    for (int i = 0; i < kDepth; ++i) {
      inner->elements().push_back(list({}));
      inner = &inner->elements().back();
    }
    return outer;
  };
  Value a = nest();
  Value b = nest();
  EXPECT_TRUE(helpers::ACOMPARE(a, b));
}

class DateFormatTest : public testing::Test {
 protected:
  // Date format and epoch are global to the runtime, so each case's setting is undone for later
  // tests.
  void TearDown() override {
    rt::setDateFormat(rt::kDefaultDateFormat);
    rt::setEpoch(rt::kDefaultEpoch);
  }
  // Makes a date Value from a civil year, month and day through its Julian day number.
  static Value date(int y, unsigned m, unsigned d) { return Value::date(rt::julianDayOf(year{y} / m / d)); }
};

// GODPLUS keeps the day and month and adds one to the year. When that day does not exist next
// year, as with 29 February 2024, or the year is 9999, the result is day 0, and day 0 itself stays
// day 0.
TEST_F(DateFormatTest, GodPlusIsTheSameDayOneYearLater) {
  const struct {
    const char* format;
    Value date;
    Value expected;
  } kCases[] = {
      {"dd.mm.yyyy", date(2023, 3, 15), date(2024, 3, 15)},
      {"dd.mm.yyyy", date(1999, 12, 31), date(2000, 12, 31)},
      {"dd.mm.yyyy", date(2023, 2, 28), date(2024, 2, 28)},
      {"dd.mm.yyyy", date(2024, 2, 29), Value::date(0)},
      {"dd.mm.yyyy", Value::date(0), Value::date(0)},
      {"mm/dd/yyyy", date(2023, 2, 28), date(2024, 2, 28)},
      {"mm/dd/yyyy", date(2024, 2, 29), Value::date(0)},
      // The years 1 to 98 go on to the next calendar year, not into the epoch's century.
      {"dd.mm.yyyy", date(1, 1, 1), date(2, 1, 1)},
      {"dd.mm.yyyy", date(98, 12, 31), date(99, 12, 31)},
      {"mm/dd/yyyy", date(50, 6, 15), date(51, 6, 15)},
      {"dd.mm.yyyy", date(99, 3, 1), date(100, 3, 1)},
      // Under the default format, and at the last year, too.
      {"mm/dd/yy", date(2023, 3, 15), date(2024, 3, 15)},
      {"mm/dd/yy", date(1999, 12, 31), date(2000, 12, 31)},
      {"mm/dd/yy", date(2099, 1, 1), date(2100, 1, 1)},
      {"dd.mm.yyyy", date(9998, 12, 31), date(9999, 12, 31)},
      {"dd.mm.yyyy", date(9999, 6, 1), Value::date(0)},
      {"mm/dd/yy", date(9999, 12, 31), Value::date(0)},
  };
  for (const auto& c : kCases) {
    rt::setDateFormat(c.format);
    SCOPED_TRACE(std::string(c.format) + " " + rt::dateText(c.date.julianDay()));
    const Value next = helpers::GODPLUS(c.date);
    // Asserted first, so that julianDay is not read from a value of another kind.
    ASSERT_EQ(next.kind(), rt::Kind::Date);
    EXPECT_EQ(next.julianDay(), c.expected.julianDay()) << rt::dateText(next.julianDay());
  }
}

// Undefined, text, number and timestamp values are all refused, and the error names DTOC rather
// than GODPLUS.
TEST(GodPlus, AValueThatIsNotADateIsAnArgumentError) {
  for (const Value& v : {Value(), text("15.03.2023"), num(2451545), Value::timestamp(2451545, 0)}) {
    SCOPED_TRACE(rt::describe(v));
    const auto error = errorOf([&] { (void)helpers::GODPLUS(v); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->genCode, rt::GenCode::Argument);
    EXPECT_EQ(error->operation, "DTOC");
  }
}

// A mask is n nines with any fraction dropped, so 2.5 gives "99" and 0.5 gives nothing; zero and
// negative n give empty text, and kLongestMask itself is still accepted.
TEST(KreirajMaska, NinesUpToN) {
  const struct {
    Value n;
    const char* expected;
  } kCases[] = {
      {num(3), "999"}, {num(1), "9"}, {num(0), ""}, {num(-2), ""},
      {Value::number(0.5, 10, 1), ""}, {Value::number(2.5, 10, 1), "99"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(rt::describe(c.n));
    EXPECT_EQ(helpers::KREIRAJMASKA(c.n), c.expected);
  }
  EXPECT_EQ(helpers::KREIRAJMASKA(num(helpers::kLongestMask)).size(), helpers::kLongestMask);
}

// A value that is not a number fails in the "<=" comparison, before any length check; a number
// above kLongestMask, however large, fails in KREIRAJMASKA itself.
TEST(KreirajMaska, ArgumentErrors) {
  const struct {
    const char* name;
    Value n;
    const char* operation;
  } kCases[] = {
      {"left out", Value(), "<="},
      {"text", text("3"), "<="},
      {"logical", Value::logical(true), "<="},
      {"longer than the longest mask", num(helpers::kLongestMask + 1), "KREIRAJMASKA"},
      {"far beyond any length", Value::number(1e300, 20, 0), "KREIRAJMASKA"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto error = errorOf([&] { (void)helpers::KREIRAJMASKA(c.n); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->genCode, rt::GenCode::Argument);
    EXPECT_EQ(error->operation, c.operation);
  }
}

std::vector<std::string> textsOf(const Value& items) {
  std::vector<std::string> texts;
  for (const Value& item : items.elements()) texts.push_back(item.text());
  return texts;
}

// items is replaced by a list with one "value2-value3" text per row. The result is the 1-based
// position of the row whose first value equals key, or 1 when no row matches or skip is true; with
// skip true the key may even be left out. The second row has an empty third value, so its text has
// no hyphen.
TEST(NapuniNiziZaKombo, ItemsAndThePositionOfTheKey) {
  const Value rows = list({list({num(7), text("A"), text("B")}), list({num(8), text("C"), text("")})});
  const struct {
    const char* name;
    Value key;
    Value skip;
    int expected;
  } kCases[] = {
      {"key 8", num(8), Value::logical(false), 2},
      {"key 8.0", Value::number(8.0, 10, 1), Value::logical(false), 2},
      {"key 9", num(9), Value::logical(false), 1},
      {"key 7", num(7), Value::logical(false), 1},
      {"skip", num(8), Value::logical(true), 1},
      {"skip, key left out", Value(), Value::logical(true), 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Value items = text("old");
    EXPECT_EQ(helpers::NAPUNINIZIZAKOMBO(items, rows, c.key, c.skip), c.expected);
    ASSERT_TRUE(items.isList());
    EXPECT_EQ(textsOf(items), (std::vector<std::string>{"A-B", "C"}));
  }
}

// Key 5 is in rows 2 and 4; the later row wins, giving 4.
TEST(NapuniNiziZaKombo, TheLastRowWithTheKeyWins) {
  const Value rows = list({list({num(1), text("a"), text("")}), list({num(5), text("b"), text("")}),
                           list({num(2), text("c"), text("")}), list({num(5), text("d"), text("")})});
  Value items;
  EXPECT_EQ(helpers::NAPUNINIZIZAKOMBO(items, rows, num(5), Value::logical(false)), 4);
}

// Value 2 loses its blanks but keeps the tab at its end, while value 3 loses a leading tab too; a
// third value of blanks, 0 or absent adds no hyphen.
TEST(NapuniNiziZaKombo, TrimmingAndEmptyThirdValues) {
  const struct {
    const char* name;
    Value row;
    const char* expected;
  } kCases[] = {
      {"blanks around the name, blanks only after", list({num(1), text("  Name  "), text("   ")}), "Name"},
      {"number 0 after", list({num(1), text("Name"), num(0)}), "Name"},
      {"absent after", list({num(1), text("Name"), Value()}), "Name"},
      {"trimmed after", list({num(1), text("Name"), text("\tDesk ")}), "Name-Desk"},
      {"tab at the end stays", list({num(1), text("Name\t"), text("x")}), "Name\t-x"},
      {"a fourth value is ignored", list({num(1), text("N"), text("x"), num(4)}), "N-x"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Value items;
    EXPECT_EQ(helpers::NAPUNINIZIZAKOMBO(items, list({c.row}), num(1), Value::logical(false)), 1);
    EXPECT_EQ(textsOf(items), std::vector<std::string>{c.expected});
  }
}

TEST(NapuniNiziZaKombo, NoRows) {
  Value items = list({text("old")});
  const Value before = items;
  // With no rows the result is still 1, and items ends up as an empty list.
  EXPECT_EQ(helpers::NAPUNINIZIZAKOMBO(items, list({}), num(8), Value()), 1);
  ASSERT_TRUE(items.isList());
  EXPECT_TRUE(items.elements().empty());
  EXPECT_EQ(before.elements().size(), 1u);  // the old list is not changed
}

// Each failure leaves items as it was, so the new list is only stored once every row has passed.
// LEN fails on rows that are not a list, and array access fails on a row that is not a list. A row
// of fewer than three values gives Bound, unless value 2 has already failed in ALLTRIM. A
// timestamp as value 3 fails in ALLTRIM, though number 0 and absent pass. A text first value
// against a number key fails in "==", and a skip that is not logical fails as a conditional.
TEST(NapuniNiziZaKombo, Errors) {
  const struct {
    const char* name;
    Value rows;
    Value key;
    Value skip;
    rt::GenCode code;
    const char* operation;
  } kCases[] = {
      {"rows not a list", text("rows"), num(1), Value::logical(false), rt::GenCode::Argument, "LEN"},
      {"a row not a list", list({text("row")}), num(1), Value::logical(false), rt::GenCode::Argument, "array access"},
      {"an empty row", list({list({})}), num(1), Value::logical(false), rt::GenCode::Bound, "array access"},
      {"a row of two values", list({list({num(1), text("A")})}), num(1), Value::logical(false),
       rt::GenCode::Bound, "array access"},
      {"a row {1, 2}: value 2 is trimmed before value 3 is reached", list({list({num(1), num(2)})}), num(1),
       Value::logical(false), rt::GenCode::Argument, "ALLTRIM"},
      {"value 2 a number", list({list({num(1), num(2), text("")})}), num(1), Value::logical(false),
       rt::GenCode::Argument, "ALLTRIM"},
      {"value 3 a number", list({list({num(1), text("A"), num(3)})}), num(1), Value::logical(false),
       rt::GenCode::Argument, "ALLTRIM"},
      {"value 3 the timestamp of day 0", list({list({num(1), text("A"), Value::timestamp(0, 0)})}), num(1),
       Value::logical(false), rt::GenCode::Argument, "ALLTRIM"},
      {"key 8 and value 1 \"8\"", list({list({text("8"), text("A"), text("")})}), num(8), Value::logical(false),
       rt::GenCode::Argument, "=="},
      {"skip left out", list({list({num(1), text("A"), text("")})}), num(1), Value(), rt::GenCode::Argument,
       "conditional"},
      {"skip a number", list({list({num(1), text("A"), text("")})}), num(1), num(0), rt::GenCode::Argument,
       "conditional"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Value items = text("kept");
    const auto error = errorOf([&] { (void)helpers::NAPUNINIZIZAKOMBO(items, c.rows, c.key, c.skip); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->genCode, c.code);
    EXPECT_EQ(error->operation, c.operation);
    EXPECT_EQ(items.text(), "kept");
  }
}

TEST(CodePageChoice, EnFromNowOnAndTheLocalOneChangesNothing) {
  ASSERT_EQ(rt::activeCodePage(), rt::CodePage::UTF8);
  const std::string letter = "\xD0\x96";  // Cyrillic Zhe, two bytes
  // Under UTF-8 characterAt counts by letter, so position 1 is both bytes; under EN each byte is
  // its own character.
  EXPECT_EQ(rt::characterAt(letter, 1), letter);
  helpers::POSTAVIENCODEPAGE();
  EXPECT_EQ(rt::activeCodePage(), rt::CodePage::EN);
  EXPECT_EQ(rt::characterAt(letter, 1), "\xD0");
  EXPECT_EQ(rt::characterAt(letter, 2), "\x96");
  helpers::POSTAVILOKCODEPAGE();
  EXPECT_EQ(rt::activeCodePage(), rt::CodePage::EN);
  // No fixture restores the code page here, so the test does it itself.
  rt::selectCodePage(rt::CodePage::UTF8);
}

}  // namespace
