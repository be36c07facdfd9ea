#include "shell/main_scene.h"

#include "core/layers.h"
#include "core/messages.h"
#include "core/timers.h"
#include "engine/ports.h"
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
  Layers::Use(
      {sceneLayer, menuLayer, winLayer, menuTopLayer, msgLayer, tipLayer, guideLayer, topLayer});
  SetScreen();
  Log("加载中.....");
}

void Main::Start() {
  Ports::system->KeepScreenAwake();
  Mdleles::InitMdleles();
}

void Main::Update() {
  MessageModel::Update(Engine::FrameTime());
  TimerModel::Update(Engine::FrameTime());
}

void Main::SetScreen() { FitToScreen(*maskTransform); }
