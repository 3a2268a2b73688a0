/*
 * Builds the text of instalDb.bat: three sqlite3 lines feeding scripts into rv.db inside the
 * database folder.
 */
#include "installer/database_batch.h"

#include "helpers/batch_file.h"

namespace installer {

std::string groupScriptSuffix(std::string_view languageCode, std::string_view countryCode) {
  // Albanian is split by country: SQ with MK gives grupi_MKA.sql, with KS grupi_KS.sql, and SQ
  // with any other code stays grupi_SQ.sql.
  if (languageCode == "SQ" && countryCode == "MK") return "MKA";
  if (languageCode == "SQ" && countryCode == "KS") return "KS";
  return std::string(languageCode);
}

std::string databaseBatchText(std::string_view databaseFolder, std::string_view languageCode,
                              std::string_view countryCode) {
  const std::string database =
      helpers::quotedForBatch(std::string(databaseFolder) + "\\" + std::string(kDatabaseFile));
  const std::string scripts[] = {"dbskripta.sql", "ocistitabele.sql",
                                 "grupi_" + groupScriptSuffix(languageCode, countryCode) + ".sql"};
  std::string text;
  for (const std::string& script : scripts) text += "sqlite3 " + database + " < " + script + " \r\n";
  return text;
}

}  // namespace installer
