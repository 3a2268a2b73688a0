// Form, date and value helpers of the shared routines: lists compared element
// for element, a date moved on by a year, input masks, the items of a combo
// box from the rows of a table, and the choice of the code page.
#pragma once

#include <cstddef>
#include <string>

#include "runtime/value.h"

namespace helpers {

// True when both are lists of the same length whose elements are equal in
// pairs: lists element for element at every depth, other values when they are
// of the same kind and exactly equal (1 and "1" are unequal, without an
// error). A pair of lists that is already under comparison, as in lists that
// hold themselves, counts as equal. Never fails.
bool ACOMPARE(const rt::Value& first, const rt::Value& second);

// The same day and month one year later; the empty date for 29 February, for
// the empty date and when the next year lies beyond 9999. A value that is not
// a date (absent included) raises the argument error of DTOC.
rt::Value GODPLUS(const rt::Value& date);

// The longest mask KREIRAJMASKA builds.
inline constexpr std::size_t kLongestMask = 65535;

// The input mask of a number of n digits: "9" for every whole number from 1 up
// to n ("" below 1; 2.5 gives "99"). A value that is not a number (absent
// included), or an n beyond kLongestMask, raises the argument error.
std::string KREIRAJMASKA(const rt::Value& n);

// Puts into `items` (the caller's variable, by reference) a new list with one
// text per row: the trimmed value 2 of the row, followed by "-" and the
// trimmed value 3 when that is not empty. Returns the position (from 1) of the
// last row whose value 1 equals `key` exactly, or 1 when none does, when
// `skip` is true or when there are no rows. Rows that are not a list raise the
// argument error; then, as each row is reached, its value 2 is trimmed, its
// value 3 tested and trimmed, skip tested and value 1 compared, and the first
// failure raises: a row that is not a list, the argument error; a row without
// the value reached, the bound error (so {1, 2} fails at the trimming of 2); a
// value 2 that is not text or a non-empty value 3 that is not text, the
// argument error of the trimming; a skip that is not a logical, the argument
// error "conditional"; a value 1 that cannot be compared with the key, the
// argument error. `items` keeps its value when an error is raised.
int NAPUNINIZIZAKOMBO(rt::Value& items, const rt::Value& rows, const rt::Value& key, const rt::Value& skip);

// Selects the code page "EN" (code page 437, one byte one character) for the
// whole process, from now on.
void POSTAVIENCODEPAGE();

// Does nothing; in particular it does not select UTF-8 again.
void POSTAVILOKCODEPAGE();

}  // namespace helpers
