// Status bars: a common-controls status bar with one part per item, its
// parts' widths kept on every resize of its window.
#include "kit/statusbar.h"

#include <numeric>

#include "kit/properties.h"
#include "kit/session_win.h"
#include "kit/window_win.h"
#include "runtime/errors.h"
#include "runtime/wintext.h"

namespace kit {

namespace {

constexpr std::string_view kOperation = "_ENDSTATUSBAR";

template <typename T>
T entry(const std::vector<T>& values, std::size_t index) {
  return index < values.size() ? values[index] : T{};
}

class StatusBar final : public Control {
 public:
  StatusBar(HWND hwnd, HWND window, bool top, std::vector<int> widths, std::vector<Action> actions,
            UniqueGdiObject font)
      : Control(std::string(kStatusBarName), hwnd),
        window_(window),
        top_(top),
        widths_(std::move(widths)),
        actions_(std::move(actions)),
        font_(std::move(font)) {}

  // The right edges of the parts: the first part takes the window's outer
  // width less the widths of the others. False when the bar takes none.
  [[nodiscard]] bool placeParts() const {
    RECT outer{};
    if (!GetWindowRect(window_, &outer)) return false;
    const int others = std::accumulate(widths_.begin() + (widths_.empty() ? 0 : 1), widths_.end(), 0);
    std::vector<int> edges;
    int edge = (outer.right - outer.left) - others;
    for (std::size_t i = 0; i < widths_.size(); ++i) {
      if (i > 0) edge += widths_[i];
      edges.push_back(edge);
    }
    return SendMessageW(hwnd(), SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data())) != 0;
  }

  // Moves the bar to its edge at the window's new width. A bar places itself
  // at the bottom; not every system's bar heeds CCS_TOP, so the top is kept here.
  void placeBar() const {
    SendMessageW(hwnd(), WM_SIZE, 0, 0);
    RECT client{}, bar{};
    if (top_ && GetClientRect(window_, &client) && GetWindowRect(hwnd(), &bar))
      MoveWindow(hwnd(), 0, 0, client.right, bar.bottom - bar.top, TRUE);
  }

  void windowResized() override {
    placeBar();
    (void)placeParts();
  }

  void notify(const NMHDR& header) override {
    if (header.code != NM_CLICK) return;
    const auto part = reinterpret_cast<const NMMOUSE&>(header).dwItemSpec;
    if (part < actions_.size() && actions_[part]) actions_[part]();  // the window procedure guards it
  }

 private:
  HWND window_;
  bool top_;
  std::vector<int> widths_;
  std::vector<Action> actions_;
  UniqueGdiObject font_;  // empty when the bar uses the kit's font
};

// The border flag of a part's text for its style.
WPARAM borderOf(std::string_view style, const StatusBarValues& values) {
  if (style.empty()) return 0;
  if (sameName(style, kFlatStyle)) return SBT_NOBORDERS;
  if (sameName(style, kRaisedStyle)) return SBT_POPOUT;
  rt::raiseArgumentError(kOperation, {rt::Value::text(values.parent), rt::Value::text(std::string(style))});
}

// A small icon resource, shared (never destroyed); nullptr for "".
HICON iconNamed(const std::string& name) {
  if (name.empty()) return nullptr;
  const HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), rt::toWide(name).c_str(), IMAGE_ICON,
                                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED);
  if (icon == nullptr) raiseResourceError(kOperation, name, "Icon resource not found");
  return static_cast<HICON>(icon);
}

bool usesKitFont(const StatusBarValues& v) {
  return v.fontName.empty() && v.fontSize == 0 && !v.bold && !v.italic && !v.underline && !v.strikeout;
}

}  // namespace

StatusBarValues& KIT_SYSDATA() {
  static StatusBarValues values;
  return values;
}

void STARTSTATUSBAR(const StatusBarArgs& args) {
  const std::string* defining = definingWindowName();
  KIT_SYSDATA() = StatusBarValues{
      .parent = !args.parent.empty() ? args.parent : defining != nullptr ? *defining : std::string(),
      .fontName = args.fontName,
      .fontSize = args.fontSize,
      .bold = args.bold,
      .italic = args.italic,
      .underline = args.underline,
      .strikeout = args.strikeout,
      .top = args.top,
  };
}

void DEFINESTATUSBARITEM(const StatusBarItemArgs& args) {
  StatusBarValues& values = KIT_SYSDATA();
  values.captions.push_back(args.caption);
  values.widths.push_back(args.width);
  values.icons.push_back(args.icon);
  values.actions.push_back(args.action);
  values.tooltips.push_back(args.tooltip);
  values.styles.push_back(args.style);
}

void ENDSTATUSBAR(const StatusBarValues& values) {
  if (values.parent.empty()) rt::raiseArgumentError(kOperation, {rt::Value::text("")});
  Window& window = windowForNewControl(kOperation, values.parent, kStatusBarName);
  const std::size_t parts = values.captions.size();
  // Everything that can be wrong with the values is found before the bar is made.
  std::vector<WPARAM> borders;
  std::vector<HICON> icons;
  for (std::size_t i = 0; i < parts; ++i) {
    borders.push_back(borderOf(entry(values.styles, i), values));
    icons.push_back(iconNamed(entry(values.icons, i)));
  }

  UniqueGdiObject font;
  if (!usesKitFont(values)) {
    font = createFont({.name = values.fontName.empty() ? kDefaultFontName : values.fontName,
                       .points = values.fontSize > 0 ? values.fontSize : kDefaultFontPoints,
                       .bold = values.bold,
                       .italic = values.italic,
                       .underline = values.underline,
                       .strikeout = values.strikeout});
    if (!font) raiseCreateError(kOperation, kStatusBarName);
  }
  const HWND hwnd = window.createControl(kOperation, kStatusBarName, STATUSCLASSNAMEW,
                                         SBARS_TOOLTIPS | (values.top ? CCS_TOP : CCS_BOTTOM), Placement{}, "");
  if (font) SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);

  std::vector<int> widths;
  std::vector<Action> actions;
  for (std::size_t i = 0; i < parts; ++i) {
    widths.push_back(entry(values.widths, i));
    actions.push_back(entry(values.actions, i));
  }
  auto bar = std::make_unique<StatusBar>(hwnd, window.hwnd(), values.top, std::move(widths), std::move(actions),
                                         std::move(font));
  bar->placeBar();
  const bool placed = parts == 0 || bar->placeParts();
  window.add(std::move(bar));  // from here the window owns the bar, whatever follows
  if (!placed) raiseCreateError(kOperation, kStatusBarName);

  for (std::size_t i = 0; i < parts; ++i) {
    const WPARAM part = static_cast<WPARAM>(i);
    const std::wstring caption = rt::toWide(values.captions[i]);
    if (!SendMessageW(hwnd, SB_SETTEXTW, part | borders[i], reinterpret_cast<LPARAM>(caption.c_str())))
      raiseCreateError(kOperation, kStatusBarName);
    if (icons[i] != nullptr && !SendMessageW(hwnd, SB_SETICON, part, reinterpret_cast<LPARAM>(icons[i])))
      raiseCreateError(kOperation, kStatusBarName);
    if (const std::string tip = entry(values.tooltips, i); !tip.empty())
      SendMessageW(hwnd, SB_SETTIPTEXTW, part, reinterpret_cast<LPARAM>(rt::toWide(tip).c_str()));
  }
}

}  // namespace kit
