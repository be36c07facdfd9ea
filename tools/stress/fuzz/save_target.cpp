#include "save/save_file.h"
#include "save/wallet.h"
#include "stress/dice.h"
#include "stress/fuzz/target.h"
#include "stress/navigation.h"
#include "stress/require.h"

namespace {

// An input is the text of a save. The samples carry the placeholder, which passes the seal.
class SaveTarget : public Target {
 public:
  std::vector<std::string> Seeds() const override {
    return {SampleSave("late_game"), SampleSave("mid_game"), SaveDataModel::Ist().GameData()};
  }

  void Run(std::string_view input) override {
    const bool accepted = SaveDataModel::Ist().ReadGame(input);
    if (accepted) RequireSaveLoads();
    ForgetSave();
    // Play takes a hundred times as long as reading.
    Dice dice(SeedOf(input));
    if (accepted && dice.OneIn(kInputsPerPlay)) Isolated([&] { Play(input, dice); });
  }

 private:
  static constexpr int kInputsPerPlay = 6;
  static constexpr int kWindowsPerPlay = 3;

  void ForgetSave() {
    sandbox_.PutSave("");
    SaveDataModel::Ist().GiveUpSave();
    GameMould::gameState = GameState::kLogin;
  }

  void Play(std::string_view input, Dice& dice) {
    sandbox_.PutSave(input);
    // A blocked key meets the demand for an update, which has no way out.
    if (!StartPlay(game_) || CanReach("ToUpdate::OnClickYes")) return;
    game_.Wait(6);
    const std::vector<Entrance> entrances = FindEntrances(game_);
    for (int i = 0; i < kWindowsPerPlay && !entrances.empty(); ++i) {
      Explore(game_, dice.Pick(entrances));
    }
    game_.Away(dice.Below(200'000));
    game_.Wait(4);
    RequireSaveLoads();
  }
};

}  // namespace

std::unique_ptr<Target> MakeSaveTarget() { return std::make_unique<SaveTarget>(); }
