#include "activities/mail.h"
#include "activities/online_gifts.h"
#include "activities/seven_day_gift.h"
#include "activities/task_controller.h"
#include "activities/trip_controllers.h"
#include "activities/welfare_crates.h"
#include "dungeons/dungeon_controller.h"
#include "forge/forge_table_controller.h"
#include "net/ban.h"
#include "pets/pet_controller.h"
#include "shell/main_screen.h"
#include "shell/play_time.h"
#include "stage/stage_controller.h"
#include "support/game.h"

namespace {

// A feature's name, and the handler with which it hears the start of play.
using Listener = std::pair<std::string, HandlerKey>;

template <class Controller>
Listener Of(const char* name, void (Controller::*handler)()) {
  return {name, HandlerKey::Of(&Controller::Ist(), handler)};
}

Listener Of(const char* name, void (*handler)()) {
  return {name, HandlerKey::Of(nullptr, handler)};
}

// The order decides which window lies above which, and which clock ticks first in each second.
TEST(StartUp, TheFeaturesHearTheStartOfPlayInAFixedOrder) {
  Game game;
  const std::vector<Listener> listeners = {
      Of("main screen", &MainContler::CrateLoginEvnt),
      Of("forge table", &CrateContler::CrateLoginEvnt),
      Of("stage ladder", &MonContler::CrateLoginEvnt),
      Of("mail", &MailContler::CrateLoginEvnt),
      Of("tasks", &TaskContler::LoginHandler),
      Of("dungeons", &BossContler::LoginHandler),
      Of("crates", &FuliContler::CrateLoginEvnt),
      Of("pets", &PetContler::LoginHandler),
      Of("ban", &CheatContrl::CrateLoginEvnt),
      Of("expedition", &TravelContler::ToLoginGame),
      Of("seven-day gift", &SevenDayGiftContler::CrateLoginEvnt),
      Of("training", &Travel2Contler::ToLoginGame),
      Of("online gifts", &OnlineGiftContler::CrateLoginEvnt),
      Of("play time", &PlayTimeSdkModel::LoginHandler),
  };

  // The login window comes before them all.
  const std::vector<HandlerKey> keys = startOfPlay.Keys();
  ASSERT_GT(keys.size(), listeners.size());
  for (size_t i = 0; i < listeners.size(); ++i) {
    EXPECT_TRUE(keys[i + 1] == listeners[i].second) << listeners[i].first;
  }
}

}  // namespace
