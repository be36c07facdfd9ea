#include "shell/start_up.h"

#include "activities/mail.h"
#include "activities/online_gifts.h"
#include "activities/seven_day_gift.h"
#include "activities/sign_in.h"
#include "activities/task_controller.h"
#include "activities/trip_controllers.h"
#include "activities/welfare_crates.h"
#include "config/config_manager.h"
#include "core/shell_requests.h"
#include "dungeons/dungeon_controller.h"
#include "dungeons/dungeons.h"
#include "forge/forge_table_controller.h"
#include "hero/hero.h"
#include "net/ban.h"
#include "net/server.h"
#include "pets/pet_controller.h"
#include "pets/spirit_field.h"
#include "pk/duels.h"
#include "rings/pattern_controller.h"
#include "save/save_file.h"
#include "save/settings.h"
#include "shell/login.h"
#include "shell/main_screen.h"
#include "shell/save_sections.h"
#include "stage/income_buff.h"
#include "stage/stage_controller.h"
#include "stage/stage_ladder.h"

namespace {

// Who hears how a fight outside the stage ladder has ended.
void WireFightOutcomes() {
  auto& handlers = MonMould::outcomeHandlers;
  handlers[MON_TYPE::warPatternBoss].won = [] { ZWBossMould::Ist().Battle_Win_ZW(); };
  handlers[MON_TYPE::player].won = [] { PkMould::Ist().BattleEnd(true); };
  handlers[MON_TYPE::player].lost = [] { PkMould::Ist().BattleEnd(false); };
  handlers[MON_TYPE::spiritField].won = [] { FarmMould::Ist().Battle_Win(); };
  handlers[MON_TYPE::petDungeon].won = [] { PetBossMould::Ist().Battle_Win(); };
  handlers[MON_TYPE::beastDungeon].won = [] { XianHunBossMould::Ist().Battle_Win(); };
}

void WireShellRequests() {
  ShellRequests::openEquipView = [] { MainContler::Ist().OpenEquipView(); };
  ShellRequests::closeEquipView = [] { MainContler::Ist().CloseEquipView(); };
  ShellRequests::openOtherView = [](const Opponent& vo) { MainContler::Ist().OpenOtherView(vo); };
  ShellRequests::openAssignView = [] { MainContler::Ist().OpenAssignView(); };
  ShellRequests::openWhiteBgView = [] { MainContler::Ist().OpenWhiteBgView(); };
  ShellRequests::closeWhiteBgView = [] { MainContler::Ist().CloseWhiteBgView(); };
}

}  // namespace

void Mdleles::InitMdleles() {
  if (isInit) return;
  isInit = true;
  // A refused table leaves its alert as the only thing on the screen.
  if (!ConfigManager::Ist().Init()) return;
  WireSaveFile();
  WireShellRequests();
  WireFightOutcomes();
  Alog::sink = Server::Logger;
  // The hero learns of its pet only from an event, which the reading of the save raises.
  HeroMould::Ist();

  // This is also the order in which the features hear the start of play.
  LoginContler::Ist().OpenCrateGwin();
  MainContler::Ist().Init();
  CrateContler::Ist().Init();
  MonContler::Ist().Init();
  RingContler::Ist().Init();
  MailContler::Ist().Init();
  SettingMould::Init();
  TaskContler::Ist().Init();
  BossContler::Ist().Init();
  FuliContler::Ist().Init();
  SignCnt::Ist().Init();
  PetContler::Ist().Init();
  CheatContrl::Ist().Init();
  TravelContler::Init();
  SevenDayGiftContler::Ist().Init();
  Travel2Contler::Init();
  OnlineGiftContler::Ist().Init();
  StatusMould::Init();
  SaveDataModel::Ist().Init();
}
