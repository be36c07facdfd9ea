/*
 * Draws the task line, the crate level and the auto-boss toggle, shows or hides the buttons that
 * depend on mail or level, and passes clicks to the controllers that own the windows. OnEnable
 * subscribes to the models' events and then calls the handlers by hand, so a first showing and a
 * later change take the same path. HeroLevelUp gathers what a new level can alter, the task line
 * included. The task events and the click on the line share currentTaskVo.
 */
#include "shell/views/main_menu.h"

#include <fmt/core.h>

#include <array>

#include "activities/mail.h"
#include "activities/online_gifts.h"
#include "activities/seven_day_gift.h"
#include "activities/sign_in.h"
#include "activities/task_controller.h"
#include "activities/tasks.h"
#include "activities/trip_controllers.h"
#include "activities/welfare_crates.h"
#include "beasts/soul_controller.h"
#include "config/config_manager.h"
#include "core/colors.h"
#include "core/growth.h"
#include "core/messages.h"
#include "core/sound.h"
#include "dungeons/dungeon_controller.h"
#include "equipment/slot_controller.h"
#include "forge/forge_table.h"
#include "forge/forge_table_controller.h"
#include "hero/hero.h"
#include "items/bag_controller.h"
#include "pets/fighting_pet.h"
#include "pets/pet_controller.h"
#include "rings/pattern_controller.h"
#include "shell/main_screen.h"
#include "stage/stage_controller.h"
#include "stage/stage_ladder.h"

namespace {

// Whether the hero has the level for a feature; if not, the player is told.
bool PassesGate(int level) {
  // The required level itself passes: with a gate of 20, level 20 gets in and 19 gets the message.
  if (HeroMould::HeroLev() >= level) return true;
  MessageModel::Show(fmt::format("达到{0}级后开启该功能", level));
  return false;
}

}  // namespace

REGISTER_BEHAVIOUR(MainWin);

void MainWin::BindView(Binder& bind) {
  bind("crateLv", crateLv);
  bind("toggleBtn", toggleBtn);
  bind("taskTxt", taskTxt);
  bind("pkey", pkey);
  bind("crateView", crateView);
  bind("equipView", equipView);
  bind("petView", petView);
  bind("activityView", activityView);
  // The template must list the marks in the order of the pages, because Select pairs them by
  // position.
  bind("tabMarks", tabMarks);
  bind("mailBtn", mailBtn);
  bind("petEquipBtn", petEquipBtn);
  bind("sevenDayBtn", sevenDayBtn);
  bind("onlineGiftBtn", onlineGiftBtn);
  bind("OnClickToggle", &MainWin::OnClickToggle);
  bind("OnClickSummitTask", &MainWin::OnClickSummitTask);
  bind("OpenSubView", &MainWin::OpenSubView);
  BindFeatureButtons(bind);
}

void MainWin::BindFeatureButtons(Binder& bind) {
  bind("OnClickUpCrate", &MainWin::OnClickUpCrate);
  bind("OnClickGemCrate", &MainWin::OnClickGemCrate);
  bind("OnClickTaskView", &MainWin::OnClickTaskView);
  bind("OnClickEquipView", &MainWin::OnClickEquipView);
  bind("OnClickStrenView", &MainWin::OnClickStrenView);
  bind("OnClickRefineView", &MainWin::OnClickRefineView);
  bind("OnClickRingView", &MainWin::OnClickRingView);
  bind("OnClickGoodsView", &MainWin::OnClickGoodsView);
  bind("OnClickPetView", &MainWin::OnClickPetView);
  bind("OnClickPetBagView", &MainWin::OnClickPetBagView);
  bind("OnClickFramView", &MainWin::OnClickFramView);
  bind("OnClickFramDunView", &MainWin::OnClickFramDunView);
  bind("OnClickXianHunView", &MainWin::OnClickXianHunView);
  bind("OnClickPetEquipView", &MainWin::OnClickPetEquipView);
  bind("OnClickSignView", &MainWin::OnClickSignView);
  bind("OnClickTravel2View", &MainWin::OnClickTravel2View);
  bind("OnClickPk", &MainWin::OnClickPk);
  bind("OnClickBossView", &MainWin::OnClickBossView);
  bind("OnClickPetBossView", &MainWin::OnClickPetBossView);
  bind("OnClickXianHunBossView", &MainWin::OnClickXianHunBossView);
  bind("OnClickMail", &MainWin::OnClickMail);
  bind("OnClickSeveDayGiftView", &MainWin::OnClickSeveDayGiftView);
  bind("OnClickOnlineGiftView", &MainWin::OnClickOnlineGiftView);
}

// The handlers are bound only while the view is shown, so changes made while it was hidden are
// caught up by the direct calls below.
void MainWin::OnEnable() {
  pkey->SetText(ConfigManager::ShortPkey());
  WhileShown(CrateMould::crgEvent_changeData, &MainWin::UpdateBgView);
  WhileShown(MonMould::crgEvent_changeData, &MainWin::UpdateToggleBtn);
  WhileShown(TaskMould::crgEvent_updateVo, &MainWin::UpdateTask);
  WhileShown(TaskMould::crgEvent_updateList, &MainWin::RefreshTask);
  WhileShown(MailMould::crgEvent_update, &MainWin::MailChange);
  WhileShown(HeroMould::crgEvent_LevelUp, &MainWin::HeroLevelUp);
  UpdateBgView();
  UpdateToggleBtn();
  // Null stands for no particular task, which makes UpdateTask take the first open one.
  UpdateTask(nullptr);
  MailChange();
  HeroLevelUp();
}

void MainWin::UpdateBgView() { crateLv->SetText(fmt::format("{0}阶灵匣", CrateMould::Ist().lv)); }

void MainWin::UpdateToggleBtn() { toggleBtn->SetOn(MonMould::Ist().autoToBoss); }

// Passes on only a real difference. When the toggle already matches the model, as after
// UpdateToggleBtn, the model is left alone and no needless change is started.
void MainWin::OnClickToggle() {
  MonMould& ladder = MonMould::Ist();
  if (toggleBtn->IsOn() != ladder.autoToBoss) ladder.ChangeAuto_MM(toggleBtn->IsOn());
}

// Shows the given task, or the first in the open list when given null. With no task at all, or one
// marked hidden, the line is blanked.
void MainWin::UpdateTask(std::shared_ptr<TaskVo> data) {
  const TaskMould::List& open = TaskMould::Ist().list;
  if (!data && !open.empty()) data = open.front();
  if (!data || data->basic->hide > 0) return taskTxt->SetText("");
  currentTaskVo = data;
  const bool complete = data->IsCompete();
  // The completion flag does two jobs: it adds the suffix and picks the colour.
  taskTxt->SetText(
      ColorUtil::SetTextStrColor(data->basic->des + (complete ? "(完成)" : ""), complete));
}

// The task on the line may have been handed in with no successor to replace it, or may have been
// waiting only for the hero's level.
void MainWin::RefreshTask() {
  // The closed task has to be dropped first, since UpdateTask would otherwise draw it again. Once
  // null, it makes UpdateTask fall back to the first open task.
  if (!TaskMould::Ist().IsOpen(currentTaskVo)) currentTaskVo = nullptr;
  UpdateTask(currentTaskVo);
}

// A click does one of three things: nothing without a task, the task window for an unfinished one,
// and a hand-in for a finished one. The line is not redrawn here; that is left to the task events
// bound in OnEnable.
void MainWin::OnClickSummitTask() {
  if (!currentTaskVo) return;
  if (!currentTaskVo->IsCompete()) return OnClickTaskView();
  TaskMould::Ist().Submit(currentTaskVo);
}

void MainWin::MailChange() { mailBtn->SetActive(MailMould::Ist().mail.has_value()); }

// Also called on showing, so it must work from the current level and not assume that a level was
// just gained.
void MainWin::HeroLevelUp() {
  petEquipBtn->SetActive(HeroMould::HeroLev() >= OpenMould::pet_equip_lv);
  CheckSeveDayGiftBtn();
  CheckOnlineGiftBtn();
  RefreshTask();
}

// Needs both conditions: the level reached and the seven-day gift not yet over.
void MainWin::CheckSeveDayGiftBtn() {
  sevenDayBtn->SetActive(!SevenDayGiftMould::IsOver() &&
                         HeroMould::HeroLev() >= OpenMould::day7gift_lv);
}

void MainWin::CheckOnlineGiftBtn() {
  onlineGiftBtn->SetActive(HeroMould::HeroLev() >= OpenMould::onlineGift_lv);
}

// A refused gate at tab 3 leaves the current page in place, and an index outside 1 to 4 selects
// none. In both cases the equipment window still closes and the click still sounds.
void MainWin::OpenSubView(int index) {
  if (index == 1) Select(crateView);
  if (index == 2) Select(equipView);
  if (index == 3 && PassesGate(OpenMould::pet_lv)) Select(petView);
  if (index == 4) Select(activityView);
  MainContler::Ist().CloseEquipView();
  SoundBase::PlaySound(SoundBase::click);
}

// Compares pointers, so the argument must be one of the four pages; another pointer, or null,
// would hide them all. For petView only position 2 matches, which turns on the third page and the
// third mark. The at() call throws if the template supplies fewer than four marks.
void MainWin::Select(const Node* view) {
  const std::array pages = {crateView, equipView, petView, activityView};
  for (size_t i = 0; i < pages.size(); ++i) {
    pages[i]->SetActive(pages[i] == view);
    tabMarks.at(i)->SetActive(pages[i] == view);
  }
}

void MainWin::OnClickUpCrate() {
  const CrateMould& table = CrateMould::Ist();
  // With lv 3 and upLv 4 the first window opens; once lv has caught up at 4, the second does.
  table.lv < table.upLv ? CrateContler::Ist().OpenUpView() : CrateContler::Ist().OpenQuView();
}

void MainWin::OnClickGemCrate() { FuliContler::Ist().OpenFuliView(); }

void MainWin::OnClickTaskView() { TaskContler::Ist().OpenCrateGwin(); }

// The same button opens and closes the equipment window, whereas OpenSubView only ever closes it.
void MainWin::OnClickEquipView() { MainContler::Ist().TabEquipView(); }

void MainWin::OnClickStrenView() { ForgeContler::Ist().OpenCrateGwin(); }

void MainWin::OnClickRefineView() { ForgeContler::Ist().OpenRefineView(); }

void MainWin::OnClickRingView() {
  if (PassesGate(OpenMould::ring_lv)) RingContler::Ist().OpenRingView();
}

void MainWin::OnClickGoodsView() { BagController::Ist().OpenBagView(); }

void MainWin::OnClickPetView() {
  // A body of 0 is taken to mean that no pet has been sent out, so the player is told to do that
  // first. The pet object itself must exist even then, as it is read without a null test.
  if (PetMould::Ist().pet->body == 0) return MessageModel::Show("请先出战宠物");
  PetContler::Ist().OpenCrateGwin();
}

void MainWin::OnClickPetBagView() { PetContler::Ist().OpenCrateGBagwin(); }

void MainWin::OnClickFramView() { PetContler::Ist().OpenCrateFramView(); }

void MainWin::OnClickFramDunView() { PetContler::Ist().OpenCrateFramDunView(); }

void MainWin::OnClickXianHunView() {
  if (PassesGate(OpenMould::xh_lv)) XianHunContler::Ist().OpenCrateGwin();
}

// Has no level gate of its own: HeroLevelUp hides petEquipBtn below the required level. The online
// gift button works the same way.
void MainWin::OnClickPetEquipView() { PetContler::Ist().OpenCratePetEquipView(); }

void MainWin::OnClickSignView() { SignCnt::Ist().OpenCrateGwin(); }

void MainWin::OnClickTravel2View() {
  if (PassesGate(OpenMould::travel2)) Travel2Contler::Ist().OpenGview();
}

void MainWin::OnClickPk() {
  if (PassesGate(OpenMould::pk_lv)) MonContler::Ist().OpenVsView();
}

void MainWin::OnClickBossView() { BossContler::Ist().OpenCrateGwin(); }

void MainWin::OnClickPetBossView() { BossContler::Ist().OpenCratePetGwin(); }

void MainWin::OnClickXianHunBossView() { BossContler::Ist().OpenCrateXianHunGwin(); }

// MailChange shows the mail button only while there is mail.
void MainWin::OnClickMail() { MailContler::Ist().OpenCrateGwin(); }

void MainWin::OnClickSeveDayGiftView() { SevenDayGiftContler::Ist().OpenCrateGwin(); }

void MainWin::OnClickOnlineGiftView() { OnlineGiftContler::Ist().OpenCrateGwin(); }
