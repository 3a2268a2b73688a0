/*
 * Tests window definitions through DEFINEWINDOW and ENDWINDOW and reads them back both through
 * GETPROPERTY and through Windows. A window exists, hidden, as soon as it is defined. Names of
 * windows, controls and properties match in any ASCII case, and the icon comes from the variable
 * the fixture sets before each test. Misuse must be an Argument error carrying the name of the
 * operation that raised it.
 */
#include "kit/controls.h"
#include "kit/window.h"
#include "kit_fixture_win.h"

namespace kit {
namespace {

using WindowTest = KitTest;

TEST_F(WindowTest, ExistsHiddenWithItsOuterSizeWhileBeingDefined) {
  DEFINEWINDOW({.name = "frmMain", .place = {200, 200, 600, 300}, .title = "Instalimi p\xC3\xABr versionin"});
  // place holds left, top, width and height, and height and width come back as integers equal to
  // the outer size given.
  EXPECT_PRED_FORMAT2(SameValue, GETPROPERTY("frmMain", "height"), rt::Value::integer(300));
  EXPECT_PRED_FORMAT2(SameValue, GETPROPERTY("frmMain", "width"), rt::Value::integer(600));
  EXPECT_PRED_FORMAT2(SameValue, GETPROPERTY("FRMMAIN", "Height"), rt::Value::integer(300));

  const HWND hwnd = windowTitled("Instalimi p\xC3\xABr versionin");
  ASSERT_NE(hwnd, nullptr);
  // ENDWINDOW has not run yet, so the window can be seen while its definition is open, and it is
  // not yet visible.
  EXPECT_FALSE(IsWindowVisible(hwnd));
  RECT rect{};
  ASSERT_TRUE(GetWindowRect(hwnd, &rect));
  EXPECT_EQ(rect.left, 200);
  EXPECT_EQ(rect.top, 200);
  ENDWINDOW();
}

TEST_F(WindowTest, IsAMainWindowWithTheButtonFaceBackground) {
  DEFINEWINDOW({.name = "frmMain", .place = {10, 10, 300, 200}, .title = "styles"});
  ENDWINDOW();
  const HWND hwnd = windowTitled("styles");
  ASSERT_NE(hwnd, nullptr);
  const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
  for (const LONG bit : {WS_CAPTION, WS_SYSMENU, WS_THICKFRAME, WS_MINIMIZEBOX, WS_MAXIMIZEBOX}) {
    SCOPED_TRACE(bit);
    EXPECT_EQ(style & bit, bit);
  }
  EXPECT_EQ(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  // The class background holds the system colour index plus one, the form Windows takes for a
  // system colour brush.
  EXPECT_EQ(GetClassLongPtrW(hwnd, GCLP_HBRBACKGROUND), static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));
}

TEST_F(WindowTest, TakesTheIconThatTheKitVariableNames) {
  DEFINEWINDOW({.name = "frmWithIcon", .place = {10, 10, 300, 200}, .title = "with icon"});
  ENDWINDOW();
  const HWND hwnd = windowTitled("with icon");
  EXPECT_NE(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0), 0);
  EXPECT_NE(SendMessageW(hwnd, WM_GETICON, ICON_SMALL, 0), 0);

  // An empty icon name gives a window with no icon rather than an error.
  rt::assign(kDefaultIconVariable, rt::Value::text(""));
  DEFINEWINDOW({.name = "frmNoIcon", .place = {10, 10, 300, 200}, .title = "no icon"});
  ENDWINDOW();
  EXPECT_EQ(SendMessageW(windowTitled("no icon"), WM_GETICON, ICON_BIG, 0), 0);
}

TEST_F(WindowTest, AnIconThatIsNoResourceIsAnOpenError) {
  rt::assign(kDefaultIconVariable, rt::Value::text("noSuchIcon"));
  const auto error = errorOf([] { DEFINEWINDOW({.name = "frmMain", .place = {10, 10, 300, 200}}); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->genCode, rt::GenCode::Open);
  // DEFINEWINDOW raises the error and names the missing resource as its file.
  EXPECT_EQ(error->fileName, "noSuchIcon");
  EXPECT_EQ(error->operation, "_DEFINEWINDOW");
}

TEST_F(WindowTest, AnIconVariableThatHoldsNoTextIsAnArgumentError) {
  // A value that is not text is an Argument error, not an Open error.
  rt::assign(kDefaultIconVariable, rt::Value::integer(5));
  const auto error = errorOf([] { DEFINEWINDOW({.name = "frmMain", .place = {10, 10, 300, 200}}); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->genCode, rt::GenCode::Argument);
  EXPECT_EQ(error->operation, "_DEFINEWINDOW");
}

TEST_F(WindowTest, MisuseIsAnArgumentErrorOfTheOperation) {
  const struct {
    const char* name;
    const char* operation;
    std::function<void()> misuse;
  } kCases[] = {
      {"a second window of the name", "_DEFINEWINDOW", [] { DEFINEWINDOW({.name = "FRMONE"}); }},
      {"a window while one is being defined", "_DEFINEWINDOW",
       [] {
         DEFINEWINDOW({.name = "frmTwo"});
         // A second DEFINEWINDOW before ENDWINDOW is refused.
         DEFINEWINDOW({.name = "frmThree"});
       }},
      {"end without a definition", "_ENDWINDOW", [] { ENDWINDOW(); }},
      {"a control without a definition", "_DEFINELABEL", [] { DEFINELABEL({.name = "lbl"}); }},
      {"a second control of the name", "_DEFINELABEL",
       [] {
         DEFINEWINDOW({.name = "frmTwo"});
         DEFINELABEL({.name = "lblA"});
         // A control name that differs only in case is the same name.
         DEFINELABEL({.name = "LBLa"});
       }},
      {"an unknown window", "GETPROPERTY", [] { (void)GETPROPERTY("frmNone", "height"); }},
      {"an unknown property", "GETPROPERTY", [] { (void)GETPROPERTY("frmOne", "depth"); }},
      {"the value of a window", "GETPROPERTY", [] { (void)GETPROPERTY("frmOne", "value"); }},
      {"an unknown method", "DOMETHOD", [] { DOMETHOD("frmOne", "Hide"); }},
      {"a method of an unknown window", "DOMETHOD", [] { DOMETHOD("frmNone", "Release"); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh frmOne after the windows of the previous case are destroyed,
    // so FRMONE clashes with it. The value property is refused for a window.
    destroyAllWindows();
    DEFINEWINDOW({.name = "frmOne", .place = {0, 0, 100, 100}});
    ENDWINDOW();
    const auto error = errorOf(c.misuse);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->genCode, rt::GenCode::Argument);
    EXPECT_EQ(error->operation, c.operation);
  }
}

}  // namespace
}  // namespace kit
