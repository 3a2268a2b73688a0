/*
 * Tests the helpers that name the settings variables and that fill and read the key table.
 * settingName builds a name from a number, DODELIZKEY appends key numbers to the list held under
 * kKeyTable, and keyNumber reads an entry back. Each key-table test starts and ends with every
 * variable released.
 */
#include <gtest/gtest.h>

#include "runtime/errors.h"
#include "runtime/memvars.h"
#include "settings/zvars.h"

namespace {

// The number is written in plain decimal directly after the prefix.
TEST(SettingsVariables, NamesHaveNoBlankAndNoLeadingZero) {
  EXPECT_EQ(settings::settingName(1), "zVar1");
  EXPECT_EQ(settings::settingName(10), "zVar10");
  EXPECT_EQ(settings::settingName(16), "zVar16");
}

class KeyTable : public testing::Test {
 protected:
  void SetUp() override { rt::releaseAll(); }
  void TearDown() override { rt::releaseAll(); }
};

// The list is found as "zkey" as well as under kKeyTable. The second fill's entry n sits at index
// n + 15, so 1 is at 16, and keyNumber(n) still gives n.
TEST_F(KeyTable, EachFillAppendsOneToSixteen) {
  rt::Scope routine("MAIN");
  rt::declarePrivate(settings::kKeyTable, rt::Value::newList());
  EXPECT_TRUE(settings::DODELIZKEY());
  ASSERT_EQ(rt::get("zkey").elements().size(), 16u);
  EXPECT_TRUE(settings::DODELIZKEY());
  const rt::List& entries = rt::get(settings::kKeyTable).elements();
  ASSERT_EQ(entries.size(), 32u);
  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(settings::keyNumber(n), n);
    EXPECT_EQ(entries[static_cast<std::size_t>(n + 15)].integerValue(), n);
  }
}

// A missing table raises NoVariable and a table that is not a list raises Argument. With no
// handler the error unwinds and protectedCall returns it.
TEST_F(KeyTable, WithoutAListTheFillIsARuntimeError) {
  rt::Scope routine("MAIN");
  auto missing = rt::protectedCall(nullptr, [] { settings::DODELIZKEY(); });
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(missing->genCode, rt::GenCode::NoVariable);

  rt::declarePrivate(settings::kKeyTable, rt::Value::text("not a list"));
  auto notAList = rt::protectedCall(nullptr, [] { settings::DODELIZKEY(); });
  ASSERT_TRUE(notAList.has_value());
  EXPECT_EQ(notAList->genCode, rt::GenCode::Argument);
}

// An empty table has no entry 1, so keyNumber raises a bound error.
TEST_F(KeyTable, ReadingBeyondTheTableIsABoundError) {
  rt::Scope routine("MAIN");
  rt::declarePrivate(settings::kKeyTable, rt::Value::newList());
  auto error = rt::protectedCall(nullptr, [] { (void)settings::keyNumber(1); });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->genCode, rt::GenCode::Bound);
}

}  // namespace
