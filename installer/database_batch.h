// The database batch "instalDb.bat": the lines that feed the SQL scripts to
// the SQLite shell for a new database.
#pragma once

#include <string>
#include <string_view>

namespace installer {

inline constexpr std::string_view kDatabaseBatchFile = "instalDb.bat";
inline constexpr std::string_view kDatabaseFile = "rv.db";

// What follows "grupi_" in the name of the third script: "MKA" for Albanian in
// MK, "KS" for Albanian in KS, else the language code itself (exact,
// case-sensitive comparisons).
std::string groupScriptSuffix(std::string_view languageCode, std::string_view countryCode);

// The whole text of the batch: three lines, one per script ("dbskripta.sql",
// "ocistitabele.sql", "grupi_" + suffix + ".sql"), each
//   sqlite3 "<database folder>\rv.db" < <script> CR LF
// with the database path quoted for a batch line ("%" written twice). The
// folder is taken as typed; it must fit in batch quotes (helpers::fitsInBatchQuotes),
// and the text's lines must fit in a batch line (helpers::fitsInBatchLines).
std::string databaseBatchText(std::string_view databaseFolder, std::string_view languageCode,
                              std::string_view countryCode);

}  // namespace installer
