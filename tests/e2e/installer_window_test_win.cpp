// The installer window as each country sees it: title, frame, the controls'
// kinds, captions, places, tooltips, the language list, the shortcut box, the
// default folders, the initial focus, the tab order and the access keys.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "control_state_win.h"
#include "expected_texts.h"
#include "find_window_win.h"
#include "installer_fixture_win.h"
#include "keyboard_win.h"
#include "screen_pixels_win.h"
#include "tooltips_win.h"
#include "runtime/wintext.h"

namespace e2e {
namespace {

// Other covers every class or style that kindOf does not recognise, such as a multiline edit box
// or a static that is not left-aligned text.
enum class Kind { Label, PushButton, TextBox, DropDownList, CheckBox, ImageButton, Other };

// Names used only in failure messages; the trailing "?" is reached only for a value outside the
// enum.
const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::Label: return "label";
    case Kind::PushButton: return "push button";
    case Kind::TextBox: return "text box";
    case Kind::DropDownList: return "drop-down list";
    case Kind::CheckBox: return "check box";
    case Kind::ImageButton: return "button with image";
    case Kind::Other: return "something else";
  }
  return "?";
}

// Class names are compared without regard to case, so "Static" and "STATIC" both match WC_STATICW.
bool isClass(HWND window, const wchar_t* name) { return lstrcmpiW(className(window).c_str(), name) == 0; }

// What a user would call the control, from its window class and styles.
Kind kindOf(HWND control) {
  const LONG_PTR style = windowStyle(control);
  if (isClass(control, WC_STATICW)) {
    // SS_TYPEMASK keeps only the static's type, so a left-aligned text label still counts with
    // other flags such as SS_NOTIFY set, while an icon or bitmap static is Other.
    return (style & SS_TYPEMASK) == SS_LEFT ? Kind::Label : Kind::Other;
  }
  if (isClass(control, WC_EDITW)) {
    return (style & ES_MULTILINE) == 0 ? Kind::TextBox : Kind::Other;
  }
  if (isClass(control, WC_COMBOBOXW)) {
    // The low two bits of a combo box style hold its type (CBS_SIMPLE 1, CBS_DROPDOWN 2,
    // CBS_DROPDOWNLIST 3), so masking with 3 tells a list that takes no typed text from one with
    // an edit box.
    return (style & 3) == CBS_DROPDOWNLIST ? Kind::DropDownList : Kind::Other;
  }
  if (isClass(control, WC_BUTTONW)) {
    const LONG_PTR type = style & BS_TYPEMASK;
    // Only the auto check box counts; a plain BS_CHECKBOX, which does not toggle itself on a
    // click, falls through to Other.
    if (type == BS_AUTOCHECKBOX) {
      return Kind::CheckBox;
    }
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
      const ButtonImage image = buttonImage(control);
      // A push button becomes a button with an image only when it has an image list aligned left;
      // any other alignment, or no image, leaves it a push button.
      return image.present && image.align == BUTTON_IMAGELIST_ALIGN_LEFT ? Kind::ImageButton : Kind::PushButton;
    }
  }
  // Radio buttons, group boxes and every other class end here.
  return Kind::Other;
}

// One row of the expected layout: the control's ID, the name shown in failure traces, its kind and
// its placement.
struct ExpectedControl {
  Control id;
  const char* name;
  Kind kind;
  Placement place;  // in the window's client area; outer size
};

// Every child the window should have; the test that walks these rows also compares their count
// with the window's real children, so a control added to the program needs a row here.
constexpr ExpectedControl kLayout[] = {
    {Control::lblPateka, "lblPateka", Kind::Label, {30, 20, 150, 20}},
    {Control::cmdBrowseToFolder, "cmdBrowseToFolder", Kind::PushButton, {200, 20, 20, 20}},
    {Control::txtFolder, "txtFolder", Kind::TextBox, {230, 20, 320, 20}},
    {Control::lblPatekaBaza, "lblPatekaBaza", Kind::Label, {30, 60, 150, 30}},
    {Control::cmdBrowseToFolderBaza, "cmdBrowseToFolderBaza", Kind::PushButton, {200, 60, 20, 20}},
    {Control::txtFolderBaza, "txtFolderBaza", Kind::TextBox, {230, 60, 320, 20}},
    {Control::lblJazik, "lblJazik", Kind::Label, {30, 100, 150, 20}},
    {Control::cbJazik, "cbJazik", Kind::DropDownList, {230, 100, 200, 20}},
    {Control::cbKreiraShortCut, "cbKreiraShortCut", Kind::CheckBox, {150, 160, 300, 28}},
    {Control::cmdConfirm, "cmdConfirm", Kind::ImageButton, {60, 205, 115, 35}},
    {Control::cmdCancel, "cmdCancel", Kind::ImageButton, {410, 205, 115, 35}},
};

// Without a drive D: or E: in the prefix the default folder is on C:.
constexpr const wchar_t* kDefaultFolder = L"c:\\Korvelo";

// Labels and the check box and Confirm and Cancel buttons take the country's texts, both browse
// buttons show "...", both folder boxes the default folder, and the language list its first
// language, which is the item selected at start.
std::wstring captionOf(const CountryTexts& texts, Control id) {
  switch (id) {
    case Control::lblPateka: return std::wstring(texts.labelFolder);
    case Control::lblPatekaBaza: return std::wstring(texts.labelFolderBaza);
    case Control::lblJazik: return std::wstring(texts.labelJazik);
    case Control::cmdBrowseToFolder:
    case Control::cmdBrowseToFolderBaza: return L"...";
    case Control::txtFolder:
    case Control::txtFolderBaza: return kDefaultFolder;
    case Control::cbJazik: return std::wstring(texts.languages.front());
    case Control::cbKreiraShortCut: return std::wstring(texts.captionShortcut);
    case Control::cmdConfirm: return std::wstring(texts.captionConfirm);
    case Control::cmdCancel: return std::wstring(texts.captionCancel);
  }
  // Reached only for an ID outside the switch; the empty text then fails the caption check for any
  // control that shows text.
  return {};
}

// Each test runs against a freshly opened installer for one country code from the instantiation at
// the end; texts() gives that country's expected strings.
class CountryWindow : public InstallerTest, public ::testing::WithParamInterface<std::wstring_view> {
 protected:
  // A failure to open stops the test before its body, which would otherwise work on a null window.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(open(std::wstring(GetParam()))); }

  const CountryTexts& texts() const { return countryTexts(GetParam()); }
};

TEST_P(CountryWindow, TitleFrameAndPlaceOnTheScreen) {
  EXPECT_EQ(windowText(window_), texts().title);
  // Outer placement on the screen: left 200, top 200, width 600, height 300.
  EXPECT_EQ(screenPlacement(window_), (Placement{200, 200, 600, 300}));
  const LONG_PTR style = windowStyle(window_);
  // Each style bit is checked on its own so that the message names the one that is missing.
  for (const LONG_PTR part : {WS_CAPTION, WS_SYSMENU, WS_MINIMIZEBOX, WS_MAXIMIZEBOX, WS_THICKFRAME}) {
    EXPECT_EQ(style & part, part) << std::hex << "style " << style << " lacks " << part;
  }
  // The window must not be kept above other windows.
  EXPECT_EQ(windowExStyle(window_) & WS_EX_TOPMOST, 0);
}

TEST_P(CountryWindow, ControlsKindsCaptionsAndPlaces) {
  // The count catches extra children, which the loop over kLayout alone would not notice.
  EXPECT_EQ(childWindows(window_).size(), std::size(kLayout));
  for (const ExpectedControl& expected : kLayout) {
    SCOPED_TRACE(expected.name);
    HWND child = control(expected.id);
    ASSERT_NE(child, nullptr) << "no control with ID " << static_cast<int>(expected.id);
    EXPECT_EQ(kindOf(child), expected.kind) << kindName(kindOf(child)) << " instead of " << kindName(expected.kind);
    EXPECT_EQ(windowText(child), captionOf(texts(), expected.id));
    EXPECT_EQ(placementInParent(child, window_), expected.place);
    EXPECT_TRUE(IsWindowVisible(child));
  }
}

// The tooltips are made just after the window first shows: the test waits for them.
TEST_P(CountryWindow, TooltipsOfTheFourControlsThatHaveOne) {
  const struct {
    Control id;
    std::wstring_view text;
  } kTips[] = {
      {Control::txtFolder, texts().tipFolder},
      {Control::txtFolderBaza, texts().tipFolderBaza},
      {Control::cbJazik, texts().tipJazik},
      {Control::cbKreiraShortCut, texts().tipShortcut},
  };
  // The tooltip window may be hidden, so it is looked for among the process's top-level windows of
  // the tooltip class owned by the installer window, hidden ones included.
  HWND tooltip = nullptr;
  std::vector<Tool> tools;
  // Polls until the tooltip holds exactly four tools or the timeout ends; the checks below see
  // whatever was read last.
  pollFor(kReactTimeout, [&] {
    tooltip = findTopLevel(TopLevelQuery(process_->id(), TOOLTIPS_CLASSW).ownedBy(window_).hiddenToo());
    tools = tooltip != nullptr ? tooltipTools(tooltip) : std::vector<Tool>{};
    return tools.size() == std::size(kTips);
  });
  ASSERT_NE(tooltip, nullptr) << "no tooltip window owned by the installer window";
  EXPECT_EQ(tools.size(), std::size(kTips));
  for (const auto& tip : kTips) {
    SCOPED_TRACE(static_cast<int>(tip.id));
    int found = 0;
    for (const Tool& tool : tools) {
      // A tool registered by window handle (TTF_IDISHWND) carries the control's HWND in its id;
      // tools registered by rectangle never match.
      if ((tool.flags & TTF_IDISHWND) != 0 && reinterpret_cast<HWND>(tool.id) == control(tip.id)) {
        ++found;
        EXPECT_EQ(tool.text, tip.text);
      }
    }
    // Exactly one tool per control, so a second registration for the same control fails here.
    EXPECT_EQ(found, 1) << "tools for this control";
  }
}

TEST_P(CountryWindow, LanguageListAndShortcutBox) {
  HWND combo = control(Control::cbJazik);
  // Copied into wstrings so that the comparison with comboItems is item by item, in the country's
  // order.
  const std::vector<std::wstring> expected(texts().languages.begin(), texts().languages.end());
  EXPECT_EQ(comboItems(combo), expected);
  EXPECT_EQ(comboSelection(combo), 0);
  // Without CBS_SORT the list keeps the order in which the items were added, which the comparison
  // above depends on.
  EXPECT_EQ(windowStyle(combo) & CBS_SORT, 0);
  // 200 is the box's own width in kLayout.
  EXPECT_EQ(sendBounded(combo, CB_GETDROPPEDWIDTH, 0, 0), 200) << "the open list is as wide as the box";

  // The shortcut box starts checked.
  EXPECT_EQ(checkState(control(Control::cbKreiraShortCut)), BST_CHECKED);
}

TEST_P(CountryWindow, FolderBoxesStartOnTheDefaultFolder) {
  for (const Control id : {Control::txtFolder, Control::txtFolderBaza}) {
    SCOPED_TRACE(static_cast<int>(id));
    HWND box = control(id);
    EXPECT_EQ(windowText(box), kDefaultFolder);
    const LONG_PTR style = windowStyle(box);
    // Auto horizontal scroll lets a path longer than the 320-pixel box be typed.
    EXPECT_EQ(style & ES_AUTOHSCROLL, ES_AUTOHSCROLL);
    // No case conversion, read-only or non-left alignment flag may be set.
    EXPECT_EQ(style & (ES_UPPERCASE | ES_LOWERCASE | ES_READONLY | ES_RIGHT | ES_CENTER), 0);
    // Any text limit below 0x7FFFFFFE characters fails, so a box left at a smaller limit is
    // caught.
    EXPECT_GE(editLimit(box), 0x7FFFFFFEu) << "a text box without a length limit";
  }
}

// Where the window shows its background and what the two image buttons show
// across their middle: image pixels, then caption text to their right.
TEST_P(CountryWindow, PaintsButtonFaceBackgroundAndImagesLeftOfTheCaptions) {
  RECT client{};
  GetClientRect(window_, &client);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  // Three points clear of every control: near the top-left corner, at 300,140 between the language
  // list (ending at y 120) and the shortcut box (starting at y 160), and 10 pixels in from the
  // bottom-right corner.
  for (const POINT point : {POINT{10, 10}, POINT{300, 140}, POINT{client.right - 10, client.bottom - 10}}) {
    SCOPED_TRACE(std::to_string(point.x) + "," + std::to_string(point.y));
    // Polled because the window may not have painted yet; an unreadable pixel is printed as
    // CLR_INVALID.
    EXPECT_EQ(pollFor(kReactTimeout, [&] { return screenPixel(window_, point) == face; }), true)
        << std::hex << "background " << screenPixel(window_, point).value_or(CLR_INVALID) << ", face " << face;
  }

  for (const Control id : {Control::cmdConfirm, Control::cmdCancel}) {
    SCOPED_TRACE(static_cast<int>(id));
    HWND button = control(id);
    RECT inside{};
    GetClientRect(button, &inside);
    // Scans nine rows around the button's vertical middle and keeps the rightmost colourful pixel
    // and the rightmost dark grey one. It passes when dark caption pixels reach further right than
    // any image pixel: an image ending at x 30 with text ending at x 90 gives 30 and 90, true,
    // while a caption with no image leaves lastColourful at -1, false.
    const auto imageThenText = [&] {
      int lastColourful = -1;
      int lastDark = -1;
      for (int y = inside.bottom / 2 - 4; y <= inside.bottom / 2 + 4; ++y) {
        for (int x = 0; x < inside.right; ++x) {
          const std::optional<COLORREF> pixel = screenPixel(button, {x, y});
          if (pixel && isColourful(*pixel)) {
            lastColourful = x;
          } else if (pixel && isDarkGrey(*pixel)) {
            lastDark = x;
          }
        }
      }
      return lastColourful >= 0 && lastDark > lastColourful;
    };
    EXPECT_TRUE(pollFor(kReactTimeout, imageThenText)) << "no image with its caption to the right";
  }
}

TEST_P(CountryWindow, FocusStartsOnTheFirstBrowseButtonAndTabFollowsDefinitionOrder) {
  // Focus is awaited because it may not have reached the first browse button the moment the window
  // shows.
  ASSERT_EQ(waitForFocusOn(Control::cmdBrowseToFolder), control(Control::cmdBrowseToFolder));
  const struct {
    Control id;
    const char* name;
  } kTabOrder[] = {
      {Control::txtFolder, "txtFolder"},
      {Control::cmdBrowseToFolderBaza, "cmdBrowseToFolderBaza"},
      {Control::txtFolderBaza, "txtFolderBaza"},
      {Control::cbJazik, "cbJazik"},
      {Control::cbKreiraShortCut, "cbKreiraShortCut"},
      {Control::cmdConfirm, "cmdConfirm"},
      {Control::cmdCancel, "cmdCancel"},
      {Control::cmdBrowseToFolder, "cmdBrowseToFolder (round again)"},
  };
  for (const auto& step : kTabOrder) {
    SCOPED_TRACE(step.name);
    // Each Tab goes to whichever window holds the focus in the installer's GUI thread, as the
    // keyboard would deliver it; the last row checks that Tab from Cancel wraps round to the first
    // browse button.
    postKey(focusOfThread(thread_), VK_TAB);
    ASSERT_EQ(waitForFocusOn(step.id), control(step.id));
  }
}

TEST_P(CountryWindow, CancelAccessKeyEndsTheProgramWithZeroAndWritesNothing) {
  ASSERT_EQ(waitForFocusOn(Control::cmdBrowseToFolder), control(Control::cmdBrowseToFolder));
  // Alt with the country's access letter for Cancel must end the program with exit code 0 and
  // leave the work folder empty.
  postAltLetter(focusOfThread(thread_), texts().cancelKey);
  EXPECT_EQ(waitForExit(), 0u);
  EXPECT_TRUE(folder_.entries().empty());
}

// Confirm's access key runs Confirm's action. The installation folder holds
// an installation already, so the action ends in the refusal box and installs
// nothing (a real installation would start a database batch that outlives
// the test).
TEST_P(CountryWindow, ConfirmAccessKeyPressesConfirm) {
  // The planted rv.exe holds only the two bytes "MZ".
  folder_.write(L"rv.exe", "MZ");
  const std::wstring installed = folder_.path();
  // The folder box is filled by message before the key is sent, so Confirm's action works on the
  // planted folder rather than on c:\Korvelo.
  sendBounded(control(Control::txtFolder), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(installed.c_str()));
  ASSERT_EQ(waitForFocusOn(Control::cmdBrowseToFolder), control(Control::cmdBrowseToFolder));
  postAltLetter(focusOfThread(thread_), texts().confirmKey);
  // The refusal box is a dialog of class #32770 with an empty title, awaited with the longer start
  // timeout.
  HWND box = waitForTopLevel(TopLevelQuery(process_->id(), L"#32770").titled(L""), kStartTimeout);
  ASSERT_NE(box, nullptr) << "no refusal box: Confirm's action did not run";
  postClick(childById(box, IDOK));
  EXPECT_EQ(waitForExit(), 0u);
  // Afterwards the folder holds nothing but the planted file.
  EXPECT_EQ(folder_.entries(), std::vector<std::wstring>{L"rv.exe"});
}

// The user's own choices: each click toggles the shortcut box; the language
// list moves by keys from item to item and takes no typed text.
using Choices = InstallerTest;

TEST_F(Choices, ShortcutBoxTogglesAndLanguageListPicksItems) {
  ASSERT_NO_FATAL_FAILURE(open(L"MK"));
  HWND box = control(Control::cbKreiraShortCut);
  // The box starts checked, so the first click unchecks it and the second checks it again.
  for (const int expected : {BST_UNCHECKED, BST_CHECKED}) {
    postClick(box);
    EXPECT_TRUE(pollFor(kReactTimeout, [&] { return checkState(box) == expected; })) << "after a click";
  }

  HWND list = control(Control::cbJazik);
  // The click focuses the list and opens it; Escape closes it so that the arrow keys after it move
  // the selection of the closed box.
  postClick(list);
  ASSERT_EQ(waitForFocusOn(Control::cbJazik), list);
  postKey(list, VK_ESCAPE);
  const struct {
    const char* name;
    std::function<void()> act;
    int selection;
  } kSteps[] = {
      {"Down", [&] { postKey(list, VK_DOWN); }, 1},
      {"Down at the end", [&] { postKey(list, VK_DOWN); }, 1},
      {"typed x", [&] { PostMessageW(list, WM_CHAR, L'x', 1); }, 1},
      {"Up", [&] { postKey(list, VK_UP); }, 0},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_TRUE(pollFor(kReactTimeout, [&] { return comboSelection(list) == step.selection; }))
        << "selected " << comboSelection(list);
    // The text the closed list shows must be the selected MK language.
    EXPECT_EQ(windowText(list), countryTexts(L"MK").languages[static_cast<size_t>(step.selection)]);
  }
}

// The window can be maximised, minimised and restored; the controls keep
// their places and sizes in it.
using Resizing = InstallerTest;

TEST_F(Resizing, ControlsKeepTheirPlacesThroughMaximiseMinimiseAndRestore) {
  // Half a second between repeated requests for the same step.
  constexpr Millis kAskAgain{500};
  // An empty country code opens the window with no country given.
  ASSERT_NO_FATAL_FAILURE(open(L""));
  const struct {
    const char* name;
    WPARAM command;
    bool (*reached)(HWND);
  } kSteps[] = {
      {"maximised", SC_MAXIMIZE, [](HWND w) { return IsZoomed(w) != FALSE; }},
      {"restored", SC_RESTORE, [](HWND w) { return IsZoomed(w) == FALSE && IsIconic(w) == FALSE; }},
      {"minimised", SC_MINIMIZE, [](HWND w) { return IsIconic(w) != FALSE; }},
      {"restored from the taskbar", SC_RESTORE, [](HWND w) { return IsZoomed(w) == FALSE && IsIconic(w) == FALSE; }},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.name);
    // With no window manager on the display, Wine puts a window back as the X
    // server last placed it when a configure event of its showing comes late,
    // undoing the step: a step not reached is asked for again.
    auto asked = std::chrono::steady_clock::now() - kAskAgain;
    ASSERT_TRUE(pollFor(kReactTimeout, [&] {
      if (step.reached(window_)) return true;
      if (std::chrono::steady_clock::now() - asked >= kAskAgain) {
        PostMessageW(window_, WM_SYSCOMMAND, step.command, 0);
        asked = std::chrono::steady_clock::now();
      }
      return false;
    }));
    // Placements are not compared while the window is minimised; only the maximised and restored
    // states are measured.
    if (IsIconic(window_)) {
      continue;
    }
    for (const ExpectedControl& expected : kLayout) {
      SCOPED_TRACE(expected.name);
      EXPECT_EQ(placementInParent(control(expected.id), window_), expected.place);
    }
  }
  // After the last restore the window must be back at its first screen placement.
  EXPECT_EQ(screenPlacement(window_), (Placement{200, 200, 600, 300}));
  // A click on Cancel must end the program with exit code 0.
  postClick(control(Control::cmdCancel));
  EXPECT_EQ(waitForExit(), 0u);
}

// Test names are built from the country code narrowed with rt::fromWide, so a test reads as
// EveryCountry/CountryWindow.TitleFrameAndPlaceOnTheScreen/MK.
std::string countryName(const ::testing::TestParamInfo<std::wstring_view>& info) { return rt::fromWide(info.param); }

INSTANTIATE_TEST_SUITE_P(EveryCountry, CountryWindow, ::testing::Values(L"MK", L"KS", L"RS", L"BA", L"CG", L"HR"),
                         countryName);

}  // namespace
}  // namespace e2e
