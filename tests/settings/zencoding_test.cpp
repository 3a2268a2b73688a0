/*
 * Checks the settings encoding and the routines built on it. MYZCRYPT shifts each byte of the text
 * by an amount taken from the key number and then runs nxs_crypt with the fixed cipher key, and
 * MYZUNCRYPT undoes both steps. The fixture rebuilds the installer's variables inside a MAIN
 * scope. Its tests drive CRYPTZVAR and DECRYPTZVAR over those settings, MVSAVE and MVRESTORE to
 * write and read the settings file, and AZURIRAJZVAR to change settings in that file. An empty key
 * table makes the encoding fail with a bound error, so the table is filled before anything is
 * encoded.
 */
#include "settings/zencoding.h"

#include <gtest/gtest.h>

#include <string>

#include "hex.h"
#include "settings/block_cipher.h"
#include "settings/cipher_key.h"
#include "settings/mvfile.h"
#include "settings/zupdate.h"
#include "settings/zvars.h"
#include "settings_fixture.h"

namespace {

using rt::Value;
using settings::MYZCRYPT;
using settings::MYZUNCRYPT;
using testing_hex::toHex;

TEST(SettingsEncoding, VersionUnderTheFixedKey) {
  // Worked out on paper: "2.3" shifted by 2, scrambled by the order of "Q3t",
  // rotated and XORed with "Q3t", then XORed with the first word seeded from
  // the Adler-32 of the key's first 24 bytes (0x6F5B08D9 -> 0xF699DEFB). A
  // build with another key writes files the installed product cannot read.
  EXPECT_EQ(toHex(MYZCRYPT("2.3", 8)), "2B 4C 44");
  // The text "+LD" is the three bytes 2B 4C 44, so decoding it must give back the version.
  EXPECT_EQ(MYZUNCRYPT("+LD", 8), "2.3");
  // Pins the key length, so a changed key also fails here as well as in the checks above.
  EXPECT_EQ(settings::cipherKey().size(), 26u);
}

// The shift is the key number modulo 3, added to each byte modulo 256: 8 gives 2, 7 and 16 give 1,
// and every multiple of three, 0 included, gives none. Each case states the shifted text, and
// nxs_crypt must turn that text into the same bytes MYZCRYPT writes.
TEST(SettingsEncoding, ShiftByKeyNumberBeforeTheCipher) {
  const std::string_view key = settings::cipherKey();
  const struct {
    int keyNumber;
    std::string plain;
    std::string shifted;
  } kCases[] = {
      {8, "\xFD\xFE\xFF", std::string("\xFF\x00\x01", 3)},  // shift 2 wraps around
      {7, "\xFF", std::string(1, '\0')},    // shift 1
      {3, "MK", "MK"},                      // shift 0: the cipher alone
      {6, "MK", "MK"},
      {9, "MK", "MK"},
      {12, "MK", "MK"},
      {15, "D:\\Korvelo", "D:\\Korvelo"},
      {0, "a", "a"},
      {1, "a", "b"},
      {16, "a", "b"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.keyNumber);
    const std::string encoded = MYZCRYPT(c.plain, c.keyNumber);
    // Comparing hex keeps zero bytes visible in a failure message; in the first case 0xFE + 2
    // wraps to 0x00 and 0xFF + 2 wraps to 0x01.
    EXPECT_EQ(toHex(encoded), toHex(settings::nxs_crypt(c.shifted, key)));
    // Decoding removes the shift after undoing the cipher, which gives back the original bytes.
    EXPECT_EQ(toHex(MYZUNCRYPT(encoded, c.keyNumber)), toHex(c.plain));
  }
}

// Key numbers 0 to 17 give each of the three shifts six times. The texts cover empty input,
// multi-byte UTF-8, zero and high bytes, all 256 byte values and a text longer than 256 bytes.
TEST(SettingsEncoding, RoundTripsEveryByteBothWays) {
  std::string allBytes;
  for (int b = 0; b < 256; ++b) allBytes += static_cast<char>(b);
  const std::string texts[] = {"", "2.3", "Ćirilica: Ѓорѓи", std::string("\0\x1A\xFE\xFF", 4), allBytes,
                               std::string(300, 'k')};
  for (int keyNumber = 0; keyNumber <= 17; ++keyNumber) {
    for (const std::string& text : texts) {
      SCOPED_TRACE("key number " + std::to_string(keyNumber) + ", " + std::to_string(text.size()) + " bytes");
      const std::string encoded = MYZCRYPT(text, keyNumber);
      // Encoding never changes the length.
      EXPECT_EQ(encoded.size(), text.size());
      EXPECT_EQ(MYZUNCRYPT(encoded, keyNumber), text);
      // Decoding first and encoding afterwards must also give back the input, so MYZUNCRYPT
      // accepts any bytes and not only MYZCRYPT output.
      EXPECT_EQ(MYZCRYPT(MYZUNCRYPT(text, keyNumber), keyNumber), text);
    }
  }
  // 1 and 4 are both 1 modulo 3.
  EXPECT_EQ(MYZCRYPT("HR", 1), MYZCRYPT("HR", 4));  // the same shift
  // Shifts 1 and 2 differ, which shows the key number does reach the output.
  EXPECT_NE(MYZCRYPT("HR", 1), MYZCRYPT("HR", 2));
}

// The installer's state at confirmation: zVar1 to zVar15 declared by MAIN,
// the five settings assigned, ZKEY filled twice.
class SettingsVariablesTest : public SettingsFileTest {
 protected:
  // The base fixture runs first because the settings file variable is built from its folder path.
  // The key table is filled once before the settings hold values and once after, which leaves 32
  // entries.
  void SetUp() override {
    SettingsFileTest::SetUp();
    main_.emplace("MAIN");
    rt::declarePrivate(settings::kKeyTable, Value::newList());
    settings::DODELIZKEY();
    // zVar1 to zVar15 are declared without values, while zVar16 is only assigned.
    for (int n = 1; n <= 15; ++n) rt::declarePrivate(settings::settingName(n));
    for (const auto& [n, value] : kPlain) rt::assign(settings::settingName(n), Value::text(value));
    settings::DODELIZKEY();
    rt::declarePrivate(settings::kSettingsFileVariable, Value::text(path("rv.mem")));
  }
  void TearDown() override {
    // Ends the MAIN scope before the base fixture's teardown.
    main_.reset();
    SettingsFileTest::TearDown();
  }

  // Reads the text of the setting that is visible under its generated name; use it only on
  // settings that hold text.
  static std::string setting(int n) { return rt::get(settings::settingName(n)).text(); }

  // Writes the settings file as the installer does on confirmation.
  void writeSettingsFile() {
    // Encoding runs first, so the file holds encoded texts, and the skeleton zVar* picks the
    // settings by name.
    settings::CRYPTZVAR();
    settings::MVSAVE({rt::get(settings::kSettingsFileVariable), Value::text("zVar*"), Value::logical(true)});
  }

  // Setting numbers paired with their plain texts; 16 lies beyond the declared range.
  static constexpr std::pair<int, const char*> kPlain[] = {
      {6, "SRL"}, {7, "RS"}, {8, "2.3"}, {15, "D:\\Korvelo"}, {16, "E:\\Baza"}};

 private:
  std::optional<rt::Scope> main_;
};

// Each text is encoded with its own setting number as the key number, while zVar1 to zVar5 hold no
// value and stay absent.
TEST_F(SettingsVariablesTest, EncodesOnlyTheSettingsThatHoldText) {
  settings::CRYPTZVAR();
  for (const auto& [n, value] : kPlain) EXPECT_EQ(setting(n), MYZCRYPT(value, n)) << n;
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(rt::get(settings::settingName(n)).isAbsent()) << n;
}

// CRYPTZVAR does not check whether a setting is already encoded: each call adds a layer and each
// DECRYPTZVAR removes one.
TEST_F(SettingsVariablesTest, EncodingTwiceNeedsDecodingTwice) {
  settings::CRYPTZVAR();
  settings::CRYPTZVAR();
  settings::DECRYPTZVAR();
  for (const auto& [n, value] : kPlain) EXPECT_EQ(setting(n), MYZCRYPT(value, n)) << n;
  settings::DECRYPTZVAR();
  for (const auto& [n, value] : kPlain) EXPECT_EQ(setting(n), value) << n;
}

// Given a number, only that setting is encoded and its neighbours keep their plain text.
TEST_F(SettingsVariablesTest, OneNumberEncodesThatSettingAlone) {
  settings::CRYPTZVAR(7);
  EXPECT_EQ(setting(7), MYZCRYPT("RS", 7));
  EXPECT_EQ(setting(6), "SRL");
  EXPECT_EQ(setting(8), "2.3");
  settings::CRYPTZVAR(3);  // declared without a value: passed over
  EXPECT_TRUE(rt::get("zVar3").isAbsent());
}

TEST_F(SettingsVariablesTest, EncodingFailures) {
  // zVar17 does not exist, so naming it raises NoVariable instead of being passed over like a
  // setting without a value.
  const auto missing = run([] { settings::CRYPTZVAR(16 + 1); });
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(missing->genCode, rt::GenCode::NoVariable);

  // An empty key table leaves no entry to read a key number from, so encoding raises a bound
  // error.
  rt::assign(settings::kKeyTable, Value::newList());
  const auto noKeys = run([] { settings::CRYPTZVAR(); });
  ASSERT_TRUE(noKeys.has_value());
  EXPECT_EQ(noKeys->genCode, rt::GenCode::Bound);
  EXPECT_EQ(setting(6), "SRL");  // stopped before the first change
}

TEST_F(SettingsVariablesTest, InstallerSettingsFileReadsBack) {
  writeSettingsFile();
  const std::string file = readBytes(path("rv.mem"));
  // Five text records in table order, then the closing byte.
  std::vector<std::string> order;
  std::size_t at = 0;
  // Each record's name is a zero-terminated string at its start, and header bytes 16 and 17 hold
  // the value length, low byte first. For ZVAR8 the length is 4 ("+LD" and its zero), so the next
  // record starts at 32 + 4 = 36.
  while (at + 32 <= file.size()) {
    order.push_back(std::string(file.c_str() + at));
    at += 32 + (static_cast<std::uint8_t>(file[at + 16]) | (static_cast<std::uint8_t>(file[at + 17]) << 8));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"ZVAR8", "ZVAR7", "ZVAR6", "ZVAR16", "ZVAR15"}));
  // Exactly one byte follows the last record.
  EXPECT_EQ(at + 1, file.size());
  // The first record is checked byte for byte: the name padded to 11 bytes, the other header bytes
  // as written, then the encoded version and its zero.
  EXPECT_EQ(toHex(file.substr(0, 36)),
            toHex(std::string("ZVAR8\0\0\0\0\0\0\xC3\0\0\0\0\x04\0", 18) + std::string(14, '\0') + "+LD" +
                  std::string(1, '\0')));

  // The restore fills settings declared privately in a new scope, and decoding them must give back
  // every plain text.
  rt::Scope product("PRODUCT");
  for (const auto& [n, value] : kPlain) rt::declarePrivate(settings::settingName(n));
  settings::MVRESTORE({rt::get(settings::kSettingsFileVariable), Value::logical(true)});
  settings::DECRYPTZVAR();
  for (const auto& [n, value] : kPlain) EXPECT_EQ(setting(n), value) << n;
}

// With no numbers, AZURIRAJZVAR restores the file, changes nothing and saves it again, so the
// bytes must stay the same.
TEST_F(SettingsVariablesTest, UpdateWithEmptyListsRewritesTheSameBytes) {
  writeSettingsFile();
  const std::string before = readBytes(path("rv.mem"));
  {
    rt::Scope product("PRODUCT");
    rt::releaseAll();  // the product sees only what the file holds
    rt::declarePrivate(settings::kKeyTable, Value::newList());
    settings::DODELIZKEY();
    rt::declarePrivate(settings::kSettingsFileVariable, Value::text(path("rv.mem")));
    // Two empty lists, so there is no setting to change.
    settings::AZURIRAJZVAR(Value::newList(), Value::newList());
    EXPECT_EQ(names(), (std::vector<std::string>{"ZKEY", "FAJLZ"}));  // the restored ones went with it
  }
  EXPECT_EQ(toHex(readBytes(path("rv.mem"))), toHex(before));
}

// Builds a runtime list holding the given values in order.
Value listOf(std::vector<Value> values) {
  Value list = Value::newList();
  list.elements() = std::move(values);
  return list;
}

TEST_F(SettingsVariablesTest, UpdateChangesTheGivenSettings) {
  writeSettingsFile();
  // Brings the caller's settings back to plain text before the update.
  settings::DECRYPTZVAR();
  // Numbers and values pair by position, so the fourth value has no number and is not used.
  const Value numbers = listOf({Value::integer(15), Value::integer(3), Value::integer(17)});
  const Value values = listOf({Value::text("F:\\Novo"), Value::text("x"), Value::text("plain"), Value::text("extra")});
  settings::AZURIRAJZVAR(numbers, values);
  // The caller's visible settings now hold the encoded texts.
  EXPECT_EQ(setting(15), MYZCRYPT("F:\\Novo", 15));
  EXPECT_EQ(setting(6), MYZCRYPT("SRL", 6));
  EXPECT_EQ(setting(3), MYZCRYPT("x", 3));
  EXPECT_EQ(rt::findVisible("zVar17"), nullptr);  // created by the update, gone with it

  rt::Scope product("PRODUCT");
  settings::MVRESTORE({rt::get(settings::kSettingsFileVariable), Value::logical(true)});
  EXPECT_EQ(rt::get("zVar17").text(), "plain");  // above 16: written, not encoded
  settings::DECRYPTZVAR();
  EXPECT_EQ(setting(15), "F:\\Novo");
  EXPECT_EQ(setting(3), "x");
  // Settings not named in the update keep the values the file held.
  EXPECT_EQ(setting(16), "E:\\Baza");
  EXPECT_EQ(setting(8), "2.3");
}

// Two numbers but only one value: the update fails with a bound error before writing, so the file
// keeps its bytes.
TEST_F(SettingsVariablesTest, UpdateWithTooFewValuesLeavesTheFile) {
  writeSettingsFile();
  const std::string before = readBytes(path("rv.mem"));
  settings::DECRYPTZVAR();
  const auto error = run([] {
    settings::AZURIRAJZVAR(listOf({Value::integer(15), Value::integer(16)}), listOf({Value::text("F:\\Novo")}));
  });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->genCode, rt::GenCode::Bound);
  EXPECT_EQ(error->description, "Bound error");
  EXPECT_EQ(readBytes(path("rv.mem")), before);
}

}  // namespace
