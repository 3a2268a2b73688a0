/*
 * Tests the saving and restoring of variables through a record file. Each record is a 32-byte
 * header followed by its value: the name is cut to ten bytes and ended by a zero, a type byte sits
 * at offset 11, and offsets 16 and 17 hold a text length or a number's width and decimals. One
 * 0x1A byte closes the file. The fixture either saves the variables a name mask selects and
 * returns the file's bytes, or restores bytes built by hand with header(). Tests can therefore
 * check the exact bytes written as well as how odd, cut or bad input is read. Errors are observed
 * through the fixture's errors, answers and onError members.
 */
#include "settings/mvfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "hex.h"
#include "settings/mvfile_format.h"
#include "settings/name_mask.h"
#include "settings_fixture.h"

namespace {

using rt::Value;
using settings::MVRESTORE;
using settings::MVSAVE;
using testing_hex::toHex;

Value text(std::string bytes) { return Value::text(std::move(bytes)); }
Value logical(bool value) { return Value::logical(value); }

// Each zero byte carries its own leading space, so the result can follow a byte such as "52"
// directly: zeros(2) gives " 00 00".
std::string zeros(std::size_t count) {
  std::string hex;
  for (std::size_t i = 0; i < count; ++i) hex += " 00";
  return hex;
}

// Reads a little-endian double at the given offset. A number, date or timestamp record keeps its
// value right after the 32-byte header, so in a one-record file the value is at offset 32.
double doubleAt(const std::string& file, std::size_t offset) {
  return settings::mvfile::get_f64le(reinterpret_cast<const std::uint8_t*>(file.data() + offset));
}

// A record header as the writer makes it, for building files by hand.
std::string header(std::string_view name, std::uint8_t type, std::uint8_t byte16, std::uint8_t byte17) {
  // Offsets 12 to 15 and 18 to 31 stay zero. Names are copied up to 11 bytes, so only a name
  // shorter than that gets a terminating zero.
  std::string h(32, '\0');
  std::memcpy(h.data(), name.data(), std::min<std::size_t>(name.size(), 11));
  h[11] = static_cast<char>(type);
  h[16] = static_cast<char>(byte16);
  h[17] = static_cast<char>(byte17);
  return h;
}

std::string doubleBytes(double value) {
  std::string b(8, '\0');
  settings::mvfile::put_f64le(reinterpret_cast<std::uint8_t*>(b.data()), value);
  return b;
}

class MvFileTest : public SettingsFileTest {
 protected:
  // Saves under `mask`/`include` and returns the file's bytes.
  std::string save(std::string_view mask = "*", bool include = true) {
    // Every call writes the same file, so a later save replaces the earlier one, and tests can
    // restore path("test.mem") directly afterwards.
    const std::string file = path("test.mem");
    MVSAVE({text(file), text(std::string(mask)), logical(include)});
    return readBytes(file);
  }

  // Writes `bytes` as a file and restores it additively.
  Value restoreBytes(std::string_view bytes) {
    const std::string file = path("given.mem");
    writeBytes(file, bytes);
    // Returns MVRESTORE's result as it is. The tests below read it as the last record's value, as
    // absent for a file with no records, or as false.
    return MVRESTORE({text(file), logical(true)});
  }
};

TEST_F(MvFileTest, TextRecordByteForByte) {
  rt::Scope routine("POTVRDI");
  rt::declarePrivate("CVER", text("2.3"));
  // Trace: the name takes 4 bytes plus 7 zeros, which reaches offset 11 and the text type C3. Four
  // zeros follow, then the length 04 00 (three text bytes plus the closing zero, little-endian) at
  // offset 16. Fourteen zeros reach offset 32, and the text, its zero and the file's closing 1A
  // end the file.
  const std::string expected = "43 56 45 52" + zeros(7) + " C3" + zeros(4) + " 04 00" + zeros(14) + " 32 2E 33 00 1A";
  EXPECT_EQ(toHex(save()), expected);
}

TEST_F(MvFileTest, LogicalRecordByteForByteWithNameCutToTenBytes) {
  rt::Scope routine("POTVRDI");
  // The 15-character name keeps only its first ten bytes, with a zero at offset 10. A logical has
  // length field 1 and a single value byte, 01 for true.
  rt::declarePrivate("LKREIRASHORTCUT", logical(true));
  const std::string expected =
      "4C 4B 52 45 49 52 41 53 48 4F 00 CC" + zeros(4) + " 01 00" + zeros(14) + " 01 1A";
  EXPECT_EQ(toHex(save()), expected);
}

TEST_F(MvFileTest, SettingsVariablesInTableOrderWithoutTheDeclaredOnes) {
  rt::Scope routine("MAIN");
  // These are declared but given no value, so the ones that are not assigned below get no record.
  for (int n = 1; n <= 15; ++n) rt::declarePrivate("zVar" + std::to_string(n));  // declared, no value
  const struct {
    const char* name;
    std::string value;
  } kSettings[] = {
      {"zVar6", std::string("\x00\x1A\xFF", 3)},
      {"zVar7", "KS"},
      {"zVar8", "2.3"},
      {"zVar15", "D:\\Korvelo"},
      {"zVar16", ""},
  };
  // zVar16 is not among the declared names, yet after this assignment it is saved like the others.
  for (const auto& s : kSettings) rt::assign(s.name, text(s.value));
  rt::declarePrivate("CVER", text("2.3"));  // not selected by the mask

  std::string expected;
  // The expected order is written out by hand rather than following the assignment order.
  for (const char* name : {"ZVAR8", "ZVAR7", "ZVAR6", "ZVAR16", "ZVAR15"}) {
    for (const auto& s : kSettings) {
      if (rt::upperName(s.name) != name) continue;
      // Each text's length byte is its size plus the closing zero, so the empty zVar16 gets 1.
      // Byte 17 stays zero because every length here is below 256.
      expected += header(name, 0xC3, static_cast<std::uint8_t>(s.value.size() + 1), 0) + s.value + '\0';
    }
  }
  expected += '\x1A';
  EXPECT_EQ(toHex(save("zVar*")), toHex(expected));
}

TEST_F(MvFileTest, TextsKeepEveryByteUpTo65534) {
  std::string allBytes;
  for (int b = 0; b < 256; ++b) allBytes += static_cast<char>(b);
  const struct {
    const char* name;
    std::string value;
    std::size_t lengthField;
    std::string readBack;
  } kCases[] = {
      {"empty", "", 1, ""},
      {"NUL inside", std::string("a\0b", 3), 4, std::string("a\0b", 3)},
      {"end-of-file byte", "\x1A", 2, "\x1A"},
      {"every byte value", allBytes, 257, allBytes},
      {"65534 bytes", std::string(65534, 'x'), 65535, std::string(65534, 'x')},
      {"65535 bytes", std::string(65535, 'y'), 65535, std::string(65534, 'y')},
      {"70000 bytes", std::string(70000, 'z'), 65535, std::string(65534, 'z')},
  };
  // Texts of 65535 bytes or more are cut to 65534. The length field counts the closing zero, so it
  // then tops out at 65535 and still fits in 16 bits.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's variables, so each case saves a single record.
    rt::releaseAll();
    rt::Scope routine("TEST");
    rt::declarePrivate("CTEXT", text(c.value));
    const std::string file = save();
    // The file is the header, the value with its zero and the closing byte. For "empty" that is 32
    // + 1 + 1 = 34.
    ASSERT_EQ(file.size(), 32 + c.lengthField + 1);
    // Reads the two bytes at offsets 16 and 17 as one little-endian length, which is how texts
    // longer than 255 bytes are stored.
    const auto lengthField = settings::mvfile::get_u16le(reinterpret_cast<const std::uint8_t*>(file.data() + 16));
    EXPECT_EQ(std::size_t{lengthField}, c.lengthField);
    // The last value byte is the writer's zero even when the text itself holds zeros or 0x1A.
    EXPECT_EQ(file[32 + c.lengthField - 1], '\0');
    // Clearing the variable first shows that the value read back comes from the file and not from
    // the old binding.
    rt::assign("CTEXT", Value());
    const Value result = MVRESTORE({text(path("test.mem")), logical(true)});
    EXPECT_EQ(rt::get("CTEXT").text(), c.readBack);
    EXPECT_EQ(result.text(), c.readBack);
  }
}

TEST(NameMask, Matching) {
  const struct {
    const char* name;
    const char* mask;
    bool matches;
  } kCases[] = {
      {"ZVAR6", "zVar*", true},      // letter case does not matter
      {"zvar6", "ZVAR*", true},
      {"ZVAR10", "ZVAR1?", true},
      {"ZVAR16", "ZVAR1?", true},
      {"ZVAR1", "ZVAR1?", false},    // "?" takes exactly one character
      {"ZVAR1", "ZVAR1", true},
      {"ZVAR10", "ZVAR1", false},    // the name must be used up
      {"ZVAR1", "ZVAR10", false},
      {"ZVAR6", "", false},          // the empty mask matches only the empty name
      {"", "", true},
      {"", "*", true},
      {"ABXC", "A*C", true},
      {"ABCD", "A*C", false},
      {"ABCBC", "A*BC", true},       // the asterisk must give back what it took
      {"AXBYBZC", "A*B*C", true},
      {"AXBYBZ", "A*B*C", false},
      {"A_1", "a_?", true},
      {"ZVAR6", "*", true},
      {"ZVAR6", "**6", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + " ~ " + c.mask);
    // Two asterisks in a row, as in "**6", still match, each taking any run of characters,
    // possibly an empty one.
    EXPECT_EQ(settings::matchNameMask(c.name, c.mask), c.matches);
  }
}

TEST_F(MvFileTest, MaskAndIncludeSelectNames) {
  rt::Scope routine("TEST");
  for (const char* name : {"ZVAR1", "ZVAR10", "ZVAR16", "CVER"}) rt::declarePrivate(name, logical(true));
  const struct {
    const char* mask;
    bool include;
    std::vector<std::string> saved;
  } kCases[] = {
      {"zVar*", true, {"ZVAR16", "ZVAR10", "ZVAR1"}},
      {"ZVAR1?", true, {"ZVAR16", "ZVAR10"}},
      {"ZVAR1?", false, {"ZVAR1", "CVER"}},
      {"*VER", true, {"ZVAR16", "ZVAR10", "ZVAR1", "CVER"}},  // a leading "*" selects every name
      {"", true, {}},
      {"", false, {"ZVAR16", "ZVAR10", "ZVAR1", "CVER"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.mask) + (c.include ? " include" : " exclude"));
    const std::string file = save(c.mask, c.include);
    std::vector<std::string> saved;
    std::size_t at = 0;
    // Each logical record is 33 bytes (a 32-byte header plus one value byte), so stepping by 33
    // lands on each header. c_str() there stops at the zero after the name.
    for (; at + 32 <= file.size(); at += 33) saved.push_back(std::string(file.c_str() + at));
    EXPECT_EQ(saved, c.saved);
    // The records plus one closing byte: three records give 3 * 33 + 1 = 100 bytes.
    EXPECT_EQ(file.size(), 33 * c.saved.size() + 1);
    EXPECT_EQ(file.back(), '\x1A');
  }
}

TEST_F(MvFileTest, MaskSeesTheFullNameAndTheFileKeepsTenBytes) {
  {
    rt::Scope routine("TEST");
    rt::declarePrivate("CVALUETXBFOLDER", text("C:\\x"));
    // The cut name "CVALUETXBF" would not match this mask; the full name does.
    const std::string file = save("CVALUETXBFO*");
    ASSERT_GT(file.size(), 32u);
    // c_str() stops at offset 10, where the writer's zero ends the cut name.
    EXPECT_EQ(std::string(file.c_str()), "CVALUETXBF");
  }
  rt::Scope caller("CALLER");
  // Restoring in a new scope shows that only the ten-byte cut name comes back, and not the full
  // one.
  MVRESTORE({text(path("test.mem")), logical(true)});
  EXPECT_EQ(names(), std::vector<std::string>{"CVALUETXBF"});
}

TEST_F(MvFileTest, EmptySelectionGivesTheClosingByteAlone) {
  rt::Scope routine("TEST");
  rt::declarePrivate("CVER", text("2.3"));
  // The mask matches no name, so the file holds only its closing byte.
  EXPECT_EQ(toHex(save("NOTHING*")), "1A");
  const Value result = MVRESTORE({text(path("test.mem")), logical(true)});
  // With no record read, restore gives an absent value and leaves CVER as it was.
  EXPECT_TRUE(result.isAbsent());
  EXPECT_EQ(rt::get("CVER").text(), "2.3");
}

TEST_F(MvFileTest, NumbersKeepWidthAndDecimals) {
  const struct {
    const char* name;
    Value value;
    std::uint8_t byte16, byte17;
    double stored;
    bool readsInteger;
    int width, decimals;
  } kCases[] = {
      {"width 10, 2 decimals", Value::number(3.25, 10, 2), 13, 2, 3.25, false, 10, 2},
      {"whole 5, width 10", Value::integer(5, 10), 10, 0, 5.0, true, 10, 0},
      {"negative, 1 decimal", Value::number(-0.5, 3, 1), 5, 1, -0.5, false, 3, 1},
      {"fraction without decimals", Value::number(2.5, 4, 0), 4, 0, 2.5, false, 4, 0},
  };
  // Byte 16 is the width, plus decimals plus one when there are decimals; byte 17 is the decimals.
  // So width 10 with 2 decimals stores 13 and width 3 with 1 stores 5, and both read back as the
  // original width.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    rt::releaseAll();
    rt::Scope routine("TEST");
    rt::declarePrivate("NVALUE", c.value);
    const std::string file = save();
    // 32 header bytes, 8 bytes of double and the closing byte make 41. Type 0xCE marks a number in
    // every case.
    ASSERT_EQ(file.size(), 41u);
    EXPECT_EQ(static_cast<std::uint8_t>(file[11]), 0xCE);
    EXPECT_EQ(static_cast<std::uint8_t>(file[16]), c.byte16);
    EXPECT_EQ(static_cast<std::uint8_t>(file[17]), c.byte17);
    EXPECT_EQ(doubleAt(file, 32), c.stored);
    rt::assign("NVALUE", Value());
    MVRESTORE({text(path("test.mem")), logical(true)});
    const Value& back = rt::get("NVALUE");
    // A whole value saved with no decimals reads back as an integer. 2.5 with zero decimals stays
    // a real number, because its value is not whole.
    EXPECT_EQ(back.isInteger(), c.readsInteger);
    EXPECT_EQ(back.numberValue(), c.stored);
    EXPECT_EQ(back.width(), c.width);
    EXPECT_EQ(back.decimals(), c.decimals);
  }
}

TEST_F(MvFileTest, NumbersOfSenselessWidthTakeTheDefaultWidth) {
  const struct {
    const char* name;
    std::uint8_t byte16, byte17;
    double value;
    int width;
  } kCases[] = {
      {"width 0", 0, 0, 7.0, 10},
      {"width 255", 255, 0, 7.0, 10},
      {"decimals beyond the width", 3, 2, 7.5, 10},
      {"large value", 0, 0, 1e11, 20},
      {"large negative value", 0, 0, -1e9, 20},
      {"width 254", 254, 0, 7.0, 254},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    rt::releaseAll();
    rt::Scope routine("TEST");
    // Widths of 0 or 255, or decimals that do not fit the width, are replaced by 10, or by 20 for
    // values as large as 1e11 or -1e9. A width of 254 is kept.
    restoreBytes(header("NVALUE", 0xCE, c.byte16, c.byte17) + doubleBytes(c.value) + "\x1A");
    EXPECT_EQ(rt::get("NVALUE").width(), c.width);
    EXPECT_EQ(rt::get("NVALUE").numberValue(), c.value);
  }
}

// Dates and timestamps both store width 1 and decimals 0. A date stores its day number, while a
// timestamp adds milliseconds divided by 86400000, so noon of day 2451545 stores 2451545.5.
TEST_F(MvFileTest, DatesAndTimestamps) {
  const struct {
    const char* name;
    Value value;
    std::uint8_t type;
    double stored;
  } kCases[] = {
      {"1 January 2000", Value::date(2451545), 0xC4, 2451545.0},
      {"empty date", Value::date(0), 0xC4, 0.0},
      {"noon of 1 January 2000", Value::timestamp(2451545, 43200000), 0xD4, 2451545.5},
      {"last millisecond of a day", Value::timestamp(2451545, 86399999), 0xD4, 2451545.0 + 86399999 / 86400000.0},
      {"empty timestamp", Value::timestamp(0, 0), 0xD4, 0.0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    rt::releaseAll();
    rt::Scope routine("TEST");
    rt::declarePrivate("DVALUE", c.value);
    const std::string file = save();
    ASSERT_EQ(file.size(), 41u);
    EXPECT_EQ(static_cast<std::uint8_t>(file[11]), c.type);
    EXPECT_EQ(file[16], 1);
    EXPECT_EQ(file[17], 0);
    EXPECT_EQ(doubleAt(file, 32), c.stored);
    rt::assign("DVALUE", Value());
    MVRESTORE({text(path("test.mem")), logical(true)});
    EXPECT_TRUE(rt::exactlyEqual(rt::get("DVALUE"), c.value)) << rt::describe(rt::get("DVALUE"));
  }
}

// -0.25 is floored to day -1, and the remaining 0.75 of a day is 64800000 ms.
TEST_F(MvFileTest, StoredDayNumbersReadBack) {
  const struct {
    const char* name;
    std::uint8_t type;
    double stored;
    Value expected;
  } kCases[] = {
      {"date with a fraction", 0xC4, 2451545.9, Value::date(2451545)},
      {"date beyond 32 bits", 0xC4, 1e12, Value::date(0)},
      {"date not a number", 0xC4, std::nan(""), Value::date(0)},
      {"timestamp rounds to the millisecond", 0xD4, 2451545.5 + 0.4 / 86400000.0, Value::timestamp(2451545, 43200000)},
      {"timestamp before day 0", 0xD4, -0.25, Value::timestamp(-1, 64800000)},
      {"timestamp beyond 32-bit days", 0xD4, 1e300, Value::timestamp(0, 0)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    rt::releaseAll();
    rt::Scope routine("TEST");
    // Dates drop their fraction, and values beyond 32 bits or NaN give the empty date. A timestamp
    // that is only 0.4 ms past noon rounds back to exactly 43200000 ms.
    restoreBytes(header("DVALUE", c.type, 1, 0) + doubleBytes(c.stored) + "\x1A");
    EXPECT_TRUE(rt::exactlyEqual(rt::get("DVALUE"), c.expected)) << rt::describe(rt::get("DVALUE"));
  }
}

TEST_F(MvFileTest, TypeLettersWithoutBitSevenAndUnknownOnes) {
  rt::Scope routine("TEST");
  // Bit 7 of the type byte is ignored, so 0x43 and 0x4C read as 0xC3 and 0xCC. The unknown type
  // 0xC1 creates no variable and takes no value bytes despite its length 8, which is why LFLAG
  // right after it still reads.
  const Value result = restoreBytes(header("CPLAIN", 0x43, 3, 0) + std::string("ab\0", 3) +  // "C" reads like 0xC3
                                    header("XUNKNOWN", 0xC1, 8, 0) +                         // header alone
                                    header("LFLAG", 0x4C, 1, 0) + "\x01" + "\x1A");
  EXPECT_EQ(rt::get("CPLAIN").text(), "ab");
  EXPECT_TRUE(rt::get("LFLAG").logical());
  EXPECT_EQ(rt::findVisible("XUNKNOWN"), nullptr);
  // The result is LFLAG's true, the value of the last record restored.
  EXPECT_TRUE(result.logical());
}

TEST_F(MvFileTest, OddRecordsTheWriterNeverMakes) {
  rt::Scope routine("TEST");
  // A length of 0 reads as an empty text and consumes no bytes. A name starting with a zero or a
  // space is passed over, but its value byte is still consumed, so AFTER is found and its zero
  // byte makes the result false.
  const Value result = restoreBytes(header("CZERO", 0xC3, 0, 0) +  // length 0: an empty text
                                    header("", 0xCC, 1, 0) + "\x01" + header(" BLANK", 0xCC, 1, 0) + "\x01" +
                                    header("AFTER", 0xCC, 1, 0) + std::string(1, '\0') + "\x1A");
  EXPECT_EQ(rt::get("CZERO").text(), "");
  EXPECT_EQ(names(), (std::vector<std::string>{"CZERO", "AFTER"}));  // nameless records passed over
  EXPECT_FALSE(result.logical());
}

// A record cut short is dropped, and the result is the last complete record's value. For "cut
// inside a value", CSECOND has 1 of its 3 value bytes, so only CFIRST is restored and the result
// is "a". A missing closing byte loses nothing.
TEST_F(MvFileTest, CutFilesKeepTheCompleteRecords) {
  const std::string first = header("CFIRST", 0xC3, 2, 0) + std::string("a\0", 2);
  const std::string second = header("CSECOND", 0xC3, 3, 0) + std::string("bc\0", 3);
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> restored;
    std::string result;
  } kCases[] = {
      {"cut inside a header", first + second + header("CTHIRD", 0xC3, 2, 0).substr(0, 20), {"CSECOND", "CFIRST"}, "bc"},
      {"cut inside a value", first + second.substr(0, 33), {"CFIRST"}, "a"},
      {"no closing byte", first + second, {"CSECOND", "CFIRST"}, "bc"},
      {"cut inside a number", first + header("NNUM", 0xCE, 10, 0) + "\x01\x02\x03", {"CFIRST"}, "a"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    rt::releaseAll();
    rt::Scope routine("TEST");
    const Value result = restoreBytes(c.bytes);
    EXPECT_EQ(names(), c.restored);
    EXPECT_EQ(result.text(), c.result);
  }
}

// A restored name that is already visible, here OUTER's COUTER, gets the saved value in place. A
// new name becomes a private of the calling routine and goes away when that scope ends.
TEST_F(MvFileTest, RestoredNamesGoToVisibleVariablesOrBecomeCallerPrivates) {
  {
    rt::Scope writer("WRITER");
    rt::declarePrivate("COUTER", text("saved"));
    rt::declarePrivate("CNEW", text("created"));
    save();
  }
  rt::Scope outer("OUTER");
  rt::declarePrivate("COUTER", text("old"));
  {
    rt::Scope caller("CALLER");
    MVRESTORE({text(path("test.mem")), logical(true)});
    EXPECT_EQ(rt::get("CNEW").text(), "created");
  }
  EXPECT_EQ(rt::get("COUTER").text(), "saved");  // the outer routine's own variable
  EXPECT_EQ(rt::findVisible("CNEW"), nullptr);   // went with the caller
}

TEST_F(MvFileTest, RestoreMaskAndInclude) {
  {
    rt::Scope writer("WRITER");
    for (const char* name : {"ZVAR1", "ZVAR2", "CVER"}) rt::declarePrivate(name, text(name));
    save();
  }
  const struct {
    std::vector<Value> extra;
    std::vector<std::string> restored;
  } kCases[] = {
      {{}, {"ZVAR2", "ZVAR1", "CVER"}},
      {{text("ZVAR*")}, {"ZVAR2", "ZVAR1"}},
      {{text("ZVAR*"), logical(false)}, {"CVER"}},
      {{text("*VER")}, {"ZVAR2", "ZVAR1", "CVER"}},  // a leading "*": every name
      {{Value::integer(1), logical(false)}, {}},     // no text mask: every name, none included
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.restored.size());
    rt::releaseAll();
    rt::Scope caller("CALLER");
    // The file name and the additive flag come first. Each case adds the optional mask and include
    // flag, which select names as they do on save.
    std::vector<Value> args{text(path("test.mem")), logical(true)};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const Value result = MVRESTORE(args);
    EXPECT_EQ(names(), c.restored);
    EXPECT_EQ(result.text(), "CVER");  // the last record, selected or not
  }
}

// A non-additive restore releases the public POTHER and OUTER's private CPRIV. Only CSAVED is
// listed afterwards, yet the public GETLIST holding a list stays visible.
TEST_F(MvFileTest, NonAdditiveRestoreReleasesAllButAPublicGetlist) {
  {
    rt::Scope writer("WRITER");
    rt::declarePrivate("CSAVED", text("x"));
    save();
  }
  rt::declarePublic("GETLIST", Value::newList());
  rt::declarePublic("POTHER", text("public"));
  rt::Scope outer("OUTER");
  rt::declarePrivate("CPRIV", text("private"));
  rt::Scope caller("CALLER");
  MVRESTORE({text(path("test.mem")), logical(false)});
  EXPECT_EQ(names(), std::vector<std::string>{"CSAVED"});
  ASSERT_NE(rt::findVisible("GETLIST"), nullptr);
  EXPECT_TRUE(rt::findVisible("GETLIST")->isList());
}

// .mem is added only when the last path part, after any backslash, slash or drive colon, has no
// dot. A leading dot as in .profile does not count as an extension, while a trailing dot as in
// "name." does.
TEST_F(MvFileTest, FileNameCompletion) {
  const struct {
    const char* given;
    const char* completed;
  } kCases[] = {
      {"rv.mem", "rv.mem"},
      {"rv", "rv.mem"},
      {"rv.txt", "rv.txt"},
      {"name.", "name."},
      {".profile", ".profile.mem"},
      {"C:\\dir.x\\rv", "C:\\dir.x\\rv.mem"},
      {"a/b.c/d", "a/b.c/d.mem"},
      {"C:rv", "C:rv.mem"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.given);
    EXPECT_EQ(settings::completeFileName(c.given), c.completed);
  }
}

TEST_F(MvFileTest, NameWithoutExtensionIsWrittenAndReadAsMem) {
  {
    rt::Scope writer("WRITER");
    rt::declarePrivate("CVER", text("2.3"));
    MVSAVE({text(path("settings")), text("*"), logical(true)});
  }
  // The completed name is used for both writing and reading, so no file named exactly "settings"
  // appears.
  EXPECT_TRUE(exists(path("settings.mem")));
  EXPECT_FALSE(exists(path("settings")));
  rt::Scope caller("CALLER");
  EXPECT_EQ(MVRESTORE({text(path("settings")), logical(true)}).text(), "2.3");
}

TEST_F(MvFileTest, SavingReplacesTheOldFileAndLeavesNothingElse) {
  rt::Scope routine("TEST");
  rt::declarePrivate("CLONG", text(std::string(500, 'x')));
  save();
  rt::assign("CLONG", text("short"));
  // The second save rewrites the file to 32 + 6 + 1 bytes ("short" plus its zero), and the folder
  // count of one shows that no other file is left beside it.
  EXPECT_EQ(save().size(), 32u + 6 + 1);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(path(""))),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(MvFileTest, ArgumentErrorsTouchNothing) {
  rt::Scope routine("TEST");
  rt::declarePrivate("CVER", text("2.3"));
  const std::string file = path("args.mem");
  const struct {
    const char* name;
    std::function<void()> call;
    int subCode;
    const char* operation;
  } kCases[] = {
      {"save with a fourth argument", [&] { MVSAVE({text(file), text("*"), logical(true), logical(true)}); }, 2008,
       "__MVSAVE"},
      {"save with include as a number", [&] { MVSAVE({text(file), text("*"), Value::integer(1)}); }, 2008,
       "__MVSAVE"},
      {"save with two arguments", [&] { MVSAVE({text(file), text("*")}); }, 2008, "__MVSAVE"},
      {"save with a number as mask", [&] { MVSAVE({text(file), Value::integer(1), logical(true)}); }, 2008,
       "__MVSAVE"},
      {"restore with a number as name", [&] { MVRESTORE({Value::integer(1), logical(false)}); }, 2007,
       "__MVRESTORE"},
      {"restore with additive as a text", [&] { MVRESTORE({text(file), text("N")}); }, 2007, "__MVRESTORE"},
      {"restore with one argument", [&] { MVRESTORE({text(file)}); }, 2007, "__MVRESTORE"},
  };
  // Each bad call raises an argument error with subcode 2008 for save or 2007 for restore, which
  // allows neither retry nor default. It does so before any side effect, so the file never appears
  // and even the non-additive restore releases nothing.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    errors.clear();
    const auto error = run(c.call);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->genCode, rt::GenCode::Argument);
    EXPECT_EQ(error->subCode, c.subCode);
    EXPECT_EQ(error->operation, c.operation);
    EXPECT_EQ(error->subsystem, "BASE");
    EXPECT_FALSE(error->canRetry || error->canDefault);
    EXPECT_FALSE(error->args.empty());
    EXPECT_FALSE(exists(file));
    EXPECT_EQ(rt::get("CVER").text(), "2.3");  // nothing released
  }
}

TEST_F(MvFileTest, CreateErrorDefaultWritesNothing) {
  rt::Scope routine("TEST");
  rt::declarePrivate("CVER", text("2.3"));
  const std::string given = path("missing-folder/rv");
  // The answers are used in turn: Retry makes the save try again and fail a second time, then
  // Default ends the call quietly with no file written and no error returned from run.
  answers = {rt::Answer::Retry, rt::Answer::Default};
  EXPECT_FALSE(run([&] { MVSAVE({text(given), text("*"), logical(true)}); }).has_value());
  ASSERT_EQ(errors.size(), 2u);
  for (const rt::RuntimeError& e : errors) {
    EXPECT_EQ(e.subsystem, "BASE");
    EXPECT_EQ(e.genCode, rt::GenCode::Create);
    EXPECT_EQ(e.description, "Create error");
    EXPECT_EQ(e.subCode, 2006);
    EXPECT_NE(e.osCode, 0);
    EXPECT_TRUE(e.canRetry && e.canDefault);
  }
  // The file as the caller passed it (after a retry, completed), or the new
  // file beside it where that is what failed (a missing folder shows there
  // first where the old file's claim cannot tell it from a missing file).
  const auto namesFileOrNewFile = [&](const std::string& name, const std::string& file) {
    return name == file || (name.starts_with(given + ".mem.") && name.ends_with(".tmp"));
  };
  EXPECT_TRUE(namesFileOrNewFile(errors[0].fileName, given)) << errors[0].fileName;
  EXPECT_TRUE(namesFileOrNewFile(errors[1].fileName, given + ".mem")) << errors[1].fileName;
  // Neither attempt creates the missing folder.
  EXPECT_FALSE(exists(path("missing-folder")));
}

TEST_F(MvFileTest, CreateErrorRetryTriesAgain) {
  rt::Scope routine("TEST");
  rt::declarePrivate("CVER", text("2.3"));
  answers = {rt::Answer::Retry};
  // onError runs on the first failure and creates the folder, so the retried save succeeds. The 37
  // bytes are a 32-byte header, "2.3" with its zero, and the closing byte.
  onError = [&](const rt::RuntimeError&) { std::filesystem::create_directory(path("later")); };
  EXPECT_FALSE(run([&] { MVSAVE({text(path("later/rv.mem")), text("*"), logical(true)}); }).has_value());
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(readBytes(path("later/rv.mem")).size(), 37u);
}

TEST_F(MvFileTest, OpenErrorOfAMissingFile) {
  rt::declarePublic("PKEPT", text("x"));
  const std::string given = path("absent");
  // Each open failure reports OS code 2: first for the name as given, then, after Retry, for the
  // completed .mem name. Default then makes the result false.
  answers = {rt::Answer::Retry, rt::Answer::Default};
  Value result;
  EXPECT_FALSE(run([&] { result = MVRESTORE({text(given), logical(false)}); }).has_value());
  EXPECT_TRUE(result.isLogical() && !result.logical());
  ASSERT_EQ(errors.size(), 2u);
  for (const rt::RuntimeError& e : errors) {
    EXPECT_EQ(e.genCode, rt::GenCode::Open);
    EXPECT_EQ(e.description, "Open error");
    EXPECT_EQ(e.subCode, 2005);
    EXPECT_EQ(e.osCode, 2);
    EXPECT_TRUE(e.canRetry && e.canDefault);
  }
  EXPECT_EQ(errors[0].fileName, given);
  EXPECT_EQ(errors[1].fileName, given + ".mem");
  EXPECT_EQ(rt::findVisible("PKEPT"), nullptr);  // released before the open failed
}

TEST_F(MvFileTest, OpenErrorUnansweredEndsTheCall) {
  // With no answers queued the open error is not handled, so run returns it and the call ends.
  const auto error = run([&] { MVRESTORE({text(path("absent.mem")), logical(true)}); });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->subCode, 2005);
}

TEST_F(MvFileTest, EveryKindSavedAndRestoredTogether) {
  const std::vector<std::pair<const char*, Value>> kValues = {
      {"CTEXT", text(std::string("x\0y", 3))},      {"NINT", Value::integer(-42, 5)},
      {"NREAL", Value::number(1234.5678, 8, 4)},    {"DDAY", Value::date(2460000)},
      {"TSTAMP", Value::timestamp(2460000, 12345)}, {"LYES", logical(true)},
      {"LNO", logical(false)},
  };
  {
    rt::Scope writer("WRITER");
    for (const auto& [name, value] : kValues) rt::declarePrivate(name, value);
    rt::declarePrivate("ALIST", Value::newList(2));  // no record
    rt::declarePrivate("UNSET");                     // no record
    save();
  }
  rt::Scope caller("CALLER");
  MVRESTORE({text(path("test.mem")), logical(true)});
  // The list and the variable without a value add no record, so the restored count equals the
  // seven values.
  EXPECT_EQ(names().size(), kValues.size());
  for (const auto& [name, value] : kValues) {
    SCOPED_TRACE(name);
    const Value& back = rt::get(name);
    EXPECT_TRUE(rt::exactlyEqual(back, value)) << rt::describe(back);
    // Numbers are also checked for width, decimals and integer-ness, so a value that matches but
    // has a different layout still fails.
    if (back.isNumber()) {
      EXPECT_EQ(back.width(), value.width());
      EXPECT_EQ(back.decimals(), value.decimals());
      EXPECT_EQ(back.isInteger(), value.isInteger());
    }
  }
}

}  // namespace
