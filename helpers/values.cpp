#include "helpers/values.h"

#include <set>
#include <utility>
#include <vector>

#include "runtime/codepage.h"
#include "runtime/dates.h"
#include "runtime/errors.h"

namespace helpers {

bool ACOMPARE(const rt::Value& first, const rt::Value& second) {
  if (!first.isList() || !second.isList() || first.elements().size() != second.elements().size()) return false;
  // The walk keeps its own stack, so no depth of nesting reaches the native
  // one. A pair is remembered from its first visit: any unequal pair ends the
  // walk, so every remembered pair is under comparison or found equal, and a
  // second visit counts it as equal. That ends lists that hold themselves and
  // compares lists shared many times over only once.
  struct Pending {
    const rt::List* first;
    const rt::List* second;
    std::size_t next;
  };
  std::set<std::pair<const rt::List*, const rt::List*>> visited{{&first.elements(), &second.elements()}};
  std::vector<Pending> stack{{&first.elements(), &second.elements(), 0}};
  while (!stack.empty()) {
    Pending& top = stack.back();
    if (top.next == top.first->size()) {
      stack.pop_back();
      continue;
    }
    const rt::Value& a = (*top.first)[top.next];
    const rt::Value& b = (*top.second)[top.next];
    ++top.next;
    if (!a.isList()) {
      if (a.kind() != b.kind() || !rt::exactlyEqual(a, b)) return false;
      continue;
    }
    if (!b.isList() || a.elements().size() != b.elements().size()) return false;
    if (visited.emplace(&a.elements(), &b.elements()).second) stack.push_back({&a.elements(), &b.elements(), 0});
  }
  return true;
}

rt::Value GODPLUS(const rt::Value& date) {
  const std::int32_t day = rt::dateOf(date, "DTOC");
  if (day == 0) return rt::Value::date(0);
  const std::chrono::year_month_day now = rt::calendarDateOf(day);
  return rt::Value::date(rt::julianDayOf(now + std::chrono::years{1}));
}

std::string KREIRAJMASKA(const rt::Value& n) {
  const double positions = rt::numberOf(n, "<=");
  if (!(positions >= 1)) return "";
  if (positions >= static_cast<double>(kLongestMask + 1)) rt::raiseArgumentError("KREIRAJMASKA", {n});
  return std::string(static_cast<std::size_t>(positions), '9');
}

namespace {

// Value n (from 1) of a row, reached by array access: a row that is not a list
// is the argument error, one too short for n the bound error.
const rt::Value& valueOf(const rt::Value& row, std::size_t n) {
  const rt::List& values = rt::listOf(row, "array access");
  if (n > values.size()) rt::raiseBoundError({row, rt::Value::integer(static_cast<std::int64_t>(n))});
  return values[n - 1];
}

}  // namespace

int NAPUNINIZIZAKOMBO(rt::Value& items, const rt::Value& rows, const rt::Value& key, const rt::Value& skip) {
  const rt::List& all = rt::listOf(rows, "LEN");
  rt::Value texts = rt::Value::newList(all.size());
  int result = 1;
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Each value is reached in turn, so value 2 is trimmed before value 3 is looked at.
    std::string text = rt::trim(valueOf(all[i], 2));
    if (const rt::Value& more = valueOf(all[i], 3); !rt::isEmpty(more)) text += "-" + rt::trim(more);
    texts.elements()[i] = rt::Value::text(std::move(text));
    if (!rt::logicalOf(skip, "conditional") && rt::exactlyEqual(valueOf(all[i], 1), key))
      result = static_cast<int>(i) + 1;
  }
  items = std::move(texts);
  return result;
}

void POSTAVIENCODEPAGE() { rt::selectCodePage(rt::CodePage::EN); }

void POSTAVILOKCODEPAGE() {}

}  // namespace helpers
