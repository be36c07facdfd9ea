#pragma once

#include <memory>
#include <vector>

#include "core/view.h"

class TaskVo;

// The lower half of the main screen: the task line, four pages of feature buttons, and their tabs.
class MainWin : public View {
 public:
  void UpdateBgView();
  void UpdateToggleBtn();
  void OnClickToggle();
  void UpdateTask(std::shared_ptr<TaskVo> data);
  void OnClickSummitTask();
  void MailChange();
  void HeroLevelUp();
  void CheckSeveDayGiftBtn();
  void CheckOnlineGiftBtn();
  // The tabs count from 1.
  void OpenSubView(int index);
  void Select(const Node* view);

  void OnClickUpCrate();
  void OnClickGemCrate();
  void OnClickTaskView();

  void OnClickEquipView();
  void OnClickStrenView();
  void OnClickRefineView();
  void OnClickRingView();
  void OnClickGoodsView();

  void OnClickPetView();
  void OnClickPetBagView();
  void OnClickFramView();
  void OnClickFramDunView();
  void OnClickXianHunView();
  void OnClickPetEquipView();

  void OnClickSignView();
  void OnClickTravel2View();
  void OnClickPk();
  void OnClickBossView();
  void OnClickPetBossView();
  void OnClickXianHunBossView();

  void OnClickMail();
  void OnClickSeveDayGiftView();
  void OnClickOnlineGiftView();

 private:
  void BindView(Binder& bind) override;
  void BindFeatureButtons(Binder& bind);
  void OnEnable() override;
  void RefreshTask();

  Text* crateLv = nullptr;
  Toggle* toggleBtn = nullptr;
  Text* taskTxt = nullptr;
  Text* pkey = nullptr;
  Node* crateView = nullptr;
  Node* equipView = nullptr;
  Node* petView = nullptr;
  Node* activityView = nullptr;
  // One for each page, in the order above.
  std::vector<Node*> tabMarks;
  Node* mailBtn = nullptr;
  Node* petEquipBtn = nullptr;
  Node* sevenDayBtn = nullptr;
  Node* onlineGiftBtn = nullptr;
  // The task on the task line, or none.
  std::shared_ptr<TaskVo> currentTaskVo;
};
