// The driver's own test, against a small window of known make: if these pass,
// a failure of the installer's tests is the installer's, not the driver's.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <memory>

#include "child_process_win.h"
#include "control_state_win.h"
#include "find_window_win.h"
#include "keyboard_win.h"
#include "program_path_win.h"
#include "tooltips_win.h"
#include "work_folder_win.h"

namespace e2e {
namespace {

// Ids of the probe's controls as control() looks them up: kGo is 1001, then 1002 to 1005 in order.
enum : int { kGo = 1001, kEdit, kCombo, kCheck, kPress };

class ProbeWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The probe starts with no arguments in a fresh work folder; process_ is declared after
    // folder_ and so destroyed first, stopping the program before the folder goes.
    process_ = std::make_unique<ChildProcess>(programFromEnvironment(L"KORVELO_PROBE_EXE"), L"", folder_.path());
    window_ = waitForTopLevel({process_->id(), L"KorveloProbeWindow"});
    // A failed assertion here ends SetUp, and gtest then skips the test body.
    ASSERT_NE(window_, nullptr) << "the probe window did not appear";
    thread_ = threadOf(window_);
  }

  HWND control(int id) const { return childById(window_, id); }
  HWND waitForFocusOn(HWND expected) const { return waitForFocus(thread_, expected); }

  WorkFolder folder_;
  std::unique_ptr<ChildProcess> process_;
  HWND window_ = nullptr;
  DWORD thread_ = 0;
};

TEST_F(ProbeWindow, ReadsTitlePlacementAndControls) {
  EXPECT_EQ(windowText(window_), L"Проба");
  EXPECT_EQ(screenPlacement(window_), (Placement{100, 100, 300, 200}));

  // Placements are relative to the window's client area; the combo is left out here and checked
  // through its style, items and selection below.
  const struct {
    int id;
    const wchar_t* kind;
    const wchar_t* text;
    Placement placement;
  } kControls[] = {
      {kGo, L"Button", L"&Go", {10, 10, 60, 24}},
      {kEdit, L"Edit", L"текст", {80, 10, 150, 22}},
      {kCheck, L"Button", L"Check", {140, 50, 100, 20}},
      {kPress, L"Button", L"&Жми", {10, 90, 80, 30}},
  };
  for (const auto& c : kControls) {
    SCOPED_TRACE(c.id);
    HWND child = control(c.id);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(lstrcmpiW(className(child).c_str(), c.kind), 0) << className(child);
    EXPECT_EQ(windowText(child), c.text);
    EXPECT_EQ(placementInParent(child, window_), c.placement);
  }
  EXPECT_EQ(windowStyle(control(kCombo)) & CBS_DROPDOWNLIST, CBS_DROPDOWNLIST);
  EXPECT_EQ(comboItems(control(kCombo)), (std::vector<std::wstring>{L"один", L"two"}));
  EXPECT_EQ(comboSelection(control(kCombo)), 1);
  EXPECT_EQ(checkState(control(kCheck)), BST_CHECKED);
}

TEST_F(ProbeWindow, ReadsTooltipToolsAcrossProcesses) {
  // A tooltip window stays hidden until it pops up, so hiddenToo is needed to find it.
  HWND tooltip = findTopLevel(TopLevelQuery(process_->id(), TOOLTIPS_CLASSW).ownedBy(window_).hiddenToo());
  ASSERT_NE(tooltip, nullptr);
  const std::vector<Tool> tools = tooltipTools(tooltip);
  ASSERT_EQ(tools.size(), 2u);
  // With TTF_IDISHWND, checked below, each tool's id holds the control's window handle.
  EXPECT_EQ(reinterpret_cast<HWND>(tools[0].id), control(kEdit));
  EXPECT_EQ(tools[0].text, L"Подсказка поля");
  EXPECT_EQ(reinterpret_cast<HWND>(tools[1].id), control(kCheck));
  EXPECT_EQ(tools[1].text, L"Check tip");
  for (const Tool& tool : tools) {
    EXPECT_TRUE(tool.flags & TTF_IDISHWND);
    EXPECT_EQ(tool.window, window_);
  }
}

TEST_F(ProbeWindow, TabMovesFocusAndWraps) {
  ASSERT_EQ(waitForFocusOn(control(kGo)), control(kGo));
  // Each Tab goes to whichever control has the focus now; the last step, from kPress back to kGo,
  // checks that the order wraps.
  for (int id : {kEdit, kCombo, kCheck, kPress, kGo}) {
    SCOPED_TRACE(id);
    postKey(focusOfThread(thread_), VK_TAB);
    EXPECT_EQ(waitForFocusOn(control(id)), control(id));
  }
}

TEST_F(ProbeWindow, LatinAccessKeyPressesButtonThatShowsABox) {
  ASSERT_EQ(waitForFocusOn(control(kGo)), control(kGo));
  // Moving off kGo first shows that the access key works from another control.
  postKey(control(kGo), VK_TAB);
  ASSERT_EQ(waitForFocusOn(control(kEdit)), control(kEdit));
  postAltLetter(control(kEdit), L'g');
  HWND box =
      waitForTopLevel(TopLevelQuery(process_->id(), L"#32770").ownedBy(window_).titled(L"Probe box"), kReactTimeout);
  ASSERT_NE(box, nullptr);
  PostMessageW(childById(box, IDOK), BM_CLICK, 0, 0);
  // The test expects exit code 3 once the box's OK is clicked; kPress, by click or by its access
  // letter, expects 5, and the close box 0.
  EXPECT_EQ(process_->waitForExit(kReactTimeout), 3u);
}

TEST_F(ProbeWindow, ClickPressesAButton) {
  postClick(control(kPress));
  EXPECT_EQ(process_->waitForExit(kReactTimeout), 5u);
}

TEST_F(ProbeWindow, CyrillicAccessKeyPressesItsButton) {
  ASSERT_EQ(waitForFocusOn(control(kGo)), control(kGo));
  postAltLetter(control(kGo), L'Ж');
  EXPECT_EQ(process_->waitForExit(kReactTimeout), 5u);
}

TEST_F(ProbeWindow, CloseBoxEndsIt) {
  PostMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(process_->waitForExit(kReactTimeout), 0u);
}

TEST_F(ProbeWindow, LeavingTheTestKillsTheProgram) {
  // A handle of its own keeps the process object waitable after process_ lets go of its handle;
  // the destructor already waited after killing, so a zero wait must find it ended.
  rt::UniqueHandle watcher(OpenProcess(SYNCHRONIZE, FALSE, process_->id()));
  ASSERT_TRUE(watcher);
  process_.reset();
  EXPECT_EQ(WaitForSingleObject(watcher.get(), 0), WAIT_OBJECT_0);
}

}  // namespace
}  // namespace e2e
