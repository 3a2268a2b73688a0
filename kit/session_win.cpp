/*
 * Prepares the kit for a run: the Session constructor sets the UTF-8 code page, registers the
 * common controls, makes the default font and declares the default icon variable, and any failure
 * ends the process through the error report. The font's handle sits in a file-level variable so
 * defaultFont can lend it while the Session lives, and OLE is started on demand and shut down with
 * the Session.
 */
#include "kit/session.h"
#include "kit/session_win.h"

#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <utility>

#include "kit/errorhandler_win.h"
#include "kit/handles_win.h"
#include "kit/window.h"
#include "runtime/codepage.h"
#include "runtime/memvars.h"
#include "runtime/wintext.h"

namespace kit {

namespace {

constexpr int kPointsPerInch = 72;

HFONT sessionFont = nullptr;
// OLE starts when a routine first needs it (automation objects, the folder
// dialog, shell execution), not with the session: most runs never need it.
bool oleStarted = false;

[[noreturn]] void failedToStart(std::string_view operation, int osCode) {
  rt::RuntimeError e = rt::makeError(rt::GenCode::Create, 0, operation);
  e.subsystem = std::string(kKitSubsystem);
  e.description = "The program's windows cannot be prepared";
  e.osCode = osCode;
  reportAndExit(e);
}

}  // namespace

UniqueGdiObject createFont(const FontArgs& args) {
  const UniqueScreenDc screen(GetDC(nullptr));
  // Without a screen DC the system's default of 96 pixels per inch is used.
  const int pixelsPerInch = screen ? GetDeviceCaps(screen.get(), LOGPIXELSY) : USER_DEFAULT_SCREEN_DPI;
  // A negative height asks for the character height, not the cell; 9 points at 96 pixels per inch
  // gives MulDiv(9, 96, 72) = 12, so -12.
  return UniqueGdiObject(CreateFontW(-MulDiv(args.points, pixelsPerInch, kPointsPerInch), 0, 0, 0,
                                     args.bold ? FW_BOLD : FW_NORMAL, args.italic, args.underline, args.strikeout,
                                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                     DEFAULT_PITCH | FF_SWISS, rt::toWide(args.name).c_str()));
}

struct Session::Resources {
  UniqueGdiObject font = createFont({});
};

void startOle() {
  if (oleStarted) return;
  const HRESULT hr = OleInitialize(nullptr);
  if (FAILED(hr)) {
    rt::RuntimeError e = rt::makeError(rt::GenCode::NoObject, 0, "OleInitialize");
    e.subsystem = std::string(kKitSubsystem);
    e.description = "COM cannot be started";
    e.osCode = static_cast<int>(hr);
    rt::raiseFatal(std::move(e));
  }
  oleStarted = true;
}

Session::Session() {
  rt::selectCodePage(rt::CodePage::UTF8);
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  if (!InitCommonControlsEx(&controls)) failedToStart("InitCommonControlsEx", static_cast<int>(GetLastError()));
  resources_ = std::make_unique<Resources>();
  if (!resources_->font) failedToStart("CreateFont", static_cast<int>(GetLastError()));
  sessionFont = static_cast<HFONT>(resources_->font.get());
  rt::declarePublic(kDefaultIconVariable, rt::Value::text(""));
}

Session::~Session() {
  // Windows go first, while the font they use still exists; the font is deleted only when
  // resources_ is destroyed after this body.
  destroyAllWindows();
  sessionFont = nullptr;
  // The exchange clears the flag so a later Session starts OLE again, and OleUninitialize runs
  // only after OleInitialize succeeded.
  if (std::exchange(oleStarted, false)) OleUninitialize();
}

HFONT defaultFont() { return sessionFont; }

void runProgram(const std::function<void()>& entry) {
  const Session session;
  // The handler as a lambda: a std::function made from a function pointer
  // would bring the library's type descriptions of pointers and fundamental
  // types into the program (some 6 KB).
  const auto handler = [](const rt::RuntimeError& e) { return handleRuntimeError(e); };
  // A runtime error that comes back from the protected call is reported and ends the process;
  // otherwise the process ends with code 0.
  if (const std::optional<rt::RuntimeError> error = rt::protectedCall(handler, entry))
    reportAndExit(*error);
  ExitProcess(0);
}

}  // namespace kit
