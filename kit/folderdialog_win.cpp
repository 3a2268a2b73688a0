#include "kit/folderdialog.h"

#include "kit/handles_win.h"
#include "kit/session_win.h"
#include "runtime/wintext.h"

namespace kit {

namespace {

// Refuses a typed name that is no folder: the error beep, and the dialog stays open.
int CALLBACK browseCallback(HWND, UINT message, LPARAM, LPARAM) {
  if (message == BFFM_VALIDATEFAILEDW) {
    MessageBeep(MB_ICONHAND);
    return 1;
  }
  return 0;
}

}  // namespace

std::string GETFOLDER() {
  startOle();  // the dialog's new style needs it
  PIDLIST_ABSOLUTE drives = nullptr;
  const UniqueItemIdList root(SUCCEEDED(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &drives)) ? drives
                                                                                                     : nullptr);
  wchar_t displayName[MAX_PATH] = {};
  BROWSEINFOW info{};
  info.hwndOwner = GetActiveWindow();
  info.pidlRoot = root.get();
  info.pszDisplayName = displayName;
  info.ulFlags = BIF_NEWDIALOGSTYLE | BIF_EDITBOX | BIF_VALIDATE;
  info.lpfn = browseCallback;
  const UniqueItemIdList chosen(SHBrowseForFolderW(&info));
  wchar_t path[MAX_PATH] = {};
  if (!chosen || !SHGetPathFromIDListW(chosen.get(), path)) return "";
  return rt::fromWide(path);
}

}  // namespace kit
