// The installer's window written in plain Win32 calls, the yardstick for what
// the kit adds to the start: the same resources (manifest, icon, button
// images), the same window with its eleven controls, font, icon, button image
// lists and tooltips (made after the first show), the same dialog keys, and
// none of the runtime.
#include <windows.h>
#include <commctrl.h>

#include <iterator>

namespace {

// Each control's id is this number plus its index in kControls; GetDlgItem finds controls by the
// same sum.
constexpr int kFirstId = 1001;
// A message of the application's own range, posted when the window shows, so that tooltips are
// built later than the window itself.
constexpr UINT kCreateTooltips = WM_APP + 1;

enum class Kind { Label, Button, Edit, Combo, Check };

struct ControlSpec {
  Kind kind;
  const wchar_t* windowClass;
  DWORD style;
  DWORD exStyle;
  int x, y, width, height;
  const wchar_t* text;
  const wchar_t* tooltip;  // nullptr: none
  const wchar_t* image;    // icon resource beside the caption, nullptr: none
};

constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kEdit = ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP;
// The combo's height counts its dropped list: 20 for the box plus 200 gives 220.
constexpr int kComboList = 200;  // the open list's height, added to the box's

// The order here sets each control's id, so moving an entry changes which control gets the focus
// at start (index 1, the first "..." button) and which id each tooltip looks up.
const ControlSpec kControls[] = {
    {Kind::Label, WC_STATICW, SS_LEFT, 0, 30, 20, 150, 20, L"Dosja e instalimit:", nullptr, nullptr},
    {Kind::Button, WC_BUTTONW, kButton, 0, 200, 20, 20, 20, L"...", nullptr, nullptr},
    {Kind::Edit, WC_EDITW, kEdit, WS_EX_CLIENTEDGE, 230, 20, 320, 20, L"c:\\Korvelo",
     L"Shkruani dosjen n\u00eb t\u00eb cil\u00ebn aplikacioni do t\u00eb kopjohet", nullptr},
    {Kind::Label, WC_STATICW, SS_LEFT, 0, 30, 60, 150, 30, L"Dosja e baz\u00ebs s\u00eb t\u00eb dh\u00ebnave:",
     nullptr, nullptr},
    {Kind::Button, WC_BUTTONW, kButton, 0, 200, 60, 20, 20, L"...", nullptr, nullptr},
    {Kind::Edit, WC_EDITW, kEdit, WS_EX_CLIENTEDGE, 230, 60, 320, 20, L"c:\\Korvelo",
     L"Shkruani dosjen ku ndodhet baza e t\u00eb dh\u00ebnave ose do t\u00eb kopjohet", nullptr},
    {Kind::Label, WC_STATICW, SS_LEFT, 0, 30, 100, 150, 20, L"Gjuha e aplikimit:", nullptr, nullptr},
    {Kind::Combo, WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, 230, 100, 200, 20 + kComboList, L"",
     L"Gjuha e aplikimit", nullptr},
    {Kind::Check, WC_BUTTONW, BS_AUTOCHECKBOX | WS_TABSTOP, 0, 150, 160, 300, 28,
     L"Krijo nj\u00eb shkurtore (shortcut)",
     L"A krijohet nj\u00eb shkurtore desktopi (shortcut) gjat\u00eb instalimit t\u00eb programit?", nullptr},
    {Kind::Button, WC_BUTTONW, kButton, 0, 60, 205, 115, 35, L"&Konfirmo", nullptr, L"img24OK"},
    {Kind::Button, WC_BUTTONW, kButton, 0, 410, 205, 115, 35, L"&Anulo", nullptr, L"img24Cancel"},
};

void createTooltips(HWND window) {
  // One tooltip window serves every control; TTF_IDISHWND makes each tool's id the control's
  // handle, and TTF_SUBCLASS lets the tooltip watch the control's mouse messages itself; the
  // maximum width of 400 makes long texts wrap onto several lines.
  HWND tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
  SendMessageW(tooltip, TTM_SETMAXTIPWIDTH, 0, 400);
  for (int i = 0; i < static_cast<int>(std::size(kControls)); ++i) {
    if (kControls[i].tooltip == nullptr) {
      continue;
    }
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(window, kFirstId + i));
    tool.lpszText = const_cast<wchar_t*>(kControls[i].tooltip);
    SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // A nonzero wParam means the window is being shown. The posted message waits in the queue
    // until the loop runs, which is after UpdateWindow has painted the window.
    case WM_SHOWWINDOW:
      if (wParam) {
        PostMessageW(window, kCreateTooltips, 0, 0);
      }
      break;
    case kCreateTooltips:
      createTooltips(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void addImage(HWND button, const wchar_t* image) {
  // Sizes 0, 0 load the icon at its size in the resource; the 24 by 24 list holds its own copy of
  // the image, so the icon is destroyed at once.
  auto* icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), image, IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR));
  HIMAGELIST list = ImageList_Create(24, 24, ILC_COLOR32, 1, 0);
  ImageList_AddIcon(list, icon);
  DestroyIcon(icon);
  BUTTON_IMAGELIST images{};
  images.himl = list;
  images.margin = {4, 0, 0, 0};
  images.uAlign = BUTTON_IMAGELIST_ALIGN_LEFT;
  SendMessageW(button, BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&images));
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  // Registers the common control classes, the tooltip class among them, before any control is
  // made.
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  if (!InitCommonControlsEx(&controls)) {
    return 1;
  }
  HDC screen = GetDC(nullptr);
  // A negative height asks for the character height: 9 points at the screen's pixels per inch,
  // e.g. MulDiv(9, 96, 72) = 12 pixels at 96.
  HFONT font = CreateFontW(-MulDiv(9, GetDeviceCaps(screen, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, L"Arial");
  ReleaseDC(nullptr, screen);

  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A system colour index plus one stands for that colour's brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"KorveloRawWindow";
  if (!RegisterClassExW(&windowClass)) {
    return 1;
  }
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Instalimi p\u00ebr versionin e Korvelo:2.3",
                                WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 200, 200, 600, 300, nullptr, nullptr,
                                instance, nullptr);
  if (window == nullptr) {
    return 1;
  }
  // Both icons come from the same resource at the system's big and small sizes; LR_SHARED leaves
  // their lifetime to the system.
  for (const int size : {SM_CXICON, SM_CXSMICON}) {
    const int pixels = GetSystemMetrics(size);
    SendMessageW(window, WM_SETICON, size == SM_CXICON ? ICON_BIG : ICON_SMALL,
                 reinterpret_cast<LPARAM>(LoadImageW(instance, L"myIcon", IMAGE_ICON, pixels, pixels, LR_SHARED)));
  }
  for (int i = 0; i < static_cast<int>(std::size(kControls)); ++i) {
    const ControlSpec& c = kControls[i];
    // Every control gets WS_GROUP along with its own style, and its id is passed in the menu
    // argument.
    HWND control = CreateWindowExW(c.exStyle, c.windowClass, c.text, WS_CHILD | WS_VISIBLE | WS_GROUP | c.style, c.x,
                                   c.y, c.width, c.height, window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstId + i)), instance, nullptr);
    if (control == nullptr) {
      return 1;
    }
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (c.kind == Kind::Combo) {
      SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Shqip"));
      SendMessageW(control, CB_SETCURSEL, 0, 0);
    } else if (c.kind == Kind::Edit) {
      // A limit of 0 raises the edit's text limit to its largest.
      SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
    } else if (c.kind == Kind::Check) {
      SendMessageW(control, BM_SETCHECK, BST_CHECKED, 0);
    }
    if (c.image != nullptr) {
      addImage(control, c.image);
    }
  }

  ShowWindow(window, SW_SHOWNORMAL);
  // The focus is set after the show, to the control with index 1.
  SetFocus(GetDlgItem(window, kFirstId + 1));
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // IsDialogMessageW handles Tab, the arrow keys and Enter as in a dialog; a message it has
    // handled must not be dispatched a second time.
    if (!IsDialogMessageW(window, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  // The font outlives the controls, which use it until the window is destroyed.
  DeleteObject(font);
  return 0;
}
