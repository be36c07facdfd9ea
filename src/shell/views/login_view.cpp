/*
 * Runs the loading phase frame by frame, then swaps the bar for the start button. The start button
 * asks LoginContler to load the save; a refused save brings up a second button that starts over.
 * When the login event comes, the view removes itself.
 */
#include "shell/views/login_view.h"

#include "ads/advert.h"
#include "core/alert.h"
#include "core/clipboard.h"
#include "core/number_text.h"
#include "core/server_time.h"
#include "core/views/progress.h"
#include "engine/engine.h"
#include "net/server.h"
#include "shell/login.h"

REGISTER_BEHAVIOUR(LoginView);

void LoginView::BindView(Binder& bind) {
  bind("btn", btn);
  bind("localBtn", localBtn);
  bind("linkTip", linkTip);
  bind("loadingBar", loadingBar);
  bind("loadingTxt", loadingTxt);
  bind("groupBtn", groupBtn);
  bind("QQtxt", QQtxt);
  // Optional parts may stay null, so test the pointer before use, as Awake does with testBtn.
  bind.Optional("testBtn", testBtn);
  bind.Optional("tranBtn", tranBtn);
  bind.Optional("loginBg", loginBg);
  bind.Optional("txt3", txt3);
  bind.Optional("txt4", txt4);
  bind.Optional("btnLabel1", btnLabel1);
  bind.Optional("btnLabel2", btnLabel2);
  bind("OnLoginServer", &LoginView::OnLoginServer);
  bind("OnClickLoad", &LoginView::OnClickLoad);
  bind("OnLoginLocal", &LoginView::OnLoginLocal);
  bind("OnCopyQQ", &LoginView::OnCopyQQ);
  bind("OnTran", &LoginView::OnTran);
}

void LoginView::Awake() {
  btn->SetActive(false);
  if (testBtn) testBtn->SetActive(false);
  groupBtn->SetActive(!Server::qqNum().empty());
  QQtxt->SetText("玩家群：" + Server::qqNum());
  loadingBar->SetSpeed(MAX_TIME);
  loadingBar->SetChange(0, 1);
  linkTip->SetText("连接网络失败，无法获得离线时间。\n请稍等，正在重新连接...");
}

void LoginView::OnEnable() {
  WhileShown(LoginContler::crgEvent_loginGame, &LoginView::CrateLoginEvnt);
}

void LoginView::Update() {
  if (!show) {
    // Server time that has arrived fills the bar at once; otherwise the frame times add up. After
    // 2 of the 5 seconds the text reads 2 * 100 / 5 = 40%.
    loadTime = ServerTime::webTime ? MAX_TIME : loadTime + Engine::FrameTime();
    loadingTxt->SetText("加载中...." + NumberUtil::Fixed(loadTime * 100 / MAX_TIME, 0) + "%");
    if (loadTime < MAX_TIME) return;
    // Set so that OnLogin runs once. It is also reached without server time, when the five seconds
    // are over.
    show = true;
    OnLogin();
  }
  // Runs on every later frame, so the tip about the lost connection goes away as soon as the time
  // arrives.
  linkTip->SetActive(!ServerTime::webTime);
}

void LoginView::OnLogin() {
  loadingTxt->SetActive(false);
  loadingBar->SetEnable(false);
  btn->SetActive(true);
  Server::Config();
  AdvertModel::Ist().Init();
}

void LoginView::OnLoginServer() {
  LoginContler::Ist().LoadGame();
  localBtn->SetActive(LoginContler::SaveWasRefused());
}

void LoginView::OnLoginLocal() { LoginContler::Ist().StartOver(); }

void LoginView::OnCopyQQ() {
  ClipboardHelper::CopyToClipboard(Server::qqNum());
  Alert::Show("成功复制号码到粘贴板！");
}

void LoginView::CrateLoginEvnt() {
  SetActive(false);
  gameObject().Destroy();
}
