/*
 * Plays a timed card in place of a video and tells the ad listeners what a video would. Show keeps
 * the listener and resets the clock, and Update adds up the frames' time. The card ends in Close,
 * either with a reward when the time is up or from OnSkip without one.
 */
#include "platform/placeholder_video.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/numbers.h"
#include "engine/sdk_ports.h"
#include "engine/text.h"
#include "platform/stand_in_card.h"

REGISTER_BEHAVIOUR(PlaceholderVideo);

PlaceholderVideo& PlaceholderVideo::Get() {
  return StandInCard<PlaceholderVideo>("PlaceholderVideo");
}

void PlaceholderVideo::Load(AdLoadListener& listener) {
  // The listener is captured by reference, so it has to live until the delayed call has run.
  CallAfter(0, [&listener] {
    listener.OnLoaded();
    listener.OnCached();
  });
}

void PlaceholderVideo::Show(AdShowListener& listener) {
  listener_ = &listener;
  played_ = 0;
  ShowTimeLeft();
  SetActive(true);
  gameObject().BringToFront();
  CallAfter(0, [&listener] { listener.OnShown(); });
}

void PlaceholderVideo::OnSkip() {
  listener_->OnSkipped();
  Close();
}

void PlaceholderVideo::Bind(Binder& bind) {
  bind("countdown", countdown_);
  bind("progress", progress_);
  bind("OnSkip", &PlaceholderVideo::OnSkip);
}

void PlaceholderVideo::Update() {
  if (!listener_) return;
  played_ += Engine::FrameTime();
  if (played_ < kSeconds) return ShowTimeLeft();
  listener_->OnVideoComplete();
  listener_->OnRewardVerify(true);
  Close();
}

void PlaceholderVideo::ShowTimeLeft() {
  // Rounded up: after 0.8 seconds, 4.2 are left and the text says 5.
  countdown_->SetText(fmt::format("{0}秒后获得奖励", CeilToInt(kSeconds - played_)));
  progress_->SetFillAmount(played_ / kSeconds);
}

void PlaceholderVideo::Close() {
  // Hidden before the listener hears of it, so that a Show from within OnClose is not undone.
  SetActive(false);
  listener_->OnClose();
}
