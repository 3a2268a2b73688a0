// A small window of known make for the driver's own test: real controls with
// IDs, a tooltip, dialog-style keys, a message box, and exit codes that tell
// which way it ended (0 close box, 3 after the box, 5 by its Cyrillic button).
#include <windows.h>
#include <commctrl.h>

namespace {

// The IDs run 1001 to 1005 in this order, and addControl indexes kPlace by id - kGo, so the order
// here and the rows of kPlace must match one to one.
enum : int { kGo = 1001, kEdit, kCombo, kCheck, kPress };
// Each row is x, y, width and height in the client coordinates of g_window. The combo box's height
// of 200 also covers its dropped-down list.
constexpr int kPlace[][4] = {
    {10, 10, 60, 24}, {80, 10, 150, 22}, {10, 50, 120, 200}, {140, 50, 100, 20}, {10, 90, 80, 30}};

// Parent of every control and every tool, so it must exist before addControl or addTip is called.
HWND g_window = nullptr;

// Precondition: id lies in kGo..kPress, or kPlace is read out of bounds. The control ID goes in
// through the HMENU argument, which is how GetDlgItem(g_window, kGo) finds the button later.
HWND addControl(const wchar_t* kind, const wchar_t* text, DWORD style, int id) {
  const int* place = kPlace[id - kGo];
  return CreateWindowExW(0, kind, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, place[0], place[1], place[2],
                         place[3], g_window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

// TTF_IDISHWND makes uId the control's handle, so the tip covers the whole control. TTF_SUBCLASS
// lets the tooltip watch that control's mouse messages itself, so the window procedure does not
// relay them.
void addTip(HWND tooltip, HWND control, const wchar_t* text) {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = g_window;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = const_cast<wchar_t*>(text);
  SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// The exit code tells a test how the window ended. ExitProcess stops at once and skips the message
// loop. MessageBoxW runs its own modal loop, so code 3 comes only after the box is dismissed.
LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == kGo && HIWORD(wParam) == BN_CLICKED) {
        MessageBoxW(window, L"pressed", L"Probe box", MB_OK);
        ExitProcess(3);
      }
      if (LOWORD(wParam) == kPress && HIWORD(wParam) == BN_CLICKED) {
        ExitProcess(5);
      }
      // Any other notification, from the edit, combo or check box, is handled here and does
      // nothing.
      return 0;
    // The close box destroys the window. PostQuitMessage(0) then ends the GetMessageW loop, and
    // wWinMain returns 0.
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  // ICC_WIN95_CLASSES registers the tooltip class among others; the CreateWindowExW for
  // TOOLTIPS_CLASSW below depends on it.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  // A system colour index plus one stands in for a brush by Win32 convention.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"KorveloProbeWindow";
  RegisterClassW(&windowClass);
  g_window = CreateWindowExW(0, L"KorveloProbeWindow", L"Проба", WS_OVERLAPPEDWINDOW, 100, 100, 300, 200, nullptr,
                             nullptr, instance, nullptr);

  // The ampersand makes G the Alt mnemonic. IsDialogMessageW in the loop below turns that key into
  // a click.
  addControl(L"BUTTON", L"&Go", BS_PUSHBUTTON, kGo);
  HWND edit = addControl(L"EDIT", L"текст", WS_BORDER | ES_AUTOHSCROLL, kEdit);
  HWND combo = addControl(L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_VSCROLL, kCombo);
  SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"один"));
  SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"two"));
  // Index 1 is "two", because without CBS_SORT the items keep the order they were added in.
  SendMessageW(combo, CB_SETCURSEL, 1, 0);
  HWND check = addControl(L"BUTTON", L"Check", BS_AUTOCHECKBOX, kCheck);
  SendMessageW(check, BM_SETCHECK, BST_CHECKED, 0);
  // The mnemonic here is a Cyrillic letter, and a click on this button ends the process with code
  // 5.
  addControl(L"BUTTON", L"&Жми", BS_PUSHBUTTON, kPress);

  // Created with zero size, because a tooltip sizes and places itself when it shows. Its owner is
  // g_window.
  HWND tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                                 g_window, nullptr, instance, nullptr);
  addTip(tooltip, edit, L"Подсказка поля");
  addTip(tooltip, check, L"Check tip");

  ShowWindow(g_window, SW_SHOW);
  // The Go button starts with the keyboard focus, so Tab order and keys begin from it.
  SetFocus(GetDlgItem(g_window, kGo));

  MSG message;
  // GetMessageW returns 0 on WM_QUIT and -1 on failure. The test for > 0 stops on both.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // IsDialogMessageW gives this plain window dialog keys: Tab, arrows and mnemonics. It
    // dispatches the messages it handles itself, so those messages must not be dispatched again.
    if (!IsDialogMessageW(g_window, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return 0;
}
