// The kit's folder dialog. Windows build only.
#pragma once

#include <string>

namespace kit {

// The system's folder-browse dialog, modal to the active window, rooted at
// the computer (its drives), in the new style with an edit box and a button
// for a new folder, no prompt and no folder preselected. A typed name that is
// no folder is refused with the error beep and the dialog stays open. Returns
// the chosen folder's full path; "" on Cancel, and for a chosen place that is
// no folder of the file system.
std::string GETFOLDER();

}  // namespace kit
