/*
 * Plays at random in a series of visits, each in a child process with a fresh game on the same
 * data folder, so every visit goes on from the save that the one before left. The action count,
 * the clock and the trail live in shared memory and outlast the child. After each action the child
 * checks the log and the balances; if it ends with anything but 0, the parent reports the latest
 * actions and stops. Each new folder takes the next of the three beginnings in turn.
 */
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/engine.h"
#include "engine/input.h"
#include "items/bag.h"
#include "save/save_file.h"
#include "save/wallet.h"
#include "stress/child.h"
#include "stress/dice.h"
#include "stress/navigation.h"
#include "stress/runs.h"
#include "stress/sandbox.h"
#include "stress/scripted_server.h"

namespace {

constexpr int kLongestVisit = 800;
constexpr int kActionsPerGame = 2500;
constexpr unsigned kSecondsUntilHung = 120;
// Empty stands for a new game.
constexpr std::array<std::string_view, 3> kBeginnings = {"", "mid_game", "late_game"};

// What outlives a visit.
struct Progress {
  // Raised before the action is done, so after a failure it is the number of the action that
  // failed.
  int actions = 0;
  int waysOut = 0;
  // The game's time at the end of the latest visit that finished, from which the next visit's
  // clock is set.
  int64_t clock = 0;
  // How often each kind of control was pressed, by the hash of its handler.
  std::array<int, 16384> presses{};
  // A ring of the latest actions, for the report of a finding.
  std::array<std::array<char, 80>, 24> trail{};
};

// Looks at the wallet and the bag in memory after every action, so a negative amount shows at the
// action that caused it and not at some later load.
void RequireSoundBalances() {
  const GameMould& wallet = GameMould::Ist();
  const std::array<int64_t, 7> balances = {
      wallet.gold.Num(),  wallet.gem.Num(), wallet.stone.Num(), wallet.piece.Num(),
      wallet.candy.Num(), wallet.dan.Num(), wallet.credit.Num()};
  for (const int64_t balance : balances) Require(balance >= 0, "A balance is negative.");
  for (const GoodsVo& stack : GoodsMould::Ist().list) {
    Require(stack.num >= 0, "A stack of goods is negative.");
  }
}

// One run of the program, from its start to an end without warning.
class Visit {
 public:
  Visit(const Driver::Setup& setup, Progress& progress)
      : game_(setup), dice_(setup.seed), progress_(progress) {}

  // `lastAction` counts over the whole run, not over this visit. With 0 the loop is skipped, and
  // only the loading of the save is tested.
  void Play(int lastAction) {
    Require(StartPlay(game_), "The save does not load.");
    if (dice_.OneIn(2)) GoOnline();
    while (progress_.actions < lastAction && !game_.Seen().quit) {
      // Set anew for each action. If one takes more than 120 seconds of real time, SIGALRM ends
      // the child, and the parent reports it like any other failure.
      alarm(kSecondsUntilHung);
      ++progress_.actions;
      Act();
      if (dice_.OneIn(20)) game_.Draw();
      RequireCleanLog(game_);
      RequireSoundBalances();
    }
    progress_.clock = static_cast<int64_t>(Ports::clock->UnixSeconds());
  }

 private:
  void GoOnline() {
    server_.replies = {{"/mail/mail.php", SampleMail()},
                       {"/mail/mail_recv.php", SampleMail()},
                       {"/pkdata.php", OpponentList(SaveDataModel::SaveHero())}};
  }

  void Act() {
    // While a text field has the focus, two actions in three type into it.
    if (Input::Focused() && !dice_.OneIn(3)) return Type();
    // The limits add up: 70 in 100 press a control, 10 tap, 7 drag, 9 wait, 2 go away and 2 look
    // for the way out.
    const int percent = dice_.Below(100);
    if (percent < 70) return PressControl();
    if (percent < 80) return TapAnywhere();
    if (percent < 87) return Drag();
    if (percent < 96) return Wait();
    if (percent < 98) return GoAway();
    FindWayOut();
  }

  // By kind, and the rarer kinds first, or the top bar and the bags' cells would take most presses.
  void PressControl() {
    const std::vector<ShownControl> controls = ReachableControls();
    if (controls.empty()) return Wait();
    std::map<std::string, std::vector<Vec2>> places;
    // Twenty cells with one handler make one entry with twenty places, so they are together as
    // likely as a single button.
    for (const ShownControl& each : controls) places[each.handler].push_back(each.rect.Centre());
    std::string handler = dice_.Pick(places).first;
    // Up to four more draws, of which the least pressed kind wins: with counts of 9, 3 and 5, the
    // one with 3. A tie keeps the earlier draw.
    for (int picks = dice_.Below(5); picks > 0; --picks) {
      const std::string& other = dice_.Pick(places).first;
      if (PressesOf(other) < PressesOf(handler)) handler = other;
    }
    // Counted before the tap, so the press is kept even if the tap ends the child.
    ++PressesOf(handler);
    const Vec2 point = dice_.Pick(places[handler]);
    // Impatient players tap again before they have seen what the first tap did.
    const int taps = dice_.OneIn(10) ? dice_.Int(2, 12) : 1;
    Note(fmt::format("press {0} x{1}", handler, taps));
    for (int tap = 0; tap < taps; ++tap) game_.Tap(point);
  }

  void TapAnywhere() {
    const Vec2 point = AnyPoint();
    Note(fmt::format("tap {0:.0f} {1:.0f}", point.x, point.y));
    game_.Tap(point);
  }

  // The game goes on under the finger, and may take away what it holds.
  void Drag() {
    const Vec2 from = AnyPoint();
    // One drag in three ends where it began, which makes it a long press.
    const Vec2 to = dice_.OneIn(3) ? from : AnyPoint();
    Note(fmt::format("drag {0:.0f} {1:.0f} {2:.0f} {3:.0f}", from.x, from.y, to.x, to.y));
    Input::Press(from);
    game_.Wait(dice_.Float(0, 0.5F));
    Input::Move(to);
    // Gives the game a frame with the finger at its new place before the release.
    game_.Frame();
    Input::Release(to);
  }

  void Type() {
    // Among these are a tag left open, format placeholders, characters that need escaping, a
    // right-to-left override, bytes that are not UTF-8 and a very long word.
    const std::array<std::string, 9> texts = {"青衫客",
                                              "<color=#ff0000>红",
                                              "{0}{1}%s%n",
                                              "\"\\\n\t",
                                              "😀\U0001F1E8\u202e",
                                              "\xff\xc0",
                                              std::string(300, 'W'),
                                              "pwd123",
                                              Setting("wipe_word") + "?"};
    const std::string& text = dice_.Pick(texts);
    Note("type " + text);
    game_.Type(text);
  }

  void Wait() {
    const float seconds = dice_.Float(0, dice_.OneIn(15) ? 60 : 3);
    Note(fmt::format("wait {0:.1f}", seconds));
    game_.Wait(seconds);
  }

  void GoAway() {
    // The scale is picked before the length. A single draw from 40 days would hardly ever give an
    // absence of less than a minute.
    const int seconds = dice_.Below(dice_.Pick(std::array{60, 3600, 86400, 40 * 86400}));
    Note(fmt::format("away {0}", seconds));
    game_.Away(seconds);
  }

  void FindWayOut() {
    Note("back to the main screen");
    // Ends the process itself when it finds no way back, so `waysOut` counts only the returns that
    // did not fail.
    ReturnToMainScreen(game_);
    ++progress_.waysOut;
  }

  int& PressesOf(const std::string& handler) {
    // Two handlers may fall into the same slot. They then share a count, and the final number of
    // kinds comes out lower.
    return progress_.presses[std::hash<std::string>()(handler) % progress_.presses.size()];
  }

  // Now and then just off the canvas.
  Vec2 AnyPoint() {
    // The canvas has its middle at 0, so on a side of 1000 the points run from -520 to 520, with
    // the edges at -500 and 500.
    const Vec2 reach = Engine::kCanvasSize * 0.52F;
    return {dice_.Float(-reach.x, reach.x), dice_.Float(-reach.y, reach.y)};
  }

  void Note(std::string_view action) {
    // Called before the action is carried out, so the trail includes the one that fails. A line
    // keeps at most 79 bytes and its end mark; longer text is cut, perhaps within a character.
    auto& line = progress_.trail[static_cast<size_t>(progress_.actions) % progress_.trail.size()];
    line[action.copy(line.data(), line.size() - 1)] = '\0';
  }

  // Must stand before `server_`, which takes over Ports::http when it is made and gives it back
  // first when the visit ends.
  Driver game_;
  ScriptedServer server_;
  Dice dice_;
  Progress& progress_;
};

// Starts at the slot after the latest, which is the oldest: at action 50 it goes from slot 3,
// action 27, round to slot 2, action 50. Slots not yet used print as empty lines. Fail aborts
// without running destructors, so the folder with the save stays.
[[noreturn]] void ReportFinding(const Progress& progress, const Sandbox& sandbox, uint64_t seed) {
  std::string latest;
  for (size_t i = 1; i <= progress.trail.size(); ++i) {
    const size_t slot = (static_cast<size_t>(progress.actions) + i) % progress.trail.size();
    latest += fmt::format("\n  {0}", progress.trail[slot].data());
  }
  Fail(fmt::format("Action {0} of seed {1} failed; the save is in {2}. The latest actions:{3}",
                   progress.actions, seed, sandbox.folder.string(), latest));
}

}  // namespace

void RunMonkey(int actions, uint64_t seed) {
  Dice dice(seed);
  const Shared<Progress> progress;
  // Splits a short run among the beginnings: 300 actions give games of 101, 101 and 98. The 1
  // keeps the share above zero when there are fewer than three actions.
  const int actionsPerGame = std::min(kActionsPerGame, actions / 3 + 1);
  int visits = 0;
  for (size_t game = 0; progress->actions < actions; ++game) {
    Sandbox sandbox;
    const std::string_view beginning = kBeginnings[game % kBeginnings.size()];
    if (!beginning.empty()) sandbox.PutSave(SampleSave(beginning));

    const int end = std::min(actions, progress->actions + actionsPerGame);
    for (; progress->actions < end; ++visits) {
      sandbox.setup.seed = dice.NewSeed();
      // From 1 to 800 actions more, but not past the end of this game.
      const int last = std::min(end, progress->actions + 1 + dice.Below(kLongestVisit));
      if (RunInChild([&] { Visit(sandbox.setup, *progress).Play(last); }) != 0) {
        ReportFinding(*progress, sandbox, seed);
      }
      // Some players set their clock back.
      sandbox.setup.clock = progress->clock + dice.Pick(std::array{1, 600, 90'000, -90'000});
    }
    // The last visit's save must load too.
    if (RunInChild([&] { Visit(sandbox.setup, *progress).Play(0); }) != 0) {
      ReportFinding(*progress, sandbox, seed);
    }
  }
  // Slots that were pressed at least once.
  const auto kinds = std::ranges::count_if(progress->presses, [](int times) { return times > 0; });
  fmt::print("monkey: seed {0}, {1} actions in {2} visits, {3} kinds of control, {4} ways out\n",
             seed, progress->actions, visits, kinds, progress->waysOut);
}
