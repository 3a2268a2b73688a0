#include "helpers/folder_test.h"

#include "helpers/paths.h"
#include "runtime/files.h"

namespace helpers {

bool IMAFOLDER(std::string_view path) { return rt::searchFindsVisible(folderSearchPattern(path), true); }

}  // namespace helpers
