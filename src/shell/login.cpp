/*
 * Leads from the login window into play. LoadGame takes one of three ways: an empty save file
 * starts a new game, an accepted save starts play and is followed by the server calls, and an
 * unreadable file or refused save ends in a report. The outcome stays in GameMould::gameState, so
 * calling LoadGame again after a refusal repeats the report without touching the file. Both ways
 * into play end in StartGame, which expects the loaded or starting values to be in place.
 */
#include "shell/login.h"

#include <fmt/core.h>

#include "activities/online_gifts.h"
#include "activities/task_controller.h"
#include "battle/battle.h"
#include "config/config_manager.h"
#include "core/alert.h"
#include "core/event_log.h"
#include "core/sound.h"
#include "core/timers.h"
#include "engine/engine.h"
#include "equipment/slot_controller.h"
#include "hero/hero.h"
#include "items/bag.h"
#include "net/server.h"
#include "save/save_file.h"
#include "save/wallet.h"
#include "shell/views/login_view.h"
#include "stage/stage_ladder.h"

namespace {

// Up to here the clock is still counting from the start of the process.
constexpr int64_t kLatestUnsetClock = 9'999'999;
constexpr int kStartingExp = 50;
constexpr int kStartingIron = 50;
constexpr int kFirstFragmentId = 11;
constexpr int kStartingFragments = 10;

}  // namespace

void LoginContler::OpenCrateGwin() {
  view.Open();
  MusicBase::PlaySound(MusicBase::start);
}

void LoginContler::LoadGame() {
  if (SaveWasRefused()) return ReportRefusal();
  // Once play has begun, a second call must not load the file over the running game.
  if (GameMould::gameState != GameState::kLogin) return;

  FileContent file = SaveDataModel::RealTxtFile(SaveDataModel::game_file);
  gamefile = std::move(file.bytes);
  // A new game would overwrite a save that may only be out of reach for now.
  if (file.status == FileContent::Status::kUnreadable) {
    GameMould::gameState = GameState::kReadFailed;
    return ReportRefusal();
  }
  if (gamefile.empty()) return NewGame();
  if (!SaveDataModel::Ist().ReadGame(gamefile)) return ReportRefusal();

  StartGame();
  Server::UpSaveData();
  Server::UpHero();
  Alog::Log("加载游戏", Alog::kLocalLog);
}

bool LoginContler::SaveWasRefused() {
  return GameMould::gameState == GameState::kReading ||
         GameMould::gameState == GameState::kReadFailed;
}

void LoginContler::ReportRefusal() {
  // Without a ban time the refusal is put down to broken data; otherwise the player is shown the
  // ban with the keys that identify the game.
  if (SaveDataModel::banTime <= 0) return Alert::Show("数据异常，请重新开始游戏!");
  Alert::Show(fmt::format("{0}\nuid:{1}\n{2}\n{3}", Server::errTip, ConfigManager::pKey,
                          ConfigManager::UsKey(), SaveDataModel::banTime));
  Server::Unban();
}

void LoginContler::StartOver() {
  // Has to come before NewGame, because it resets startTime, regtime and other values that
  // NewGameInit sets.
  SaveDataModel::Ist().GiveUpSave();
  ConfigManager::ResetUserKey();
  NewGame();
}

void LoginContler::NewGame() {
  Alog::NewLog(Alog::kLocalLog);
  NewGameInit();
  StartGame();
}

void LoginContler::NewGameInit() {
  int64_t now = TimerModel::NowTime();
  // A clock that reads 42, say, is no date yet, so the device's time stands in for it in regtime
  // and lastTime.
  if (now <= kLatestUnsetClock) now = TimerModel::LocalTime();
  // Makes SecondsPlayed begin at 0 for this game, however long the login window was open.
  GameMould::startTime = Engine::GameTime();
  GameMould::regtime = GameMould::lastTime = now;
  // ReadGame does not run for a new game, so the state that SaveGame requires is set here.
  GameMould::gameState = GameState::kPlaying;
  GameMould::iver = SaveDataModel::version;

  TaskContler::Ist().NewGameData();
  ForgeContler::Ist().NewGameData();
  MonMould::Ist().NewGameInit();
  HeroMould::Ist().data->AddExp(kStartingExp);
  GameMould::Ist().Add_Stone(kStartingIron);
  GoodsMould::Ist().Add_Data_GM(GoodsVo(kFirstFragmentId, kStartingFragments));
  OnlineGiftContler::Ist().NewGameData();

  // Play begins under the figure choice, which holds the fight still until it is answered.
  ResourceManager::Load<View>(ResourceType::Root, "UI/Login/SelectHero", Layers::Get(Layer::kTop));
  // Set after the window is loaded, and before StartGame announces the start of play.
  BattleMould::selectHero = true;
}

void LoginContler::StartGame() {
  // Runs before the event, so that listeners find the hero initialised from the values now in
  // place.
  HeroMould::Ist().Init();
  crgEvent_loginGame.Invoke();
  Server::Player_data();
  MusicBase::PlaySound(MusicBase::normal);
}
