// Opening a document of the product through Windows Explorer, after its
// existence and its file name have been tested. Windows build only.
#pragma once

#include <string_view>

namespace helpers {

// The texts of the two boxes, memory variables the calling product provides.
inline constexpr std::string_view kNoSuchFileMessageVariable = "CPORNEPOSTOIFAJLFAJL";
inline constexpr std::string_view kInvalidNameMessageVariable = "CPORNEISPRAVNOIMENAFAJL";
inline constexpr std::string_view kErrorTitleVariable = "CPORGRESKA";

// The batch file that hands the document to Explorer, in the current directory.
inline constexpr std::string_view kOpenerBatchFile = "otv.bat";

// `OTVORIFAJL`(path): when the whole path names an existing file (neither a
// folder, hidden nor system; wildcards allowed in its last component) whose
// file name passes VALIDFAJLNAME, writes "otv.bat" anew with the line that
// hands the path to Explorer and has the shell run it, without waiting.
// Otherwise it shows one information box, titled CPORGRESKA: CPORNEPOSTOIFAJLFAJL
// for a path that names no such file (or whose folder part holds a double
// quote or a byte below 32, or whose batch line would be longer than the
// command processor reads whole: each could break out of the quotes), or
// CPORNEISPRAVNOIMENAFAJL, a blank and the failing character. CHRZNAK is its
// own PRIVATE for the call. Each text is read only when its box is shown.
// Fails with runtime errors: a text that is not visible, "Variable does not
// exist"; one that is not text, the argument error. When "otv.bat" cannot be
// created or written, nothing is launched and nothing reported.
void OTVORIFAJL(std::string_view path);

}  // namespace helpers
