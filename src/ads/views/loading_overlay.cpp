/*
 * Keeps one overlay window that counts the seconds of a wait and gives up with a message after 30.
 */
#include "ads/views/loading_overlay.h"

#include "ads/advert.h"
#include "core/cached_window.h"
#include "core/messages.h"
#include "core/timers.h"

REGISTER_BEHAVIOUR(AdLoadAndPlay);

AdLoadAndPlay& AdLoadAndPlay::Ist() {
  static CachedWindow<AdLoadAndPlay> window("AdLoadAndPlay", Layer::kTop);
  return window.Get();
}

void AdLoadAndPlay::SetActive(bool show) {
  if (!show) return CloseView();
  txt->SetText("");
  count = 0;
  ShowInFront();
}

void AdLoadAndPlay::CloseTimer() {
  if (++count == kPatienceSeconds) ShowMsg();
}

void AdLoadAndPlay::ShowMsg() {
  MessageModel::Show("暂时没有可播放的广告,请稍后再操作");
  SetActive(false);
  // Also clears the waiting request, so a video that arrives late is kept for the next request
  // instead of starting unasked.
  AdvertModel::Ist().LoadAdvert();
}

void AdLoadAndPlay::ShowErrorMsg(const std::string& msg) {
  txt->SetText(msg);
  if (count == 0) SetActive(false);
}

void AdLoadAndPlay::OnEnable() {
  WhileShown(TimerModel::Timer(1000).Event_Time, &AdLoadAndPlay::CloseTimer);
}
