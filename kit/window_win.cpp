/*
 * Keeps a registry of the kit's named windows and routes their Win32 messages to their controls.
 * DEFINEWINDOW creates a hidden top-level window and marks it as the one being defined. While it
 * is marked, windowForNewControl hands it to the control kinds, and ENDWINDOW clears the mark.
 * Each control is made by createControl with an id taken from the current control count, and must
 * then be passed to add, so that controlById can map WM_COMMAND and WM_NOTIFY ids back to it by
 * index. ACTIVATEWINDOW shows the windows and runs the message loop; closing a window, the Release
 * method and the end of the loop all go through RELEASEALLWINDOWS, which destroys every window and
 * exits.
 */
#include "kit/window_win.h"

#include <algorithm>
#include <utility>

#include "kit/errorhandler_win.h"
#include "kit/properties.h"
#include "kit/session_win.h"
#include "runtime/errors.h"
#include "runtime/memvars.h"
#include "runtime/wintext.h"

namespace kit {

namespace {

constexpr int kTooltipWidth = 400;  // long tips wrap at this width
// Posted when a window is first shown: its tooltips are made then.
constexpr UINT kCreateTooltips = WM_APP + 1;

// Owns the windows in definition order; defining points into windows while a definition is open
// and is null otherwise.
struct Registry {
  std::vector<std::unique_ptr<Window>> windows;
  Window* defining = nullptr;
};

Registry& registry() {
  static Registry r;
  return r;
}

HINSTANCE instance() { return GetModuleHandleW(nullptr); }

rt::Value textValue(std::string_view text) { return rt::Value::text(std::string(text)); }

// Linear search using sameName; the first match in definition order is returned, and definitions
// refuse duplicates anyway.
Window* findWindow(std::string_view name) {
  for (const auto& window : registry().windows)
    if (sameName(window->name(), name)) return window.get();
  return nullptr;
}

// The raise ends the call when no window has the name, so nothing is returned after it.
Window& windowNamed(std::string_view operation, std::string_view name, std::vector<rt::Value> args) {
  if (Window* window = findWindow(name)) return *window;
  rt::raiseArgumentError(operation, std::move(args));
}

Control& controlNamed(std::string_view operation, const Window& window, std::string_view name,
                      std::vector<rt::Value> args) {
  if (Control* control = window.control(name)) return *control;
  rt::raiseArgumentError(operation, std::move(args));
}

// The icon named by the kit variable, in one size; nullptr when the variable is
// empty. A variable that holds no text is the argument error of _DEFINEWINDOW.
HICON defaultIcon(int size) {
  const rt::Value* variable = rt::findVisible(kDefaultIconVariable);
  // A variable that does not exist gives no icon, the same as one holding empty text.
  if (variable == nullptr) return nullptr;
  const std::string& name = rt::textOf(*variable, "_DEFINEWINDOW");
  if (name.empty()) return nullptr;
  // With LR_SHARED the system keeps the icon, so it is never destroyed here; loading per size lets
  // one resource serve both the big and the small icon.
  const HANDLE icon = LoadImageW(instance(), rt::toWide(name).c_str(), IMAGE_ICON, size, size, LR_SHARED);
  if (icon == nullptr) raiseResourceError("_DEFINEWINDOW", name, "Icon resource not found");
  return static_cast<HICON>(icon);
}

}  // namespace

void raiseCreateError(std::string_view operation, std::string_view name) {
  rt::RuntimeError e = rt::makeError(rt::GenCode::Create, 0, operation);
  e.subsystem = std::string(kKitSubsystem);
  e.osCode = static_cast<int>(GetLastError());
  e.args = {textValue(name)};
  rt::raiseFatal(std::move(e));
}

void raiseResourceError(std::string_view operation, std::string_view resource, std::string_view description) {
  rt::RuntimeError e = rt::makeError(rt::GenCode::Open, 0, operation);
  e.subsystem = std::string(kKitSubsystem);
  e.description = std::string(description);
  e.fileName = std::string(resource);
  e.osCode = static_cast<int>(GetLastError());
  rt::raiseFatal(std::move(e));
}

// The lambda runs on the first call only and its result is kept, so a failed registration raises
// the create error on that call and every later one without retrying.
const wchar_t* Window::registeredClass() {
  static const std::wstring name = rt::toWide(kWindowClassName);
  static const bool registered = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance();
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The +1 is the Win32 rule for giving a system colour, rather than a brush handle, as the
    // class background.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = name.c_str();
    return RegisterClassExW(&wc) != 0;
  }();
  if (!registered) raiseCreateError("_DEFINEWINDOW", kWindowClassName);
  return name.c_str();
}

Window::Window(std::string name, const Placement& place, std::string_view title) : name_(std::move(name)) {
  const wchar_t* windowClass = registeredClass();
  // Both icons are loaded before the window is made, so a missing resource raises before any
  // window exists.
  const HICON bigIcon = defaultIcon(GetSystemMetrics(SM_CXICON));
  const HICON smallIcon = defaultIcon(GetSystemMetrics(SM_CXSMICON));
  // Passing this as the creation parameter lets procedure store it on WM_NCCREATE; messages that
  // arrive before that go to DefWindowProcW.
  hwnd_ = UniqueWindow(CreateWindowExW(0, windowClass, rt::toWide(title).c_str(),
                                       WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, place.column, place.row, place.width,
                                       place.height, nullptr, nullptr, instance(), this));
  if (!hwnd_) raiseCreateError("_DEFINEWINDOW", name_);
  // Both icons come from the same variable: defaultIcon returns null only when it names nothing,
  // so the small icon is null exactly when the big one is.
  if (bigIcon != nullptr) {
    SendMessageW(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
    SendMessageW(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
  }
}

// These resets destroy the tooltip window before the main window and its children; controls_,
// declared earlier, is destroyed after this body.
Window::~Window() {
  tooltip_.reset();
  hwnd_.reset();
}

HWND Window::createControl(std::string_view operation, std::string_view name, const wchar_t* windowClass,
                           DWORD style, const Placement& place, std::string_view text, DWORD exStyle) {
  // Example: with two controls already added, the next control gets id 1003. The count only grows
  // in add, so add must follow each createControl before the next one.
  const int id = kFirstControlId + static_cast<int>(controls_.size());
  const HWND control = CreateWindowExW(exStyle, windowClass, rt::toWide(text).c_str(),
                                       WS_CHILD | WS_VISIBLE | WS_GROUP | style, place.column, place.row,
                                       place.width, place.height, hwnd(),
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance(), nullptr);
  if (control == nullptr) raiseCreateError(operation, name);
  // Every control starts with the kit's font; a caller may replace it afterwards, as the status
  // bar does with its own font.
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(defaultFont()), FALSE);
  return control;
}

void Window::addTooltip(std::string_view operation, std::string_view name, HWND control, std::string_view text) {
  // Nothing is made here; the tip is only recorded until createTooltips runs after the window is
  // first shown.
  if (text.empty()) return;
  tooltips_.push_back({std::string(operation), std::string(name), control, rt::toWide(text)});
}

void Window::createTooltips() {
  // One tooltip window serves all tips of this window and is made on the first pending tip; with
  // none pending, nothing is created.
  for (Tooltip& tip : tooltips_) {
    if (!tooltip_) {
      tooltip_ = UniqueWindow(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                              WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd(), nullptr,
                                              instance(), nullptr));
      if (!tooltip_) raiseCreateError(tip.operation, tip.name);
      SendMessageW(tooltip_.get(), TTM_SETMAXTIPWIDTH, 0, kTooltipWidth);
    }
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // TTF_IDISHWND makes uId the control's handle, and TTF_SUBCLASS lets the tooltip watch the
    // control's mouse messages itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = hwnd();
    tool.uId = reinterpret_cast<UINT_PTR>(tip.control);
    tool.lpszText = tip.text.data();
    if (!SendMessageW(tooltip_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)))
      raiseCreateError(tip.operation, tip.name);
  }
  // Clearing the list makes later WM_SHOWWINDOW messages post nothing; tips added after this are
  // made at the next show.
  tooltips_.clear();
}

void Window::add(std::unique_ptr<Control> control) { controls_.push_back(std::move(control)); }

Control* Window::control(std::string_view name) const {
  for (const auto& control : controls_)
    if (sameName(control->name(), name)) return control.get();
  return nullptr;
}

// Example: id 1003 gives index 2. Ids below 1001 or past the last control give nullptr, such as
// the 0 that DM_GETDEFID uses when no child has the focus.
Control* Window::controlById(int id) const {
  const int index = id - kFirstControlId;
  if (index < 0 || index >= static_cast<int>(controls_.size())) return nullptr;
  return controls_[static_cast<std::size_t>(index)].get();
}

void Window::show() {
  const auto takesFocus = [](const std::unique_ptr<Control>& c) {
    // Only an enabled control with WS_TABSTOP qualifies; the first such control in definition
    // order gets the focus, and it is also remembered in focus_ for later activations.
    return (GetWindowLongW(c->hwnd(), GWL_STYLE) & WS_TABSTOP) != 0 && IsWindowEnabled(c->hwnd());
  };
  const auto first = std::ranges::find_if(controls_, takesFocus);
  focus_ = first == controls_.end() ? nullptr : (*first)->hwnd();
  ShowWindow(hwnd(), SW_SHOWNORMAL);
  if (focus_ != nullptr) SetFocus(focus_);
  UpdateWindow(hwnd());
}

LRESULT CALLBACK Window::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // self was read before this clear, so WM_NCDESTROY still reaches handle, and no later message
  // can reach a destroyed Window.
  if (message == WM_NCDESTROY) SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  // The kit's boundary: the actions of the controls run from here, and nothing
  // may unwind through Windows' dispatch of the message.
  LRESULT result = 0;
  runGuarded([&] { result = self->handle(hwnd, message, wParam, lParam); });
  return result;
}

LRESULT Window::handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // lParam is zero for menu and accelerator commands; only notifications from a control, which
      // carry its handle, are routed by the low-word id.
      if (lParam != 0) {
        if (Control* control = controlById(LOWORD(wParam))) control->command(HIWORD(wParam));
      }
      return 0;
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
      Control* control = controlById(static_cast<int>(header.idFrom));
      // The sender's handle must match the control found by the id, so a notification from another
      // window that carries the same id is ignored.
      if (control != nullptr && control->hwnd() == header.hwndFrom) control->notify(header);
      return 0;
    }
    case WM_SIZE:
      // Every control hears of the resize in definition order; returning 0 here skips
      // DefWindowProcW.
      for (const auto& control : controls_) control->windowResized();
      return 0;
    case DM_GETDEFID: {
      // Enter presses the push button that has the focus, as in a dialog.
      const HWND focus = GetFocus();
      // IsDialogMessageW asks for the default id. Returning the focused push button's id with
      // DC_HASDEFID makes Enter press it; 0 leaves Enter with no default.
      const int id = focus != nullptr && IsChild(hwnd, focus) ? GetDlgCtrlID(focus) : 0;
      const bool pushButton =
          controlById(id) != nullptr &&
          (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
      return pushButton ? MAKELRESULT(id, DC_HASDEFID) : 0;
    }
    case WM_ACTIVATE:
      // Keep the focus on the control that had it when the window was left.
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(hwnd, focus)) focus_ = focus;
        return 0;
      }
      // A nonzero high word means the window is minimised; in that case DefWindowProcW handles the
      // activation.
      if (focus_ != nullptr && HIWORD(wParam) == 0) {
        SetFocus(focus_);
        return 0;
      }
      break;
    case WM_SETFOCUS:
      if (focus_ != nullptr) {
        SetFocus(focus_);
        return 0;
      }
      break;
    case WM_SHOWWINDOW:
      // The tooltips wait for the message loop, after the first paint; when
      // the message cannot be posted they are made at once.
      if (wParam && !tooltips_.empty() && !PostMessageW(hwnd, kCreateTooltips, 0, 0)) createTooltips();
      break;
    case kCreateTooltips:
      createTooltips();
      return 0;
    case WM_CLOSE:
      // RELEASEALLWINDOWS does not return, so the fall-through into default is never reached.
      RELEASEALLWINDOWS();
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

Window& windowForNewControl(std::string_view operation, std::string_view controlName) {
  Window* window = registry().defining;
  // Both overloads refuse a control name the window already has, so each name maps to a single
  // control of that window.
  if (window == nullptr || window->control(controlName) != nullptr)
    rt::raiseArgumentError(operation, {textValue(controlName)});
  return *window;
}

Window& windowForNewControl(std::string_view operation, std::string_view windowName, std::string_view controlName) {
  Window* window = findWindow(windowName);
  if (window == nullptr || window->control(controlName) != nullptr)
    rt::raiseArgumentError(operation, {textValue(windowName), textValue(controlName)});
  return *window;
}

// The pointer points into the registry's window and stays valid only until that window is
// destroyed.
const std::string* definingWindowName() {
  const Window* window = registry().defining;
  return window == nullptr ? nullptr : &window->name();
}

void DEFINEWINDOW(const WindowArgs& args) {
  Registry& r = registry();
  // Only one definition may be open at a time, and window names must be unique.
  if (r.defining != nullptr || findWindow(args.name) != nullptr)
    rt::raiseArgumentError("_DEFINEWINDOW", {textValue(args.name)});
  // The window is built before it is pushed: if construction raises, nothing is registered and no
  // definition is opened.
  r.windows.push_back(std::make_unique<Window>(args.name, args.place, args.title));
  r.defining = r.windows.back().get();
}

void ENDWINDOW() {
  Registry& r = registry();
  if (r.defining == nullptr) rt::raiseArgumentError("_ENDWINDOW", {});
  r.defining = nullptr;
}

void ACTIVATEWINDOW(const std::vector<std::string>& names) {
  std::vector<Window*> windows;
  // All names are resolved before any window is shown, so an unknown name raises while nothing is
  // visible yet.
  for (const std::string& name : names) windows.push_back(&windowNamed("_ACTIVATEWINDOW", name, {textValue(name)}));
  for (Window* window : windows) window->show();
  MSG msg;
  // GetMessageW returns 0 for WM_QUIT and -1 on failure; both leave the loop and release the
  // windows.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // Dialog-style keys (Tab, access keys, Enter) for the kit's windows.
    const HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    const bool kitWindow = std::ranges::any_of(registry().windows, [root](const auto& w) { return w->hwnd() == root; });
    if (kitWindow && IsDialogMessageW(root, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  RELEASEALLWINDOWS();
}

rt::Value GETPROPERTY(std::string_view window, std::string_view property) {
  const std::vector<rt::Value> args = {textValue(window), textValue(property)};
  const Window& w = windowNamed("GETPROPERTY", window, args);
  const std::optional<Property> p = propertyNamed(property);
  RECT rect{};
  // The value property and a failed GetWindowRect are both the argument error. Example: a
  // rectangle from 100,50 to 740,530 gives height 480 and width 640.
  if (!p || *p == Property::Value || !GetWindowRect(w.hwnd(), &rect)) rt::raiseArgumentError("GETPROPERTY", args);
  return rt::Value::integer(*p == Property::Height ? rect.bottom - rect.top : rect.right - rect.left);
}

rt::Value GETPROPERTY(std::string_view window, std::string_view control, std::string_view property) {
  const std::vector<rt::Value> args = {textValue(window), textValue(control), textValue(property)};
  const Control& c = controlNamed("GETPROPERTY", windowNamed("GETPROPERTY", window, args), control, args);
  std::optional<rt::Value> value;
  // Any property other than value, or a control whose value() is empty, leaves value empty and
  // raises the argument error.
  if (propertyNamed(property) == Property::Value) value = c.value();
  if (!value) rt::raiseArgumentError("GETPROPERTY", args);
  return *std::move(value);
}

void SETPROPERTY(std::string_view window, std::string_view control, std::string_view property,
                 const rt::Value& value) {
  const std::vector<rt::Value> args = {textValue(window), textValue(control), textValue(property), value};
  Control& c = controlNamed("SETPROPERTY", windowNamed("SETPROPERTY", window, args), control, args);
  if (propertyNamed(property) != Property::Value || !c.setValue(value)) rt::raiseArgumentError("SETPROPERTY", args);
}

void DOMETHOD(std::string_view window, std::string_view method) {
  const std::vector<rt::Value> args = {textValue(window), textValue(method)};
  (void)windowNamed("DOMETHOD", window, args);
  if (methodNamed(method) != Method::Release) rt::raiseArgumentError("DOMETHOD", args);
  RELEASEALLWINDOWS();
}

void RELEASEALLWINDOWS() {
  destroyAllWindows();
  ExitProcess(0);
}

void destroyAllWindows() {
  Registry& r = registry();
  // defining is cleared first so no control can be added while windows are destroyed; clearing the
  // vector runs each Window destructor.
  r.defining = nullptr;
  r.windows.clear();
}

}  // namespace kit
