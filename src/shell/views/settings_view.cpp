/*
 * Fills the settings page and carries out its buttons. What depends on the server's switches is
 * decided when the page is created or shown, while times, switches and name are read afresh on
 * each update. The click handlers therefore change the model only and leave the redrawing to
 * Update. SysView is the window around the page and handles its tab.
 */
#include "shell/views/settings_view.h"

#include <fmt/core.h>

#include "activities/gift_codes.h"
#include "config/config_manager.h"
#include "core/alert.h"
#include "core/clipboard.h"
#include "core/timers.h"
#include "engine/numbers.h"
#include "hero/hero.h"
#include "items/views/reward_popup.h"
#include "net/community_links.h"
#include "net/nickname.h"
#include "net/server.h"
#include "net/views/nickname_view.h"
#include "save/save_file.h"
#include "save/settings.h"
#include "save/wallet.h"
#include "shell/settings_controller.h"

REGISTER_BEHAVIOUR(SettingView);
REGISTER_BEHAVIOUR(SysView);

namespace {

// Called on every update, so it stops early when the label already shows the state and sets text
// and background only on a change. The label thus serves as the memory of what was last drawn.
void ShowSwitch(Node& button, Text& label, bool on) {
  const char* state = on ? "开" : "关";
  if (label.GetText() == state) return;
  label.SetText(state);
  button.SetBackground(on ? "Theme/button_jade" : "Theme/button_blue");
}

}  // namespace

void SettingView::OnClickName() { RegView::Show(); }
void SettingView::OnClickEditName() { SettingContler::AskToRename(); }
// Sends the opposite of the current value; the label follows with the next Update.
void SettingView::OnClickSound() { SettingMould::SoundChange(!SettingMould::SoundPlay); }

void SettingView::OnClickBattleSound() {
  SettingMould::SoundBattleChange(!SettingMould::SoundBattlePlay);
}

void SettingView::OnCopyAcc() {
  // Copies pKey itself, while the label shows what ShowPkey makes of it.
  ClipboardHelper::CopyToClipboard(ConfigManager::pKey);
  Alert::Show("复制成功！");
}

void SettingView::OnCopyQQ() { ClipboardHelper::CopyToClipboard(Server::qqNum()); }
void SettingView::OnClick_Gift() { GiftContler::Ist().OpenGView(); }
void SettingView::OnClick_JoinQQGroup() { AndroidGotoModel::JoinQQGroup(); }

void SettingView::BindView(Binder& bind) {
  bind("txt1", txt1);
  bind("txt2", txt2);
  bind("soundTxt", soundTxt);
  bind("sound2Txt", sound2Txt);
  bind("nameTxt", nameTxt);
  bind("headPic", headPic);
  bind("accText", accText);
  bind("verText", verText);
  bind("QQtxt", QQtxt);
  bind("QQBtn", QQBtn);
  bind("nameBtn", nameBtn);
  bind("editNameBtn", editNameBtn);
  bind("giftCrate", giftCrate);
  bind("soundBtn", soundBtn);
  bind("sound2Btn", sound2Btn);
  bind("copyGroupBtn", copyGroupBtn);
  bind("OnClickName", &OnClickName);
  bind("OnClickEditName", &OnClickEditName);
  bind("OnClickSound", &OnClickSound);
  bind("OnClickBattleSound", &OnClickBattleSound);
  bind("OnCopyAcc", &OnCopyAcc);
  bind("OnCopyQQ", &OnCopyQQ);
  bind("OnClick_Gift", &OnClick_Gift);
  bind("OnClick_JoinQQGroup", &OnClick_JoinQQGroup);
  bind("OnClickSignature", &OnClickSignature);
}

// These texts and buttons are set once, so a group offer that opens up later, for example by a
// level gained, does not show on a page that already exists.
void SettingView::Awake() {
  accText->SetText("(点击可复制)UID：" + ConfigManager::ShowPkey());
  verText->SetText("版本：" + SaveDataModel::VerString());
  const bool offersGroup = SettingContler::OffersCommunityGroup();
  // The number and the join key are tested apart: with a key but no number, the join button
  // appears without the copy button.
  const bool showsNumber = offersGroup && !Server::qqNum().empty();
  QQtxt->SetText(showsNumber ? "(点击可复制)交流群：" + Server::qqNum() : "");
  copyGroupBtn->SetActive(showsNumber);
  QQBtn->SetActive(offersGroup && !Server::qqKey.empty());
}

void SettingView::OnEnable() {
  headPic->SetSprite(HeroMould::Ist().data->body == 0 ? "Icon/hero" : "Icon/heroine");
  // Checked at each showing, so a level gained in the meantime can bring up the gift button.
  giftCrate->SetActive(SettingContler::OffersGiftCodes());
  // Fills the changing texts right away, so that the page does not open with old ones.
  Update();
}

void SettingView::Update() {
  ShowTimes();
  ShowSwitches();
  ShowName();
}

void SettingView::ShowTimes() {
  const int online = RoundToInt(GameMould::SecondsPlayed());
  txt1->SetText("在线时间 " + TimerModel::TimeShow(online));
  // Counts from regtime to now, so it also grows while the game is closed, unlike the played
  // seconds above.
  std::string age = TimerModel::TimeShow(SafeSub(TimerModel::NowTime(), GameMould::regtime));
  // This many reward popups mean that some are never closed.
  if (Reward::TestCount() > 10) age += fmt::format("({0})", Reward::TestCount());
  txt2->SetText("游戏时间 " + age);
}

void SettingView::ShowSwitches() {
  ShowSwitch(*soundBtn, *soundTxt, SettingMould::SoundPlay);
  ShowSwitch(*sound2Btn, *sound2Txt, SettingMould::SoundBattlePlay);
}

// At most one of the two buttons shows: without a name the one that sets it, with a name the one
// that edits it. During the waiting time after a rename neither is there.
void SettingView::ShowName() {
  const bool named = !ConfigManager::nickname.empty();
  nameBtn->SetActive(!named);
  editNameBtn->SetActive(named && SettingContler::MayRename());
  // Without a nickname the text is left as it was.
  if (named) nameTxt->SetText(fmt::format("名字：{0}", ShownNickname(ConfigManager::nickname)));
}

// Tab 1 is the only page; another index does nothing.
void SysView::OpenSubView(int index) {
  if (index == 1) Select(settingView);
}

void SysView::BindView(Binder& bind) {
  bind("settingView", settingView);
  bind("OpenSubView", &SysView::OpenSubView);
}
