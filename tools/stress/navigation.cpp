/*
 * Finds its way through the game by the handler names of the controls that can be reached at the
 * moment. The main screen is the fixed point: entrances are collected from it, and every
 * exploration starts and ends there. The list of controls is read again after each tap, since a
 * tap may change the whole screen.
 */
#include "stress/navigation.h"

#include <algorithm>
#include <array>
#include <set>

#include "stress/require.h"

namespace {

using Controls = std::vector<ShownControl>;

constexpr std::string_view kPageTab = "MainWin::OpenSubView";
// It stays within reach above most windows.
constexpr std::string_view kTopBar = "MainTop::";
// Parts of the names of the handlers that put a window away, the more harmless first.
constexpr std::array<std::string_view, 7> kWaysOut = {
    "Close", "Skip", "_cancel", "Hide", "OnClickDel", "OnClickYes", "SelectHeroView::OnClickOk"};

// The topmost enabled control whose handler's name has that in it.
const ShownControl* Find(const Controls& controls, std::string_view part) {
  // Searches from the back, where the topmost controls are. The pointer returned leads into
  // `controls`, so that list must outlive it.
  const auto found = std::find_if(controls.rbegin(), controls.rend(), [part](const auto& control) {
    return control.enabled && control.handler.find(part) != std::string::npos;
  });
  return found == controls.rend() ? nullptr : &*found;
}

bool IsMainScreen(const Controls& controls) {
  // Both are needed: the top bar alone can also be reached while a window is open.
  return Find(controls, kPageTab) && Find(controls, kTopBar);
}

// Relies on "Close" being the first entry of kWaysOut.
bool Closes(const ShownControl& control) {
  return control.handler.find(kWaysOut.front()) != std::string::npos;
}

// The order of the names counts for more than the place on the screen: a "Close" further down is
// taken before an "OnClickYes" on top.
const ShownControl* FindWayOut(const Controls& controls) {
  for (const std::string_view name : kWaysOut) {
    if (const ShownControl* control = Find(controls, name)) return control;
  }
  return nullptr;
}

}  // namespace

bool CanReach(std::string_view handler) { return Find(ReachableControls(), handler) != nullptr; }

std::string DescribeScreen() {
  std::string description = "These can be reached:";
  for (const ShownControl& control : ReachableControls()) description += " " + control.handler;
  return description;
}

void ReturnToMainScreen(Driver& game) {
  constexpr int kMostSteps = 40;
  for (int step = 0; step < kMostSteps && !game.Seen().quit; ++step) {
    const Controls controls = ReachableControls();
    if (IsMainScreen(controls)) return;
    const ShownControl* wayOut = FindWayOut(controls);
    // With nothing to press, a second goes by, in which the cover may leave on its own. A game
    // that quits ends the search without a finding.
    wayOut ? game.Tap(wayOut->rect.Centre()) : game.Wait(1);
  }
  if (!game.Seen().quit) Fail("There is no way out. " + DescribeScreen());
}

// The tabs are listed once, and each is pressed from the main screen. A handler that several pages
// share is kept only under the first page that shows it.
std::vector<Entrance> FindEntrances(Driver& game) {
  std::vector<Entrance> entrances;
  std::set<std::string> known;
  ReturnToMainScreen(game);
  for (const ShownControl& tab : ReachableControls()) {
    if (!tab.handler.starts_with(kPageTab)) continue;
    ReturnToMainScreen(game);
    game.TryPress(tab.handler);
    for (const ShownControl& control : ReachableControls()) {
      if (control.handler.starts_with(kPageTab) || !known.insert(control.handler).second) continue;
      entrances.push_back({tab.handler, control.handler});
    }
  }
  return entrances;
}

// Handlers already tried are passed over, so of many cells with one handler a single one is
// tapped. Closing and the top bar are held back until nothing new is left; closing then uncovers
// the window below, whose untried controls come next. It stops at the main screen, at a dead end
// or after 40 presses.
void PressOneOfEachKind(Driver& game) {
  constexpr int kMostPresses = 40;
  std::set<std::string> tried;
  for (int presses = 0; presses < kMostPresses; ++presses) {
    game.Draw();
    const Controls controls = ReachableControls();
    if (IsMainScreen(controls)) return;
    const auto fresh = std::find_if(controls.begin(), controls.end(), [&](const auto& control) {
      return control.enabled && !Closes(control) && !control.handler.starts_with(kTopBar) &&
             !tried.contains(control.handler);
    });
    const ShownControl* next = fresh == controls.end() ? FindWayOut(controls) : &*fresh;
    if (!next) return;
    tried.insert(next->handler);
    game.Tap(next->rect.Centre());
  }
}

void Explore(Driver& game, const Entrance& entrance) {
  ReturnToMainScreen(game);
  game.TryPress(entrance.page);
  // An entrance that cannot be pressed this time is skipped without a finding.
  if (game.TryPress(entrance.handler)) PressOneOfEachKind(game);
  ReturnToMainScreen(game);
}
