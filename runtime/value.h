// Dynamic values of the runtime: what a memory variable, an argument or a
// list element holds, with exact equality, trimming and the empty test.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Value;
using List = std::vector<Value>;

// An object of the platform (a COM automation object, say), compared by identity.
struct Object {
  virtual ~Object() = default;
};

// A piece of code held as a value, compared by identity.
struct CodeBlock {
  std::function<Value(std::span<const Value>)> body;
};

enum class Kind : std::uint8_t {
  Absent,     // an argument left out, a variable declared without a value
  Text,       // a byte string; any byte, NUL included
  Number,     // an integer or a double, with display width and decimals
  Date,       // a Julian Day Number; 0 is the empty date
  Timestamp,  // a Julian Day Number and the milliseconds since midnight
  Logical,
  List,       // numbered from 1, shared by reference
  CodeBlock,  // identity only
  Object,     // identity only
};

// The display width a number takes when none is given: 10 positions, or 20
// for values beyond what 10 positions show.
int defaultNumberWidth(double value);

class Value {
 public:
  Value() = default;  // absent
  Value(const Value&) = default;
  Value(Value&&) noexcept = default;
  Value& operator=(const Value&) = default;
  Value& operator=(Value&&) noexcept = default;
  // A list that this value alone holds goes without recursion, however deeply
  // it nests (releaseList).
  ~Value();

  static Value text(std::string bytes);
  static Value integer(std::int64_t value);
  static Value integer(std::int64_t value, int width);
  static Value number(double value, int width, int decimals);
  static Value date(std::int32_t julianDay);
  static Value timestamp(std::int32_t julianDay, std::int32_t milliseconds);
  static Value logical(bool value);
  static Value list(std::shared_ptr<List> elements);
  static Value newList(std::size_t count = 0);  // `count` absent elements
  static Value codeBlock(std::shared_ptr<CodeBlock> block);
  static Value object(std::shared_ptr<Object> object);

  Kind kind() const { return kind_; }
  bool isAbsent() const { return kind_ == Kind::Absent; }
  bool isText() const { return kind_ == Kind::Text; }
  bool isNumber() const { return kind_ == Kind::Number; }
  bool isLogical() const { return kind_ == Kind::Logical; }
  bool isList() const { return kind_ == Kind::List; }

  // Accessors; each requires the matching kind.
  const std::string& text() const { return text_; }
  bool isInteger() const { return isInteger_; }    // Number: held as an integer
  std::int64_t integerValue() const { return i_; }  // Number held as an integer
  double numberValue() const;                      // Number, integer or not
  int width() const { return width_; }             // Number: integer-part width
  int decimals() const { return decimals_; }       // Number: count of decimals
  std::int32_t julianDay() const { return static_cast<std::int32_t>(i_); }  // Date, Timestamp
  std::int32_t milliseconds() const { return ms_; }                         // Timestamp
  bool logical() const { return i_ != 0; }                                  // Logical
  List& elements() const { return *list_; }                                 // List
  const std::shared_ptr<List>& listRef() const { return list_; }            // List
  const std::shared_ptr<CodeBlock>& codeBlock() const { return block_; }    // CodeBlock
  const std::shared_ptr<Object>& object() const { return object_; }         // Object

 private:
  static void releaseList(std::shared_ptr<List> list);

  Kind kind_ = Kind::Absent;
  bool isInteger_ = false;
  std::int16_t width_ = 0;
  std::int16_t decimals_ = 0;
  std::int32_t ms_ = 0;
  std::int64_t i_ = 0;
  double d_ = 0.0;
  std::string text_;
  std::shared_ptr<List> list_;
  std::shared_ptr<CodeBlock> block_;
  std::shared_ptr<Object> object_;
};

const char* kindName(Kind kind);

// Exact equality: texts of the same bytes and length, numbers of the same value
// (2 equals 2.0), the same day, day and time, truth; absent equals only absent;
// lists, code blocks and objects only the same instance. Any other pairing of
// kinds raises the runtime argument error of `operation` (it does not return).
bool exactlyEqual(const Value& a, const Value& b, std::string_view operation = "==");

// Leading blanks, tabs, LFs and CRs go, and trailing blanks only.
std::string trimText(std::string_view text);
// The same for a value; anything but text raises the runtime argument error.
std::string trim(const Value& value);

// Absent, a text of only blanks/tabs/LFs/CRs, the number 0, the empty date,
// false, or a list without elements. A timestamp, a code block or an object
// is never empty.
bool isEmpty(const Value& value);

// Checked reads, for routines that take a value they did not make (an
// argument, a memory variable another routine created): the content when the
// value is of the kind asked for, else the runtime argument error of
// `operation` with the value attached (they do not return then).
const std::string& textOf(const Value& value, std::string_view operation);
double numberOf(const Value& value, std::string_view operation);
std::int64_t integerOf(const Value& value, std::string_view operation);  // a whole number
bool logicalOf(const Value& value, std::string_view operation);
std::int32_t dateOf(const Value& value, std::string_view operation);  // the day number
List& listOf(const Value& value, std::string_view operation);

// A readable form of a value, for error reports and test failures: numbers
// whole with their decimals, lists to a depth of 8; at most about 16 KiB and
// 1000 values, whatever the value holds ("..." where it stops).
std::string describe(const Value& value);

}  // namespace rt
