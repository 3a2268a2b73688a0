/*
 * Keeps every memory variable in one process-wide table, keyed by the upper-case name, with a
 * stack of frames for the running routines. Scope pushes a frame on entry and, on destruction,
 * pops the PRIVATEs that frame owns before popping the frame itself. Lookups take the newest
 * PRIVATE of a name, else its PUBLIC. The name walk relies on the map's descending order and on
 * upper_bound, so it needs no iterator kept between calls.
 */
#include "runtime/memvars.h"

#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <utility>

#include "runtime/asciicase.h"
#include "runtime/errors.h"

namespace rt {

namespace {

struct Private {
  std::size_t frame;  // index of the owning routine in Table::frames
  Value value;
};

// Everything the table holds under one name. Privates are kept newest last (a
// deque, so adding one leaves the others where they are).
struct Entry {
  bool hasPublic = false;
  Value publicValue;
  std::deque<Private> privates;

  Value* visible() {
    if (!privates.empty()) return &privates.back().value;
    return hasPublic ? &publicValue : nullptr;
  }
  bool unused() const { return !hasPublic && privates.empty(); }
};

struct Frame {
  std::string routine;
  std::vector<std::string> names;  // names under which this routine owns a PRIVATE
};

// One thread uses the table, so the walk needs no lock: it finds its place
// again by the last name it visited.
struct Table {
  // Each entry here holds a PUBLIC or at least one PRIVATE: scope exit and releaseAll erase any
  // entry left unused.
  std::map<std::string, Entry, std::greater<>> names;  // descending byte order
  std::vector<Frame> frames{Frame{"", {}}};             // frames[0]: outside every routine
};

Table& table() {
  static Table t;
  return t;
}

std::vector<std::string>& unwoundRoutines() {
  static std::vector<std::string> routines;
  return routines;
}

// Frame 0 is never popped, so this is 0 outside every routine, and a PRIVATE declared there lasts
// until releaseAll.
std::size_t currentFrame() { return table().frames.size() - 1; }

Entry* findEntry(const std::string& upper) {
  auto& names = table().names;
  auto it = names.find(upper);
  return it == names.end() ? nullptr : &it->second;
}

void eraseIfUnused(const std::string& upper) {
  auto& names = table().names;
  auto it = names.find(upper);
  if (it != names.end() && it->second.unused()) names.erase(it);
}

}  // namespace

std::string upperName(std::string_view name) { return asciiUpper(name); }

Scope::Scope(std::string routine) : uncaughtAtEntry_(std::uncaught_exceptions()) {
  table().frames.push_back(Frame{std::move(routine), {}});
}

Scope::~Scope() {
  // The innermost routine that an exception unwinds still sees all of them.
  if (std::uncaught_exceptions() > uncaughtAtEntry_) {
    // Only the first Scope destroyed in an unwind finds the list empty. It records the routines
    // while its own frame is still on the stack, so the innermost routine is included.
    if (unwoundRoutines().empty()) unwoundRoutines() = runningRoutines();
  } else {
    unwoundRoutines().clear();
  }
  Table& t = table();
  const std::size_t index = currentFrame();
  // The PRIVATEs of this frame are at the back of each deque, because every inner frame has
  // already popped its own. The loop stops at the first PRIVATE owned by an outer routine.
  for (const std::string& upper : t.frames.back().names) {
    if (Entry* entry = findEntry(upper)) {
      while (!entry->privates.empty() && entry->privates.back().frame == index) entry->privates.pop_back();
      eraseIfUnused(upper);
    }
  }
  t.frames.pop_back();
}

std::vector<std::string> runningRoutines() {
  std::vector<std::string> routines;
  for (std::size_t i = 1; i < table().frames.size(); ++i) routines.push_back(table().frames[i].routine);
  return routines;
}

std::vector<std::string> takeUnwoundRoutines() { return std::exchange(unwoundRoutines(), {}); }

void declarePrivate(std::string_view name, Value value) {
  const std::string upper = upperName(name);
  const std::size_t frame = currentFrame();
  Entry& entry = table().names[upper];
  // The back PRIVATE can belong to this frame only if this routine declared it, so redeclaring a
  // name reuses that variable instead of stacking a second one.
  if (!entry.privates.empty() && entry.privates.back().frame == frame) {
    entry.privates.back().value = std::move(value);
    return;
  }
  entry.privates.push_back(Private{frame, std::move(value)});
  table().frames[frame].names.push_back(upper);
}

void declarePublic(std::string_view name, Value value) {
  Entry& entry = table().names[upperName(name)];
  if (entry.hasPublic) return;
  entry.hasPublic = true;
  entry.publicValue = std::move(value);
}

Value* findVisible(std::string_view name) {
  Entry* entry = findEntry(upperName(name));
  return entry ? entry->visible() : nullptr;
}

const Value& get(std::string_view name) {
  if (const Value* value = findVisible(name)) return *value;
  raiseNoVariable(name);
}

const std::string& getText(std::string_view name, std::string_view operation) {
  return textOf(get(name), operation.empty() ? name : operation);
}

void raiseNoVariable(std::string_view name) {
  raiseFatal(makeError(GenCode::NoVariable, 1003, upperName(name)));
}

void assign(std::string_view name, Value value) {
  // This can be a PRIVATE of an outer routine, and the assignment changes it for that routine too.
  if (Value* visible = findVisible(name)) {
    *visible = std::move(value);
    return;
  }
  declarePrivate(name, std::move(value));
}

void releaseAll() {
  auto& names = table().names;
  for (auto it = names.begin(); it != names.end();) {
    Entry& entry = it->second;
    entry.privates.clear();
    // GETLIST keeps its PUBLIC, but its PRIVATEs still go.
    if (it->first != kGetList) {
      entry.hasPublic = false;
      entry.publicValue = Value();
    }
    it = entry.unused() ? names.erase(it) : std::next(it);
  }
  // Clearing the frames' lists means later Scope destructors find nothing of theirs to pop.
  for (Frame& frame : table().frames) frame.names.clear();
}

std::optional<std::string> firstName() {
  auto& names = table().names;
  if (names.empty()) return std::nullopt;
  return names.begin()->first;
}

std::optional<std::string> nextName(std::string_view after) {
  auto& names = table().names;
  // With std::greater, upper_bound gives the first name ordered after `after`, that is the next
  // smaller one. It works even when `after` itself has been removed.
  auto it = names.upper_bound(upperName(after));
  if (it == names.end()) return std::nullopt;
  return it->first;
}

}  // namespace rt
