#pragma once

#include "core/view.h"

struct StoryVo;

// The guide's speech bubble and pointing hand. Taps pass through it while the hand is shown.
class StoryHelps : public View {
 public:
  static StoryHelps& Ist();

  void Init();
  void StartGuide();
  void LockGuide() { SetActive(true); }
  void SetData(const StoryVo* vo);
  void Onclick();
  void OnClickSkip();
  void DelayTimeEnd();

  // The hand points up at 0 degrees, and turns to stay on the screen near its edges.
  static float HandAngle(int posX, int posY);

 private:
  void BindView(Binder& bind) override;
  void Awake() override;
  void ShowHand(bool shown);

  Text* msg = nullptr;
  Node* dialog = nullptr;
  Node* guideHand = nullptr;
  Node* handDir = nullptr;
  // Catches every tap while there is nothing to point at.
  Node* panel = nullptr;
  Node* panelTxt = nullptr;
  Text* skipLable = nullptr;
  Text* conLable = nullptr;
  bool isCanClick = true;
};
