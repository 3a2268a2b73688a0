// The status bar and the code-page choice of the shared routines, in real
// windows under the kit (Windows build).
#include "helpers/statusbar.h"

#include "helpers/values.h"
#include "kit/controls.h"
#include "runtime/codepage.h"
#include "tests/kit/kit_fixture_win.h"
#include "tests/kit/statusbar_probe_win.h"

namespace {

constexpr int kWidth = 480;
const std::string kZhe = "\xD0\x96";  // Cyrillic Zhe: two bytes in UTF-8

// Each test runs inside an rt::Scope where the status item variable is declared private and holds
// a text; TearDown switches back to UTF-8 before dropping the scope, so a test that chose the EN
// code page leaves the next test under UTF-8.
class SharedRoutinesInAWindow : public kit::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    routine_.emplace("PRODUCT");
    rt::declarePrivate(helpers::kStatusItemVariable, rt::Value::text("Dokumenti: 12"));
  }
  void TearDown() override {
    rt::selectCodePage(rt::CodePage::UTF8);
    routine_.reset();
    KitTest::TearDown();
  }

  // DEFINEWINDOW leaves the new window open for controls until kit::ENDWINDOW; the handle is found
  // again by its title.
  HWND defineWindow(const std::string& title) {
    kit::DEFINEWINDOW({.name = "frmProduct", .place = {60, 60, kWidth, 260}, .title = title});
    return windowTitled(title);
  }

  // Returns nullptr when the window has no status bar child.
  static HWND barOf(HWND window) { return FindWindowExW(window, nullptr, STATUSCLASSNAMEW, nullptr); }

 private:
  std::optional<rt::Scope> routine_;
};

TEST_F(SharedRoutinesInAWindow, StatusBarHasOnePartAsWideAsTheWindowWithTheTextAtTheCall) {
  const HWND window = defineWindow("status bar");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(helpers::STATUSBARB());
  // This assignment comes after STATUSBARB but before ENDWINDOW, and the bar must still show the
  // earlier text, so the text is read at the call.
  rt::assign(helpers::kStatusItemVariable, rt::Value::text("changed later"));
  kit::ENDWINDOW();

  const HWND bar = barOf(window);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(GetDlgCtrlID(bar), kit::kFirstControlId);
  EXPECT_EQ(kit::partText(bar, 0), L"Dokumenti: 12");
  EXPECT_EQ(kit::partBorder(bar, 0), 0);
  EXPECT_EQ(SendMessageW(bar, SB_GETICON, 0, 0), 0);
  EXPECT_EQ(GetWindowLongW(bar, GWL_STYLE) & CCS_BOTTOM, CCS_BOTTOM);

  const LOGFONTW font = kit::fontOf(bar);
  EXPECT_STREQ(font.lfFaceName, L"Arial");
  EXPECT_EQ(font.lfHeight, kit::fontHeight(9));
  EXPECT_EQ(font.lfWeight, FW_NORMAL);
  EXPECT_FALSE(font.lfItalic || font.lfUnderline || font.lfStrikeOut);

  // The single part must follow the width after each resize, not keep the width it was made with.
  for (const int width : {kWidth, 640, 300}) {  // as made, then resized
    SCOPED_TRACE(width);
    ASSERT_TRUE(SetWindowPos(window, nullptr, 0, 0, width, 260, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
    EXPECT_EQ(kit::partEdges(bar), std::vector<int>{width});
    RECT barRect{}, client{};
    GetWindowRect(bar, &barRect);
    // Turns the bar's screen rectangle into the window's client coordinates, treating the RECT as
    // its two corner points.
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&barRect), 2);
    GetClientRect(window, &client);
    EXPECT_EQ(barRect.left, 0);  // the bar itself spans the window's bottom edge
    EXPECT_EQ(barRect.right, client.right);
    EXPECT_EQ(barRect.bottom, client.bottom);
  }
}

TEST_F(SharedRoutinesInAWindow, StatusBarErrors) {
  // No window is being defined here, so the call fails and names _ENDSTATUSBAR.
  const auto noWindow = errorOf([] { (void)helpers::STATUSBARB(); });
  ASSERT_TRUE(noWindow.has_value());
  EXPECT_EQ(noWindow->genCode, rt::GenCode::Argument);
  EXPECT_EQ(noWindow->operation, "_ENDSTATUSBAR");

  ASSERT_NE(defineWindow("no text"), nullptr);
  rt::assign(helpers::kStatusItemVariable, rt::Value::integer(12));
  const auto notText = errorOf([] { (void)helpers::STATUSBARB(); });
  ASSERT_TRUE(notText.has_value());
  EXPECT_EQ(notText->genCode, rt::GenCode::Argument);

  // After releaseAll the variable no longer exists, which gives a different code than a variable
  // of the wrong type; none of the failed calls leaves a bar behind.
  rt::releaseAll();
  const auto missing = errorOf([] { (void)helpers::STATUSBARB(); });
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(missing->genCode, rt::GenCode::NoVariable);
  EXPECT_EQ(barOf(windowTitled("no text")), nullptr);
}

// Under "EN" each byte of a UTF-8 letter is a character of code page 437:
// 0xD0 is U+2568 and 0x96 is U+00FB.
TEST_F(SharedRoutinesInAWindow, AfterTheEnglishCodePageATwoByteLetterIsTwoCharacters) {
  const HWND utf8Window = defineWindow(kZhe);
  ASSERT_NE(utf8Window, nullptr);
  // Under UTF-8 the two bytes make a single character of the title.
  EXPECT_EQ(GetWindowTextLengthW(utf8Window), 1);
  kit::ENDWINDOW();
  kit::destroyAllWindows();

  helpers::POSTAVIENCODEPAGE();
  // The second pass calls POSTAVILOKCODEPAGE on top of EN and expects the same two characters, so
  // the local choice does not undo EN.
  for (const bool afterLocal : {false, true}) {
    SCOPED_TRACE(afterLocal ? "after POSTAVILOKCODEPAGE" : "after POSTAVIENCODEPAGE");
    if (afterLocal) helpers::POSTAVILOKCODEPAGE();
    rt::assign(helpers::kStatusItemVariable, rt::Value::text(kZhe));
    const HWND window = defineWindow(kZhe);
    ASSERT_NE(window, nullptr);
    kit::DEFINELABEL({.name = "lblZhe", .place = {10, 10, 100, 20}, .caption = kZhe});
    EXPECT_TRUE(helpers::STATUSBARB());
    kit::ENDWINDOW();

    wchar_t shown[8] = {};
    // The label is defined before the bar, so here the label, not the bar, holds kFirstControlId.
    EXPECT_EQ(GetWindowTextW(GetDlgItem(window, kit::kFirstControlId), shown, 8), 2);
    EXPECT_STREQ(shown, L"\u2568\u00FB");
    EXPECT_EQ(GetWindowTextLengthW(window), 2);
    EXPECT_EQ(kit::partText(barOf(window), 0), L"\u2568\u00FB");
    EXPECT_EQ(rt::fromWide(shown), kZhe);  // and back to the same bytes
    // Under EN characterAt counts bytes: position 2 is the second byte, and position 3 lies past
    // the end and gives empty text.
    EXPECT_EQ(rt::characterAt(kZhe, 2), "\x96");
    EXPECT_EQ(rt::characterAt(kZhe, 3), "");
    kit::destroyAllWindows();
  }
}

}  // namespace
