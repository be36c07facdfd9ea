#include "shell/start_up.h"

#include "config/config_manager.h"
#include "save/save_file.h"
#include "save/settings.h"
#include "shell/login.h"
#include "shell/save_sections.h"

void Mdleles::InitMdleles() {
  if (isInit) return;
  isInit = true;
  // A refused table leaves its alert as the only thing on the screen.
  if (!ConfigManager::Ist().Init()) return;
  WireSaveFile();

  // This is also the order in which the features hear the start of play.
  LoginContler::Ist().OpenCrateGwin();
  SettingMould::Init();
  SaveDataModel::Ist().Init();
}
