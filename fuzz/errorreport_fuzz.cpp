// The error report on arbitrary fields: bytes of any value in every text,
// numbers of any value, width and decimals, lists that share elements and hold
// themselves. The HTML form holds only the report's own tags, each cell reads
// back to its field, the whole is valid UTF-8, and its size stays bounded by
// the fields it shows.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/errorreport.h"

namespace {

void check(bool holds) {
  if (!holds) std::abort();
}

// Builds values from the input; every list it makes stays in `lists`, so that
// later values can share them and the cycles can be broken at the end.
class ValueMaker {
 public:
  explicit ValueMaker(FuzzedDataProvider& input) : input_(input) {}
  ~ValueMaker() {
    for (const auto& list : lists_) list->clear();
  }
  ValueMaker(const ValueMaker&) = delete;
  ValueMaker& operator=(const ValueMaker&) = delete;

  rt::Value make(int depth) {
    switch (input_.ConsumeIntegralInRange(0, 9)) {
      case 0: return rt::Value();
      case 1: return rt::Value::text(input_.ConsumeRandomLengthString(4096));
      case 2: return rt::Value::integer(input_.ConsumeIntegral<std::int64_t>(), input_.ConsumeIntegral<std::int16_t>());
      case 3: {
        const double value = input_.ConsumeFloatingPoint<double>();
        return rt::Value::number(value, input_.ConsumeIntegral<std::int16_t>(), input_.ConsumeIntegral<std::int16_t>());
      }
      case 4: return rt::Value::date(input_.ConsumeIntegral<std::int32_t>());
      case 5: return rt::Value::timestamp(input_.ConsumeIntegral<std::int32_t>(), input_.ConsumeIntegral<std::int32_t>());
      case 6: return rt::Value::logical(input_.ConsumeBool());
      case 7:
        if (!lists_.empty()) return rt::Value::list(lists_[input_.ConsumeIntegralInRange<std::size_t>(0, lists_.size() - 1)]);
        [[fallthrough]];
      default: return makeList(depth);
    }
  }

 private:
  rt::Value makeList(int depth) {
    auto elements = std::make_shared<rt::List>();
    lists_.push_back(elements);
    const rt::Value list = rt::Value::list(elements);
    const int count = depth < 4 ? input_.ConsumeIntegralInRange(0, 6) : 0;
    for (int i = 0; i < count; ++i) elements->push_back(make(depth + 1));
    const int selves = input_.ConsumeIntegralInRange(0, 12);
    for (int i = 0; i < selves; ++i) elements->push_back(list);
    return list;
  }

  FuzzedDataProvider& input_;
  std::vector<std::shared_ptr<rt::List>> lists_;
};

// Reads a cell back: entities and "<kbd>\xHH</kbd>" escapes to their bytes.
// Anything else that looks like markup fails the check.
std::string unescape(std::string_view html) {
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
  constexpr std::string_view kOpen = "<kbd>\\x", kClose = "</kbd>";
  const auto hex = [](char c) {
    check((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'));
    return c <= '9' ? c - '0' : c - 'A' + 10;
  };
  std::string out;
  while (!html.empty()) {
    if (html.starts_with(kOpen)) {
      check(html.size() >= kOpen.size() + 2 + kClose.size());
      out += static_cast<char>(hex(html[kOpen.size()]) * 16 + hex(html[kOpen.size() + 1]));
      check(html.substr(kOpen.size() + 2, kClose.size()) == kClose);
      html.remove_prefix(kOpen.size() + 2 + kClose.size());
      continue;
    }
    check(html[0] != '<' && html[0] != '>' && html[0] != '"' && html[0] != '\'');
    if (html[0] == '&') {
      bool known = false;
      for (const auto& [entity, c] : kEntities) {
        if (html.starts_with(entity)) {
          out += c;
          html.remove_prefix(entity.size());
          known = true;
          break;
        }
      }
      check(known);
      continue;
    }
    out += html[0];
    html.remove_prefix(1);
  }
  return out;
}

// Takes `prefix` off the front of `html`, failing when it is not there.
void expect(std::string_view& html, std::string_view prefix) {
  check(html.starts_with(prefix));
  html.remove_prefix(prefix.size());
}

// The text up to `end`, unescaped; `html` moves past `end`.
std::string cell(std::string_view& html, std::string_view end) {
  const std::size_t at = html.find(end);
  check(at != std::string_view::npos);
  std::string text = unescape(html.substr(0, at));
  html.remove_prefix(at + end.size());
  return text;
}

bool isValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<std::uint8_t>(bytes[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 0;
    if (length == 0 || i + length > bytes.size()) return false;
    std::uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(bytes[i + k]);
      if (next >> 6 != 0x2) return false;
      point = point << 6 | (next & 0x3F);
    }
    static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  ValueMaker values(input);
  kit::ErrorReport report;
  report.time = {input.ConsumeIntegral<int>(), input.ConsumeIntegral<int>(), input.ConsumeIntegral<int>(),
                 input.ConsumeIntegral<int>(), input.ConsumeIntegral<int>(), input.ConsumeIntegral<int>()};
  rt::RuntimeError& e = report.error;
  e.subsystem = input.ConsumeRandomLengthString(64);
  e.genCode = static_cast<rt::GenCode>(input.ConsumeIntegral<int>());
  e.description = input.ConsumeRandomLengthString(1024);
  e.subCode = input.ConsumeIntegral<int>();
  e.operation = input.ConsumeRandomLengthString(256);
  e.fileName = input.ConsumeRandomLengthString(1024);
  e.osCode = input.ConsumeIntegral<int>();
  e.canRetry = input.ConsumeBool();
  e.canDefault = input.ConsumeBool();
  for (int i = input.ConsumeIntegralInRange(0, 4); i > 0; --i) report.routines.push_back(input.ConsumeRandomLengthString(64));
  for (int i = input.ConsumeIntegralInRange(0, 8); i > 0; --i) e.args.push_back(values.make(0));

  const std::vector<kit::ReportField> fields = kit::reportFields(report);
  const std::string html = kit::reportHtml(report);
  check(isValidUtf8(html));

  // An escape takes at most 15 bytes per byte; a described value is bounded.
  std::size_t shown = e.subsystem.size() + e.description.size() + 64;
  for (const auto& [label, value] : fields) {
    check(value.size() <= 17 * 1024 + e.description.size() + e.fileName.size() + e.operation.size() + 512);
    shown += label.size() + value.size() + 64;
  }
  check(html.size() <= 15 * shown);

  std::string_view rest = html;
  expect(rest, "<h3>");
  check(cell(rest, "</h3>\r\n") == "Error " + e.subsystem + "/" + std::to_string(static_cast<int>(e.genCode)) + ": " +
                                       e.description);
  expect(rest, "<table border=\"1\">\r\n");
  for (const auto& [label, value] : fields) {
    expect(rest, "<tr><th align=\"left\">");
    check(cell(rest, "</th><td>") == label);
    check(cell(rest, "</td></tr>\r\n") == value);
  }
  check(rest == "</table>\r\n<hr>\r\n");
  return 0;
}
