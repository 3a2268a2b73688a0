// The table of memory variables: named values found by name at run time,
// without regard to ASCII case. PRIVATE variables belong to the running routine
// that created them, are visible to every routine it calls, hide outer
// variables of the same name and go when it returns; PUBLIC ones live on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value.h"

namespace rt {

// The name as the table keeps it: ASCII a-z turned to upper case, other bytes as they are.
std::string upperName(std::string_view name);

// A running routine. Construct one on entry to every routine that owns
// PRIVATE variables; they are released when it goes out of scope, on every path.
class Scope {
 public:
  explicit Scope(std::string routine);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  int uncaughtAtEntry_;  // exceptions in flight when the routine began
};

// The routines that are running, outermost first (for error reports).
std::vector<std::string> runningRoutines();

// The routines that were running when an exception last began to unwind them,
// outermost first, and forgets them; empty when none was unwound since the
// last call or a routine has returned normally since. For the boundaries that
// report an exception after the routines are gone.
std::vector<std::string> takeUnwoundRoutines();

// Declares a PRIVATE of the innermost running routine (absent value: declared
// without one). It hides any visible variable of the name; declaring a name the
// routine already owns gives that variable the new value.
void declarePrivate(std::string_view name, Value value = {});

// Declares a PUBLIC; an existing PUBLIC of the name keeps its value.
void declarePublic(std::string_view name, Value value = {});

// The visible variable of the name, or nullptr: the newest PRIVATE among the
// running routines, else the PUBLIC.
Value* findVisible(std::string_view name);

// The visible variable's value; raises "Variable does not exist" when none.
const Value& get(std::string_view name);

// The visible variable's text: "Variable does not exist" when there is none,
// the argument error of `operation` (of the name itself when no operation is
// given) when it holds no text.
const std::string& getText(std::string_view name, std::string_view operation = {});

// The runtime error "Variable does not exist" for the name.
[[noreturn]] void raiseNoVariable(std::string_view name);

// Assigns the visible variable, or creates a PRIVATE of the innermost running
// routine when no variable of the name is visible.
void assign(std::string_view name, Value value);

// The PUBLIC that survives releaseAll (and so a non-additive restore).
inline constexpr std::string_view kGetList = "GETLIST";

// Releases every PRIVATE of every running routine and every PUBLIC but a
// PUBLIC named GETLIST.
void releaseAll();

// The walk over the names that have a visible variable, in descending byte
// order of their upper-case form (a name after every longer name that begins
// with it). Given the name visited last it finds its place again, so names
// added or removed in between are neither skipped nor repeated.
std::optional<std::string> firstName();
std::optional<std::string> nextName(std::string_view after);

}  // namespace rt
