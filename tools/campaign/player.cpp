#include "campaign/player.h"

#include "campaign/claims.h"
#include "campaign/smithing.h"
#include "campaign/spending.h"
#include "core/alert.h"
#include "core/layers.h"
#include "driver/driver.h"
#include "engine/fatal_error.h"
#include "save/save_file.h"
#include "stage/views/death_dialog.h"

namespace {

// The player looks at the fight and the forge every second, and goes round the other windows this
// often.
constexpr int kSecondsBetweenRounds = 10;

void PressWhenShown(Driver& game, const std::string& handler) {
  constexpr int kPatienceSeconds = 30;
  for (int second = 0; second < kPatienceSeconds; ++second) {
    if (game.TryPress(handler)) return;
    game.Wait(1);
  }
  throw FatalError(handler + " never appeared.");
}

void DismissPopups() {
  std::vector<View*> open;
  for (const auto& window : Layers::Get(Layer::kWin).Children()) {
    if (window->IsActive() && window->Get<View>()) open.push_back(window->Get<View>());
  }
  for (View* view : open) {
    if (auto* deathDialog = view->gameObject().Get<Relive>()) {
      deathDialog->OnClickYes();
    } else {
      view->CloseView();
    }
  }
  if (Alert::Ist().gameObject().IsActive()) Alert::Ist().OnClickYes();
}

}  // namespace

Player::Player(Driver& game) : game_(game) {
  PressWhenShown(game, "LoginView::OnLoginServer");
  PressWhenShown(game, "SelectHeroView::OnClickOk");
  PressWhenShown(game, "StoryHelps::OnClickSkip");
  // Nothing reads the save, and writing it would take most of the run.
  SaveDataModel::autoSave = false;
}

void Player::Visit(int seconds) {
  for (int second = 0; second < seconds; ++second) {
    game_.Wait(1);
    if (second % kSecondsBetweenRounds == 0) {
      tasksHandedIn_ += HandInTasks();
      ClaimGifts();
      KeepTripsGoing();
      Spend();
    }
    // Closing the comparison panel would lose the item on offer.
    WorkTheForge();
    DismissPopups();
    fights_.PickNext();
  }
}
