/*
 * Checks the dialog controls the kit builds. A fixture defines one window holding a label, a push
 * button, a text box, a combo, a check box and an image button, in that order, and then finds the
 * window by its title. Each control is a child window whose id is kFirstControlId plus its
 * definition index, which item() relies on. Tests read native state back through Win32 messages
 * and compare it with GETPROPERTY and SETPROPERTY, which address controls by window and control
 * name in any case.
 */
#include "kit/controls.h"

#include <vector>

#include "kit/handles_win.h"
#include "kit_fixture_win.h"

#include <commctrl.h>

namespace kit {
namespace {

// A UTF-8 combo item made of multibyte characters. It is both the first item and the combo's shown
// text.
const std::string kMacedonian = "\xD0\xBC\xD0\xB0\xD0\xBA\xD0\xB5\xD0\xB4\xD0\xBE\xD0\xBD\xD1\x81\xD0\xBA\xD0\xB8";

// One control of each kind, defined the way the installer defines its window.
class ControlsTest : public KitTest {
 protected:
  // The button action increments presses, so the click test can count how often it ran. A place is
  // left, top, width and height: cmdB at {200, 20, 20, 20} is expected at client rectangle 200,20
  // to 220,40.
  void SetUp() override {
    KitTest::SetUp();
    DEFINEWINDOW({.name = "frmTest", .place = {100, 100, 600, 300}, .title = "controls"});
    DEFINELABEL({.name = "lblA", .place = {30, 20, 150, 20}, .caption = "Dosja e instalimit:"});
    DEFINEBUTTON({.name = "cmdB", .place = {200, 20, 20, 20}, .caption = "...", .action = [this] { ++presses; }});
    DEFINETEXTBOX(
        {.name = "txtC", .place = {230, 20, 320, 20}, .value = "d:\\Korvelo", .tooltip = "Shkruani dosjen"});
    // selected is one-based: 1 picks the first item, which the native combo holds at index 0.
    DEFINECOMBO({.name = "cbD",
                 .place = {230, 100, 200, 20},
                 .items = {kMacedonian, "Shqip"},
                 .selected = 1,
                 .tooltip = "Gjuha e aplikimit"});
    DEFINECHECKBOX({.name = "chkE",
                    .place = {150, 160, 300, 28},
                    .caption = "Krijo nj\xC3\xAB shkurtore (shortcut)",
                    .checked = true,
                    .tooltip = "A krijohet?"});
    DEFINEMIXEDBUTTON({.name = "cmdF", .place = {60, 205, 115, 35}, .caption = "&Konfirmo", .image = "img24OK"});
    ENDWINDOW();
    // The window is found by its title. If it is not found, the test stops here.
    window = windowTitled("controls");
    ASSERT_NE(window, nullptr);
  }

  // Relies on ids being assigned consecutively from kFirstControlId in definition order. An index
  // past the last control gives nullptr.
  HWND item(int index) const { return GetDlgItem(window, kFirstControlId + index); }

  static std::wstring classOf(HWND hwnd) {
    wchar_t name[64] = {};
    // 64 characters are enough for the standard class names compared here; a longer name would be
    // truncated.
    GetClassNameW(hwnd, name, 64);
    return name;
  }

  static std::string textOf(HWND hwnd) {
    // Length plus one leaves room for the terminator GetWindowTextW writes. The string is then cut
    // to the count that call returns.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return rt::fromWide(text);
  }

  HWND window = nullptr;
  int presses = 0;
};

TEST_F(ControlsTest, AreChildWindowsInDefinitionOrderWithTheirPlacesAndStyles) {
  // place is the control's rectangle in the window's client coordinates, so right = left + width.
  // Every styleSet bit must be present and every styleClear bit absent. The combo is a drop-down
  // list that keeps definition order (no CBS_SORT), and no button is a default push button.
  const struct {
    const char* name;
    const wchar_t* windowClass;
    std::string text;
    RECT place;  // client coordinates of the window
    LONG styleSet;
    LONG styleClear;
  } kCases[] = {
      {"lblA", L"Static", "Dosja e instalimit:", {30, 20, 180, 40}, SS_LEFT, WS_TABSTOP},
      {"cmdB", L"Button", "...", {200, 20, 220, 40}, WS_TABSTOP, BS_DEFPUSHBUTTON | BS_BITMAP},
      {"txtC", L"Edit", "d:\\Korvelo", {230, 20, 550, 40}, WS_TABSTOP | ES_AUTOHSCROLL, ES_UPPERCASE | ES_LOWERCASE | ES_MULTILINE},
      {"cbD", L"ComboBox", kMacedonian, {230, 100, 430, 120}, WS_TABSTOP | CBS_DROPDOWNLIST, CBS_SORT},
      {"chkE", L"Button", "Krijo nj\xC3\xAB shkurtore (shortcut)", {150, 160, 450, 188}, WS_TABSTOP | BS_AUTOCHECKBOX, 0},
      {"cmdF", L"Button", "&Konfirmo", {60, 205, 175, 240}, WS_TABSTOP, BS_BITMAP | BS_OWNERDRAW},
  };
  for (int i = 0; i < static_cast<int>(std::size(kCases)); ++i) {
    const auto& c = kCases[i];
    SCOPED_TRACE(c.name);
    const HWND hwnd = item(i);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(GetParent(hwnd), window);
    EXPECT_EQ(_wcsicmp(classOf(hwnd).c_str(), c.windowClass), 0) << rt::fromWide(classOf(hwnd));
    EXPECT_EQ(textOf(hwnd), c.text);
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    // Converts the screen rectangle to the window's client coordinates, treating the RECT as two
    // points.
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.left, c.place.left);
    EXPECT_EQ(rect.top, c.place.top);
    EXPECT_EQ(rect.right, c.place.right);
    EXPECT_EQ(rect.bottom, c.place.bottom);
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    EXPECT_EQ(style & c.styleSet, c.styleSet);
    EXPECT_EQ(style & c.styleClear, 0);
  }
  // The id after the last control must not exist, so no extra child was created.
  EXPECT_EQ(item(static_cast<int>(std::size(kCases))), nullptr);
}

TEST_F(ControlsTest, UseArialNinePoints) {
  const UniqueScreenDc screen(GetDC(nullptr));
  // A 9-point font is stored as a negative character height in pixels: at 96 dpi, -MulDiv(9, 96,
  // 72) = -12.
  const int expectedHeight = -MulDiv(9, GetDeviceCaps(screen.get(), LOGPIXELSY), 72);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(item(i), WM_GETFONT, 0, 0));
    LOGFONTW logFont{};
    ASSERT_NE(GetObjectW(font, sizeof logFont, &logFont), 0);
    EXPECT_STREQ(logFont.lfFaceName, L"Arial");
    EXPECT_EQ(logFont.lfHeight, expectedHeight);
  }
}

TEST_F(ControlsTest, TheTextBoxHasNoLengthLimit) {
  // An edit control's default limit is 30,000 characters. A value above 0x7FFF0000 means the limit
  // was raised to its maximum.
  EXPECT_GT(SendMessageW(item(2), EM_GETLIMITTEXT, 0, 0), 0x7FFF0000);
}

TEST_F(ControlsTest, TheComboListsItsItemsInOrderAsWideAsTheBox) {
  const HWND combo = item(3);
  ASSERT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 2);
  wchar_t text[64] = {};
  SendMessageW(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
  EXPECT_EQ(rt::fromWide(text), kMacedonian);
  SendMessageW(combo, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text));
  EXPECT_EQ(rt::fromWide(text), "Shqip");
  // The drop-down list is exactly the box's own 200-pixel width.
  EXPECT_EQ(SendMessageW(combo, CB_GETDROPPEDWIDTH, 0, 0), 200);
}

TEST_F(ControlsTest, TheMixedButtonShowsItsImageBesideTheCaption) {
  BUTTON_IMAGELIST list{};
  // The image sits in a one-image 24×24 list aligned left, so the caption follows it.
  ASSERT_TRUE(SendMessageW(item(5), BCM_GETIMAGELIST, 0, reinterpret_cast<LPARAM>(&list)));
  ASSERT_NE(list.himl, nullptr);
  int width = 0;
  int height = 0;
  ASSERT_TRUE(ImageList_GetIconSize(list.himl, &width, &height));
  EXPECT_EQ(width, 24);
  EXPECT_EQ(height, 24);
  EXPECT_EQ(ImageList_GetImageCount(list.himl), 1);
  EXPECT_EQ(list.uAlign, static_cast<UINT>(BUTTON_IMAGELIST_ALIGN_LEFT));
}

// The tooltip window of the test's thread, or nullptr.
HWND threadTooltip() {
  // Returns the first window of this thread whose class is the tooltip class. The callback stops
  // the enumeration on a match by returning FALSE.
  HWND tooltip = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM found) {
        wchar_t name[64] = {};
        GetClassNameW(hwnd, name, 64);
        if (_wcsicmp(name, TOOLTIPS_CLASSW) != 0) return TRUE;
        *reinterpret_cast<HWND*>(found) = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&tooltip));
  return tooltip;
}

void dispatchWaitingMessages() {
  // Drains the thread's queue without blocking, so posted messages are handled before the test
  // inspects windows.
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

TEST_F(ControlsTest, ATooltipForEachControlThatHasOneOnceTheWindowIsShown) {
  dispatchWaitingMessages();
  // No tooltip window exists before ShowWindow, so tooltips are created when the window first
  // shows.
  EXPECT_EQ(threadTooltip(), nullptr);  // not before the window first shows
  ShowWindow(window, SW_SHOWNOACTIVATE);
  dispatchWaitingMessages();
  HWND tooltip = threadTooltip();
  ASSERT_NE(tooltip, nullptr);
  EXPECT_EQ(GetWindow(tooltip, GW_OWNER), window);
  // Only the text box, combo and check box have tooltips: three tools.
  EXPECT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), 3);
  const struct {
    int index;
    const char* tip;
  } kCases[] = {{2, "Shkruani dosjen"}, {3, "Gjuha e aplikimit"}, {4, "A krijohet?"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.tip);
    wchar_t text[128] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = window;
    // Tools are registered by control handle (TTF_IDISHWND), so uId is the control's HWND. With
    // TTF_SUBCLASS the tooltip subclasses the control to see its mouse messages.
    tool.uId = reinterpret_cast<UINT_PTR>(item(c.index));
    ASSERT_TRUE(SendMessageW(tooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)));
    EXPECT_EQ(tool.uFlags & (TTF_IDISHWND | TTF_SUBCLASS), static_cast<UINT>(TTF_IDISHWND | TTF_SUBCLASS));
    tool.lpszText = text;
    SendMessageW(tooltip, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    EXPECT_EQ(rt::fromWide(text), c.tip);
  }
}

TEST_F(ControlsTest, ValuesOfTheTextBoxComboAndCheckBox) {
  EXPECT_PRED_FORMAT2(SameValue, GETPROPERTY("frmTest", "txtC", "value"), rt::Value::text("d:\\Korvelo"));
  // Window, control and property names match in any case. The combo's value is one-based: with the
  // first item shown it reads 1.
  EXPECT_PRED_FORMAT2(SameValue, GETPROPERTY("FRMTEST", "CBD", "VALUE"), rt::Value::integer(1));
  EXPECT_PRED_FORMAT2(SameValue, GETPROPERTY("frmTest", "chkE", "Value"), rt::Value::logical(true));

  // CB_SETCURSEL is zero-based, so native index 1 reads back as value 2.
  SendMessageW(item(3), CB_SETCURSEL, 1, 0);
  SendMessageW(item(4), BM_SETCHECK, BST_UNCHECKED, 0);
  EXPECT_PRED_FORMAT2(SameValue, GETPROPERTY("frmTest", "cbD", "value"), rt::Value::integer(2));
  EXPECT_PRED_FORMAT2(SameValue, GETPROPERTY("frmTest", "chkE", "value"), rt::Value::logical(false));
}

TEST_F(ControlsTest, ATextBoxShowsTheTextItIsGivenWithoutTrailingBlanks) {
  // Trailing blanks are cut and leading ones kept, so a text of only blanks becomes empty. The
  // window text always equals the value read back.
  const struct {
    const char* given;
    const char* shown;
  } kCases[] = {
      {"e:\\Korvelo   ", "e:\\Korvelo"},
      {"  e:\\Korvelo", "  e:\\Korvelo"},
      {"", ""},
      {"   ", ""},
      {"c:\\\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0 ", "c:\\\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.given);
    SETPROPERTY("frmTest", "txtC", "VALUE", rt::Value::text(c.given));
    EXPECT_PRED_FORMAT2(SameValue, GETPROPERTY("frmTest", "txtC", "value"), rt::Value::text(c.shown));
    EXPECT_EQ(textOf(item(2)), c.shown);
  }
}

TEST_F(ControlsTest, PropertiesAControlDoesNotHaveAreArgumentErrors) {
  // Each misuse raises an Argument error naming GETPROPERTY or SETPROPERTY, including an unknown
  // window or control. The final check shows that no failed assignment changed the text box.
  const struct {
    const char* name;
    const char* operation;
    std::function<void()> misuse;
  } kCases[] = {
      {"value of a label", "GETPROPERTY", [] { (void)GETPROPERTY("frmTest", "lblA", "value"); }},
      {"value of a push button", "GETPROPERTY", [] { (void)GETPROPERTY("frmTest", "cmdB", "value"); }},
      {"height of a control", "GETPROPERTY", [] { (void)GETPROPERTY("frmTest", "txtC", "height"); }},
      {"an unknown control", "GETPROPERTY", [] { (void)GETPROPERTY("frmTest", "txtNone", "value"); }},
      {"a number into a text box", "SETPROPERTY",
       [] { SETPROPERTY("frmTest", "txtC", "value", rt::Value::integer(1)); }},
      {"a text into the combo", "SETPROPERTY", [] { SETPROPERTY("frmTest", "cbD", "value", rt::Value::text("1")); }},
      {"an unknown property", "SETPROPERTY", [] { SETPROPERTY("frmTest", "txtC", "text", rt::Value::text("x")); }},
      {"an unknown window", "SETPROPERTY", [] { SETPROPERTY("frmNone", "txtC", "value", rt::Value::text("x")); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto error = errorOf(c.misuse);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->genCode, rt::GenCode::Argument);
    EXPECT_EQ(error->operation, c.operation);
  }
  EXPECT_PRED_FORMAT2(SameValue, GETPROPERTY("frmTest", "txtC", "value"), rt::Value::text("d:\\Korvelo"));
}

TEST_F(ControlsTest, AButtonRunsItsActionEachTimeItIsPressed) {
  SendMessageW(item(1), BM_CLICK, 0, 0);
  SendMessageW(item(1), BM_CLICK, 0, 0);
  EXPECT_EQ(presses, 2);
  // The image button was defined without an action.
  SendMessageW(item(5), BM_CLICK, 0, 0);  // no action bound: nothing happens
  EXPECT_EQ(presses, 2);
}

TEST_F(ControlsTest, AnImageThatIsNoResourceIsAnOpenError) {
  // The fixture's window is destroyed first so that a second frmTest can be defined.
  destroyAllWindows();
  DEFINEWINDOW({.name = "frmTest", .place = {0, 0, 300, 200}});
  const auto error =
      errorOf([] { DEFINEMIXEDBUTTON({.name = "cmdX", .place = {0, 0, 100, 30}, .caption = "x", .image = "imgNone"}); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->genCode, rt::GenCode::Open);
  EXPECT_EQ(error->fileName, "imgNone");
  // The operation carries a leading underscore, unlike the name the test calls.
  EXPECT_EQ(error->operation, "_DEFINEMIXEDBUTTON");
}

}  // namespace
}  // namespace kit
