/*
 * Plays the guide step by step over the game. SetData lays out one step as a bubble, a pointing
 * hand or a panel that catches taps; a tap, the model's event or a step's timer then asks for the
 * next one through Onclick. isCanClick holds back that advance.
 */
#include "activities/views/guide_overlay.h"

#include "activities/guide.h"
#include "core/cached_window.h"

REGISTER_BEHAVIOUR(StoryHelps);

StoryHelps& StoryHelps::Ist() {
  static CachedWindow<StoryHelps> overlay("UI/StoryHelps", Layer::kGuide);
  return overlay.Get();
}

void StoryHelps::BindView(Binder& bind) {
  bind("msg", msg);
  bind("dialog", dialog);
  bind("guideHand", guideHand);
  bind("handDir", handDir);
  bind("panel", panel);
  bind("panelTxt", panelTxt);
  bind("skipLable", skipLable);
  bind("conLable", conLable);
  bind("Onclick", &StoryHelps::Onclick);
  bind("OnClickSkip", &StoryHelps::OnClickSkip);
}

void StoryHelps::Awake() {
  skipLable->SetText("跳过引导 >>");
  conLable->SetText("点击屏蔽继续");
}

void StoryHelps::Init() {
  StoryModel::Event_NextStep.Add(this, &StoryHelps::Onclick);
  StoryModel::Event_LockGuide.Add(this, &StoryHelps::LockGuide);
  StoryModel::Event_InitComplete.Add(this, &StoryHelps::StartGuide);
  SetActive(false);
  // A guide that began before the handlers were added is picked up here.
  if (StoryModel::Ist().curStory) StartGuide();
}

void StoryHelps::StartGuide() {
  SetActive(true);
  SetData(StoryModel::Ist().curStory);
}

void StoryHelps::SetData(const StoryVo* vo) {
  // Otherwise a timer left from the last step could advance or redraw this one.
  CancelDelayedCalls();
  if (!vo || !vo->isLock) return SetActive(false);

  dialog->SetActive(!vo->dialog.empty());
  dialog->SetPosition({0, vo->dialogY});
  msg->SetText(vo->dialog);
  if (vo->time > 0) {
    isCanClick = false;
    CallAfter(vo->time, [this] { DelayTimeEnd(); });
  }
  // A position of 0, 0 means that the step has no target, so the panel takes the hand's place.
  if (vo->posX == 0 && vo->posY == 0) {
    guideHand->SetActive(false);
    panel->SetActive(true);
    panelTxt->SetActive(isCanClick);
    return;
  }

  handDir->SetRotation(HandAngle(vo->posX, vo->posY));
  guideHand->SetPosition({static_cast<float>(vo->posX), static_cast<float>(vo->posY)});
  ShowHand(vo->homeMapPos == 0);
  // With homeMapPos set, the panel blocks taps for a second before the hand appears.
  if (vo->homeMapPos != 0) CallAfter(1, [this] { ShowHand(true); });
  panelTxt->SetActive(false);
}

float StoryHelps::HandAngle(int posX, int posY) {
  // (-300, 0) gives 90 and (0, 0) gives 0; lower down, (300, -600) gives 270 and (0, -600) gives
  // 180.
  if (posY >= -520) return posX < -280 ? 90 : 0;
  return posX > 280 ? 270 : 180;
}

void StoryHelps::ShowHand(bool shown) {
  guideHand->SetActive(shown);
  panel->SetActive(!shown);
  isCanClick = shown;
}

void StoryHelps::Onclick() {
  if (isCanClick) SetData(StoryModel::Ist().NextStory());
}

void StoryHelps::OnClickSkip() {
  StoryModel::Ist().Skip();
  SetData(nullptr);
}

void StoryHelps::DelayTimeEnd() {
  // Must be set first, since Onclick does nothing without it.
  isCanClick = true;
  Onclick();
}
