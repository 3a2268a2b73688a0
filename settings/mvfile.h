// The memory-variable file: MVSAVE writes the visible memory variables that a
// name mask selects, one record each (see mvfile_format.h), and MVRESTORE
// reads them back into variables of the same names. Both take the call's
// arguments as runtime values, so that wrong arguments raise the runtime's
// argument errors as for any other call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/value.h"

namespace settings {

// Sub-codes of the runtime errors these routines raise.
inline constexpr int kOpenErrorCode = 2005;          // Open error: the file cannot be read
inline constexpr int kCreateErrorCode = 2006;        // Create error: the file cannot be created
inline constexpr int kRestoreArgumentsCode = 2007;   // Argument error of __MVRESTORE
inline constexpr int kSaveArgumentsCode = 2008;      // Argument error of __MVSAVE
inline constexpr int kWriteErrorCode = 2009;         // Write error while the file is written

// `__MVSAVE`(file name: text, mask: text, include: logical). Writes one record
// for every visible variable of a storable kind whose name matches the mask
// (include true) or does not (include false); a mask beginning with "*"
// selects every name. ".mem" is appended to a name without extension.
// The new file is written beside the old one, under a name unique to the
// save ("<file>.<number>.tmp"), and takes its place only when complete,
// keeping the old file's attributes and security; so the old file survives
// any failure, and the new one is removed on every road that fails.
// Fails with runtime errors: arguments other than exactly text, text, logical:
// the argument error (sub-code 2008), nothing touched. The file cannot be
// claimed (another opener holds it, it is read-only) or the new file cannot be
// created: the create error (2006) naming that file, offering retry and
// default; default returns, the old file as it was. A write to the new file
// fails (a full disk): the write error (2009) naming the new file; the new
// file cannot take the old one's place: the write error naming the file; both
// offer retry (writes again from the start) and default.
void MVSAVE(const std::vector<rt::Value>& args);

// `__MVRESTORE`(file name: text, additive: logical [, mask: text [, include:
// logical]]). With additive false every variable but a PUBLIC GETLIST is
// released first. Every complete record that the mask selects (default: all)
// gives its value to the visible variable of its name or creates a PRIVATE of
// the calling routine. Returns the value of the last complete record, absent
// when there is none, and false when the file cannot be opened and the error
// is answered with default.
// Fails with runtime errors: the first argument not a text or the second not a
// logical: the argument error (2007), nothing released or read. The file
// cannot be opened: the open error (2005) with the OS code (2: missing, 32
// under Windows: held unshared), offering retry and default.
// A damaged file is not an error: reading stops at the first cut record.
rt::Value MVRESTORE(const std::vector<rt::Value>& args);

// The file name both routines use: ".mem" appended when the last component
// ("\", "/" and ":" separate them) has no dot after its first character.
std::string completeFileName(std::string_view name);

}  // namespace settings
