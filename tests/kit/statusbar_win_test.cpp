/*
 * Builds status bars through STARTSTATUSBAR, DEFINESTATUSBARITEM and ENDSTATUSBAR and reads the
 * Windows control back with the probe helpers. SetUp defines frmBar and leaves its definition
 * open, so a bar with no parent goes on that window. Each test ends the window itself. The tests
 * cover part edges and border styles through resizes, font and placement options, an icon and a
 * click action, a bar added after the window's definition, and the errors the sequence raises.
 */
#include "kit/statusbar.h"

#include "kit_fixture_win.h"
#include "statusbar_probe_win.h"

namespace kit {
namespace {

// The window's outer width at creation; the expected part edges are offsets from it.
constexpr int kWidth = 500;

class StatusBarTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // The definition stays open so a bar can join it before the test calls ENDWINDOW.
    DEFINEWINDOW({.name = "frmBar", .place = {50, 50, kWidth, 300}, .title = "status bar"});
    window = windowTitled("status bar");
    ASSERT_NE(window, nullptr);
  }

  // The bar, found from outside: the window's child of the status-bar class.
  HWND bar() const { return FindWindowExW(window, nullptr, STATUSCLASSNAMEW, nullptr); }

  HWND window = nullptr;
};

TEST_F(StatusBarTest, PartsStylesAndTheFirstPartsWidthThroughResizes) {
  STARTSTATUSBAR({});
  DEFINESTATUSBARITEM({.caption = "Ready"});
  DEFINESTATUSBARITEM({.caption = "Flat", .width = 80, .style = "flat"});
  DEFINESTATUSBARITEM({.caption = "Raised", .width = 60, .style = "RAISED", .tooltip = "tip"});
  EXPECT_EQ(KIT_SYSDATA().parent, "frmBar");
  ENDSTATUSBAR(KIT_SYSDATA());
  ENDWINDOW();
  ASSERT_NE(bar(), nullptr);
  EXPECT_EQ(GetDlgCtrlID(bar()), kFirstControlId);
  // Parts with a width are laid out from the right, and the first part, with none, takes what is
  // left. At 500 the edges are 360, 440 and 500: the last ends at the width, the 80-wide part ends
  // 60 before it, and the first ends 140 before it.
  EXPECT_EQ(partEdges(bar()), (std::vector<int>{kWidth - 140, kWidth - 60, kWidth}));
  EXPECT_EQ(partText(bar(), 0), L"Ready");
  EXPECT_EQ(partText(bar(), 1), L"Flat");
  EXPECT_EQ(partBorder(bar(), 0), 0);
  EXPECT_EQ(partBorder(bar(), 1), SBT_NOBORDERS);
  // The style names match in any case, as "RAISED" shows.
  EXPECT_EQ(partBorder(bar(), 2), SBT_POPOUT);
  wchar_t tip[16] = {};
  // MAKEWPARAM packs the part index 2 and the buffer size of 16 characters.
  SendMessageW(bar(), SB_GETTIPTEXTW, MAKEWPARAM(2, 16), reinterpret_cast<LPARAM>(tip));
  EXPECT_STREQ(tip, L"tip");

  // After each resize the fixed parts keep their widths and only the first part's edge moves; 700
  // gives 560, 640 and 700.
  for (const int width : {700, 320}) {
    SCOPED_TRACE(width);
    ASSERT_TRUE(SetWindowPos(window, nullptr, 0, 0, width, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
    EXPECT_EQ(partEdges(bar()), (std::vector<int>{width - 140, width - 60, width}));
  }
}

TEST_F(StatusBarTest, FontPlacementIconAndAction) {
  int clicks = 0;
  STARTSTATUSBAR({.fontName = "Courier New", .fontSize = 12, .bold = true, .italic = true, .top = true});
  DEFINESTATUSBARITEM({.caption = "one", .icon = "myIcon", .action = [&clicks] { ++clicks; }});
  ENDSTATUSBAR(KIT_SYSDATA());
  ENDWINDOW();
  const LOGFONTW font = fontOf(bar());
  EXPECT_STREQ(font.lfFaceName, L"Courier New");
  EXPECT_EQ(font.lfHeight, fontHeight(12));
  EXPECT_EQ(font.lfWeight, FW_BOLD);
  EXPECT_TRUE(font.lfItalic);
  EXPECT_FALSE(font.lfUnderline);
  // CCS_BOTTOM includes the CCS_TOP bit, so masking with it and getting CCS_TOP shows the bar is
  // top-aligned.
  EXPECT_EQ(GetWindowLongW(bar(), GWL_STYLE) & CCS_BOTTOM, CCS_TOP);
  for (const int width : {kWidth, 640}) {  // as made, then resized
    SCOPED_TRACE(width);
    ASSERT_TRUE(SetWindowPos(window, nullptr, 0, 0, width, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
    RECT place{}, client{};
    GetWindowRect(bar(), &place);
    // Maps the bar's screen rectangle into the window's client coordinates. A top of 0 and a right
    // at the client's right then show the bar spans the top edge.
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&place), 2);
    GetClientRect(window, &client);
    EXPECT_EQ(place.top, 0);
    EXPECT_EQ(place.right, client.right);
  }
  EXPECT_NE(SendMessageW(bar(), SB_GETICON, 0, 0), 0);

  // A made-up NM_CLICK on part 0, sent to the parent, must run that part's action exactly once.
  NMMOUSE click{};
  click.hdr = {bar(), static_cast<UINT_PTR>(GetDlgCtrlID(bar())), NM_CLICK};
  click.dwItemSpec = 0;
  SendMessageW(window, WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
  EXPECT_EQ(clicks, 1);
}

TEST_F(StatusBarTest, AWindowNamedOutsideItsDefinition) {
  ENDWINDOW();
  // The parent name matches the window in any case even after its definition is closed.
  STARTSTATUSBAR({.parent = "FRMBAR"});
  DEFINESTATUSBARITEM({.caption = "later"});
  ENDSTATUSBAR(KIT_SYSDATA());
  ASSERT_NE(bar(), nullptr);
  EXPECT_EQ(partText(bar(), 0), L"later");
}

TEST_F(StatusBarTest, Errors) {
  // Each call starts, fills and ends one bar inside errorOf and returns the error raised, or
  // nullopt when all three calls succeed.
  const auto endWith = [](std::string parent, std::string style) {
    return errorOf([&] {
      STARTSTATUSBAR({.parent = parent});
      DEFINESTATUSBARITEM({.caption = "x", .style = style});
      ENDSTATUSBAR(KIT_SYSDATA());
    });
  };
  const auto unknownStyle = endWith("", "SHADOW");
  ASSERT_TRUE(unknownStyle.has_value());
  EXPECT_EQ(unknownStyle->genCode, rt::GenCode::Argument);
  // A failed ENDSTATUSBAR leaves no bar on the window.
  EXPECT_EQ(bar(), nullptr);

  const auto unknownWindow = endWith("frmNone", "");
  ASSERT_TRUE(unknownWindow.has_value());
  EXPECT_EQ(unknownWindow->genCode, rt::GenCode::Argument);

  const auto missingIcon = errorOf([] {
    STARTSTATUSBAR({.parent = ""});
    DEFINESTATUSBARITEM({.caption = "x", .icon = "noSuchIcon"});
    ENDSTATUSBAR(KIT_SYSDATA());
  });
  ASSERT_TRUE(missingIcon.has_value());
  // A missing icon is an Open error, as for windows, and also leaves no bar.
  EXPECT_EQ(missingIcon->genCode, rt::GenCode::Open);
  EXPECT_EQ(bar(), nullptr);

  // The first valid bar succeeds; a second on the same window is an Argument error.
  ASSERT_FALSE(endWith("", "").has_value());
  const auto second = endWith("", "");
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->genCode, rt::GenCode::Argument);

  ENDWINDOW();
  const auto noWindow = endWith("", "");
  ASSERT_TRUE(noWindow.has_value());
  EXPECT_EQ(noWindow->genCode, rt::GenCode::Argument);
  // With no definition open, an empty parent names no window, and the error carries _ENDSTATUSBAR
  // as its operation.
  EXPECT_EQ(noWindow->operation, "_ENDSTATUSBAR");
}

}  // namespace
}  // namespace kit
