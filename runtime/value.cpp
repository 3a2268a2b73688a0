#include "runtime/value.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/errors.h"
#include "runtime/numbertext.h"

namespace rt {

int defaultNumberWidth(double value) {
  return (value > 9999999999.0 || value < -999999999.0) ? 20 : 10;
}

Value Value::text(std::string bytes) {
  Value v;
  v.kind_ = Kind::Text;
  v.text_ = std::move(bytes);
  return v;
}

Value Value::integer(std::int64_t value) {
  return integer(value, defaultNumberWidth(static_cast<double>(value)));
}

Value Value::integer(std::int64_t value, int width) {
  Value v;
  v.kind_ = Kind::Number;
  v.isInteger_ = true;
  v.i_ = value;
  v.width_ = static_cast<std::int16_t>(width);
  return v;
}

Value Value::number(double value, int width, int decimals) {
  Value v;
  v.kind_ = Kind::Number;
  v.d_ = value;
  v.width_ = static_cast<std::int16_t>(width);
  v.decimals_ = static_cast<std::int16_t>(decimals);
  return v;
}

Value Value::date(std::int32_t julianDay) {
  Value v;
  v.kind_ = Kind::Date;
  v.i_ = julianDay;
  return v;
}

Value Value::timestamp(std::int32_t julianDay, std::int32_t milliseconds) {
  Value v;
  v.kind_ = Kind::Timestamp;
  v.i_ = julianDay;
  v.ms_ = milliseconds;
  return v;
}

Value Value::logical(bool value) {
  Value v;
  v.kind_ = Kind::Logical;
  v.i_ = value ? 1 : 0;
  return v;
}

Value Value::list(std::shared_ptr<List> elements) {
  Value v;
  v.kind_ = Kind::List;
  v.list_ = std::move(elements);
  return v;
}

Value Value::newList(std::size_t count) { return list(std::make_shared<List>(count)); }

Value Value::codeBlock(std::shared_ptr<CodeBlock> block) {
  Value v;
  v.kind_ = Kind::CodeBlock;
  v.block_ = std::move(block);
  return v;
}

Value Value::object(std::shared_ptr<Object> object) {
  Value v;
  v.kind_ = Kind::Object;
  v.object_ = std::move(object);
  return v;
}

Value::~Value() {
  if (list_ && list_.use_count() == 1) releaseList(std::move(list_));
}

// Takes the lists out of the elements of `list` before it goes: a list that
// only it held waits on a stack of our own and goes the same way in turn, any
// other loses one holder. The destructors of the elements then find no list to
// release, so no depth of nesting reaches the native stack. Every list is taken
// out, not only those held once, so that of two holders in the same nest the
// later one finds itself alone.
void Value::releaseList(std::shared_ptr<List> list) {
  std::vector<std::shared_ptr<List>> pending;
  pending.push_back(std::move(list));
  while (!pending.empty()) {
    const std::shared_ptr<List> current = std::move(pending.back());
    pending.pop_back();
    for (Value& element : *current) {
      std::shared_ptr<List> inner = std::move(element.list_);
      if (inner && inner.use_count() == 1) pending.push_back(std::move(inner));
    }
  }
}

double Value::numberValue() const { return isInteger_ ? static_cast<double>(i_) : d_; }

const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::Absent: return "absent";
    case Kind::Text: return "text";
    case Kind::Number: return "number";
    case Kind::Date: return "date";
    case Kind::Timestamp: return "timestamp";
    case Kind::Logical: return "logical";
    case Kind::List: return "list";
    case Kind::CodeBlock: return "code block";
    case Kind::Object: return "object";
  }
  return "?";
}

namespace {

bool numbersEqual(const Value& a, const Value& b) {
  if (a.isInteger() && b.isInteger()) return a.integerValue() == b.integerValue();
  return a.numberValue() == b.numberValue();
}

}  // namespace

bool exactlyEqual(const Value& a, const Value& b, std::string_view operation) {
  // An absent value meets any kind without an error: equal only to absent.
  if (a.isAbsent() || b.isAbsent()) return a.isAbsent() && b.isAbsent();
  if (a.kind() != b.kind()) raiseArgumentError(operation, {a, b});
  switch (a.kind()) {
    case Kind::Text: return a.text() == b.text();
    case Kind::Number: return numbersEqual(a, b);
    case Kind::Date: return a.julianDay() == b.julianDay();
    case Kind::Timestamp: return a.julianDay() == b.julianDay() && a.milliseconds() == b.milliseconds();
    case Kind::Logical: return a.logical() == b.logical();
    case Kind::List: return a.listRef() == b.listRef();
    case Kind::CodeBlock: return a.codeBlock() == b.codeBlock();
    case Kind::Object: return a.object() == b.object();
    case Kind::Absent: return true;  // handled above; listed so every kind is named
  }
  return false;
}

namespace {

bool isLeadingSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::string trimText(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && isLeadingSpace(text[begin])) ++begin;
  std::size_t end = text.size();
  while (end > begin && text[end - 1] == ' ') --end;
  return std::string(text.substr(begin, end - begin));
}

std::string trim(const Value& value) {
  return trimText(textOf(value, "ALLTRIM"));
}

const std::string& textOf(const Value& value, std::string_view operation) {
  if (!value.isText()) raiseArgumentError(operation, {value});
  return value.text();
}

double numberOf(const Value& value, std::string_view operation) {
  if (!value.isNumber()) raiseArgumentError(operation, {value});
  return value.numberValue();
}

std::int64_t integerOf(const Value& value, std::string_view operation) {
  if (!value.isNumber()) raiseArgumentError(operation, {value});
  if (value.isInteger()) return value.integerValue();
  const double d = value.numberValue();
  // 2^63 is exact as a double; every whole double below it converts.
  if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0) || d != std::trunc(d)) {
    raiseArgumentError(operation, {value});
  }
  return static_cast<std::int64_t>(d);
}

bool logicalOf(const Value& value, std::string_view operation) {
  if (!value.isLogical()) raiseArgumentError(operation, {value});
  return value.logical();
}

std::int32_t dateOf(const Value& value, std::string_view operation) {
  if (value.kind() != Kind::Date) raiseArgumentError(operation, {value});
  return value.julianDay();
}

List& listOf(const Value& value, std::string_view operation) {
  if (!value.isList()) raiseArgumentError(operation, {value});
  return value.elements();
}

bool isEmpty(const Value& value) {
  switch (value.kind()) {
    case Kind::Absent: return true;
    case Kind::Text:
      for (char c : value.text())
        if (!isLeadingSpace(c)) return false;
      return true;
    case Kind::Number: return value.numberValue() == 0.0;
    case Kind::Date: return value.julianDay() == 0;
    case Kind::Logical: return !value.logical();
    case Kind::List: return value.elements().empty();
    // Kinds that have no empty value, not even the timestamp of day 0.
    case Kind::Timestamp: return false;
    case Kind::CodeBlock: return false;
    case Kind::Object: return false;
  }
  return false;
}

namespace {

// A description is bounded by its work, not only by its depth: a list that
// holds itself k times has k^depth paths. It stops after this many values or
// characters, and shows where it stopped with "...".
constexpr int kDescribeDepth = 8;
constexpr std::size_t kDescribeValues = 1000;
constexpr std::size_t kDescribeChars = 16 * 1024;
// Decimals shown for a number: what it holds, within 0 to this.
constexpr int kMaxShownDecimals = 255;

std::string numberText(const Value& value) {
  if (value.isInteger()) return std::to_string(value.integerValue());
  return fixedText(value.numberValue(), std::min(static_cast<int>(value.decimals()), kMaxShownDecimals));
}

class Describer {
 public:
  std::string take() { return std::move(out_); }

  void add(const Value& value, int depth) {
    ++values_;
    switch (value.kind()) {
      case Kind::Absent: out_ += "NIL"; return;
      case Kind::Text: addText(value.text()); return;
      case Kind::Number: out_ += numberText(value); return;
      case Kind::Date: out_ += "date " + std::to_string(value.julianDay()); return;
      case Kind::Timestamp:
        out_ += "timestamp " + std::to_string(value.julianDay()) + "+" + std::to_string(value.milliseconds()) + "ms";
        return;
      case Kind::Logical: out_ += value.logical() ? ".T." : ".F."; return;
      case Kind::List: addList(value.elements(), depth); return;
      case Kind::CodeBlock: out_ += "code block"; return;
      case Kind::Object: out_ += "object"; return;
    }
  }

 private:
  bool spent() const { return values_ >= kDescribeValues || out_.size() >= kDescribeChars; }

  void addText(std::string_view text) {
    out_ += '"';
    const std::size_t room = kDescribeChars > out_.size() ? kDescribeChars - out_.size() : 0;
    if (text.size() <= room) {
      out_ += text;
    } else {
      // Cut before a UTF-8 continuation byte, not inside a character.
      std::size_t cut = room;
      while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
      out_ += text.substr(0, cut);
      out_ += "...";
    }
    out_ += '"';
  }

  void addList(const List& elements, int depth) {
    if (depth >= kDescribeDepth) {
      out_ += "{...}";
      return;
    }
    out_ += '{';
    for (std::size_t i = 0; i < elements.size(); ++i) {
      if (i) out_ += ", ";
      if (spent()) {
        out_ += "...";
        break;
      }
      add(elements[i], depth + 1);
    }
    out_ += '}';
  }

  std::string out_;
  std::size_t values_ = 0;
};

}  // namespace

std::string describe(const Value& value) {
  Describer describer;
  describer.add(value, 0);
  return describer.take();
}

}  // namespace rt
