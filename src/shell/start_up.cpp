#include "shell/start_up.h"

#include "config/config_manager.h"
#include "forge/forge_table_controller.h"
#include "hero/hero.h"
#include "rings/pattern_controller.h"
#include "save/save_file.h"
#include "save/settings.h"
#include "shell/login.h"
#include "shell/save_sections.h"
#include "stage/income_buff.h"
#include "stage/stage_controller.h"

void Mdleles::InitMdleles() {
  if (isInit) return;
  isInit = true;
  // A refused table leaves its alert as the only thing on the screen.
  if (!ConfigManager::Ist().Init()) return;
  WireSaveFile();
  // The hero learns of its pet only from an event, which the reading of the save raises.
  HeroMould::Ist();

  // This is also the order in which the features hear the start of play.
  LoginContler::Ist().OpenCrateGwin();
  CrateContler::Ist().Init();
  MonContler::Ist().Init();
  RingContler::Ist().Init();
  SettingMould::Init();
  StatusMould::Init();
  SaveDataModel::Ist().Init();
}
