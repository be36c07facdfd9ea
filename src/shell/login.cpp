#include "shell/login.h"

#include "activities/tasks.h"
#include "config/config_manager.h"
#include "core/event_log.h"
#include "core/sound.h"
#include "core/timers.h"
#include "engine/engine.h"
#include "save/save_file.h"
#include "save/wallet.h"

namespace {

// Up to here the clock is still counting from the start of the process.
constexpr int64_t kLatestUnsetClock = 9'999'999;
constexpr int kStartingIron = 50;

}  // namespace

void LoginContler::OpenCrateGwin() { MusicBase::PlaySound(MusicBase::start); }

void LoginContler::LoadGame() {
  if (SaveWasRefused()) return ReportRefusal();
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
  Alog::Log("加载游戏", Alog::kLocalLog);
}

bool LoginContler::SaveWasRefused() {
  return GameMould::gameState == GameState::kReading ||
         GameMould::gameState == GameState::kReadFailed;
}

void LoginContler::ReportRefusal() {}

void LoginContler::StartOver() {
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
  if (now <= kLatestUnsetClock) now = TimerModel::LocalTime();
  GameMould::startTime = Engine::GameTime();
  GameMould::regtime = GameMould::lastTime = now;
  GameMould::gameState = GameState::kPlaying;
  GameMould::iver = SaveDataModel::version;

  TaskMould::Ist().NewGame_Task();
  GameMould::Ist().Add_Stone(kStartingIron);
}

void LoginContler::StartGame() {
  crgEvent_loginGame.Invoke();
  MusicBase::PlaySound(MusicBase::normal);
}
