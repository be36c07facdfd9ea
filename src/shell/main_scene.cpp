/*
 * Connects the engine's callbacks to the game. Awake sets up the layers and fits the screen, Start
 * initialises the modules, and Update hands the frame time to the messages and timers. Those
 * timers drive the rest: once a minute UpdatePlayer sends data to the server, and a delayed call
 * after a pause event may fetch the configuration again. Both wait until the game is in play.
 */
#include "shell/main_scene.h"

#include "core/layers.h"
#include "core/messages.h"
#include "core/timers.h"
#include "engine/engine.h"
#include "engine/ports.h"
#include "net/server.h"
#include "save/save_file.h"
#include "save/wallet.h"
#include "shell/play_time.h"
#include "shell/screen_fit.h"
#include "shell/start_up.h"

REGISTER_BEHAVIOUR(Main);

void Main::BindView(Binder& bind) {
  bind("maskTransform", maskTransform);
  bind("sceneLayer", sceneLayer);
  bind("menuLayer", menuLayer);
  bind("winLayer", winLayer);
  bind("menuTopLayer", menuTopLayer);
  bind("msgLayer", msgLayer);
  bind("tipLayer", tipLayer);
  bind("guideLayer", guideLayer);
  bind("topLayer", topLayer);
}

void Main::Awake() {
  Ist = this;
  // The order of this list matters to Layers::Use, which gets the layers without names.
  Layers::Use(
      {sceneLayer, menuLayer, winLayer, menuTopLayer, msgLayer, tipLayer, guideLayer, topLayer});
  SetScreen();
  Log("加载中.....");
}

void Main::OnEnable() { TimerModel::Timer(60'000).Event_Time.Add(this, &Main::UpdatePlayer); }

void Main::Start() {
  Ports::system->KeepScreenAwake();
  Mdleles::InitMdleles();
  PlayTimeSdkModel::Ist().Init();
}

void Main::Update() {
  MessageModel::Update(Engine::FrameTime());
  TimerModel::Update(Engine::FrameTime());
}

void Main::SetScreen() { FitToScreen(*maskTransform); }

void Main::OnPause(bool /*paused*/) {
  // The flag is ignored, so going to the background and coming back are handled alike.
  if (GameMould::gameState != GameState::kPlaying) return;
  TimerModel::Delay(500)->Event_Time.Add(&Main::DelayReward);
}

void Main::UpdatePlayer() {
  if (GameMould::gameState != GameState::kPlaying || !SaveDataModel::autoSave) return;
  // Counts only minutes spent in play with saving on. At 5 only the player data goes out, at 10
  // the hero too, and at 30 all three, since 30 is divisible by each.
  ++update_count;
  if (update_count % 5 == 0) Server::Player_data();
  if (update_count % 10 == 0) Server::UpHero();
  if (update_count % 30 == 0) Server::UpSaveData();
}

void Main::DelayReward() {
  constexpr double kSwitchesLastSeconds = 10'800;
  // 10,800 seconds are three hours since loginTime; a shorter absence or session fetches nothing.
  if (Engine::GameTime() - Server::loginTime > kSwitchesLastSeconds) Server::Config();
}
