#include "helpers/open_document.h"

#include <windows.h>

#include <string>

#include "helpers/batch_file.h"
#include "helpers/file_names.h"
#include "helpers/paths.h"
#include "kit/messagebox.h"
#include "kit/shell.h"
#include "runtime/files.h"
#include "runtime/memvars.h"

namespace helpers {

namespace {

constexpr std::string_view kRoutine = "OTVORIFAJL";

// The box, its text read before its title.
void showBox(const std::string& text) {
  const std::string title = rt::getText(kErrorTitleVariable, kRoutine);
  kit::MSGINFO(text, title);
}

}  // namespace

void OTVORIFAJL(std::string_view path) {
  rt::Scope routine{std::string(kRoutine)};
  rt::declarePrivate(kCheckedCharacterVariable, rt::Value::text(""));
  const std::string fileName = EXTRACTFAJLNAME(path);
  const std::string_view folder = path.substr(0, path.size() - fileName.size());
  const std::string line = explorerLine(path);
  if (!fitsInBatchQuotes(folder) || !fitsInBatchLines(line) || !rt::fileExists(path)) {
    showBox(rt::getText(kNoSuchFileMessageVariable, kRoutine));
    return;
  }
  if (!VALIDFAJLNAME(fileName)) {
    showBox(rt::getText(kInvalidNameMessageVariable, kRoutine) + " " +
            rt::getText(kCheckedCharacterVariable, kRoutine));
    return;
  }
  // Without a fresh batch an older one would open the previous document; a
  // batch that cannot be written (a folder of the name, an opener that holds
  // it, a current directory we may not write) ends only this call, quietly.
  if (tryWriteBatchFile(kOpenerBatchFile, line) != 0) return;
  kit::EXECUTE(kit::GETACTIVEWINDOW(), "", kOpenerBatchFile, "", "", SW_SHOW);
}

}  // namespace helpers
