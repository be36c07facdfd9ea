/*
 * Feeds the game other players' snapshots. Run drops text that ParseHero refuses or that is not
 * JSON, and passes about one accepted input in ten to Meet in a child process, as a fight takes
 * much longer than parsing. The late game is loaded first, because the seed is made from its hero.
 */
#include "pk/duels.h"
#include "save/save_file.h"
#include "save/seal.h"
#include "stress/dice.h"
#include "stress/fuzz/target.h"
#include "stress/navigation.h"

namespace {

// An input is another player's snapshot. One that is accepted is looked at and fought.
class SnapshotTarget : public Target {
 public:
  SnapshotTarget() { StartLateGame(); }

  std::vector<std::string> Seeds() const override { return {*Unseal(SaveDataModel::SaveHero())}; }

  void Run(std::string_view input) override {
    const std::string text(input);
    try {
      if (!SaveDataModel::ParseHero(text)) return;
      const Json snapshot = Json::Parse(text);
      // Seeding from the input makes the same input take the same path again.
      if (Dice(SeedOf(input)).OneIn(kInputsPerFight)) Isolated([&] { Meet(snapshot); });
    } catch (const JsonError&) {
      return;
    }
  }

 private:
  static constexpr int kInputsPerFight = 10;

  void Meet(const Json& snapshot) {
    game_.TryPress("MainWin::OpenSubView(4)");
    game_.TryPress("MainWin::OnClickPk");
    // Every slot gets the snapshot, so it does not matter which opponent is viewed.
    for (const PkMould::Slot& slot : PkMould::Slots()) slot.Fill(snapshot);
    PkMould::UpdateData();
    RequireSaveLoads();

    game_.TryPress("VsPlayer::OnClickView");
    PressOneOfEachKind(game_);
    PkMould::Ist().Pk(PkMould::player2);
    for (int i = 0; i < 3; ++i) {
      game_.Wait(4);
      game_.Draw();
    }
  }
};

}  // namespace

std::unique_ptr<Target> MakeSnapshotTarget() { return std::make_unique<SnapshotTarget>(); }
