/*
 * Drives the rewarded video from the request to the reward and the report sent to /adv.php. Two
 * tests run on the built-in placeholder. The others call PlayScripted, which installs ScriptedAds;
 * that SDK only keeps the load and show listeners, and the test fires their callbacks itself. A
 * round therefore runs in a fixed order: OnCached on the load listener, Ask, a callback on the
 * show listener, OnClose, and then Settle, after which the reward and the report can be read.
 */
#include "ads/advert.h"

#include <stdexcept>

#include "ads/views/loading_overlay.h"
#include "engine/inspection.h"
#include "engine/sdk_ports.h"
#include "net/server.h"
#include "save/settings.h"
#include "save/wallet.h"
#include "support/online_game.h"

namespace {

constexpr const char* kNoVideo = "暂时没有可播放的广告,请稍后再操作";

// An SDK whose callbacks the test makes.
struct ScriptedAds : AdSdk {
  void Start(const std::string&, const std::string&) override {}
  void Load(const AdUnit& unit, AdLoadListener& listener) override {
    // Each load adds an entry, so the size of this list tells a test whether a new load was
    // started.
    placements.push_back(unit.placement);
    load = &listener;
  }
  void Show(AdShowListener& listener) override {
    ++shown;
    show = &listener;
  }
  std::optional<std::string> Ecpm() override {
    // The text "throws" is a marker that makes the SDK fail instead of returning a figure.
    if (ecpm == "throws") throw std::runtime_error("no figure");
    return ecpm;
  }
  void Toast(const std::string& text) override { toast = text; }

  std::vector<std::string> placements;
  int shown = 0;
  AdLoadListener* load = nullptr;
  AdShowListener* show = nullptr;
  std::optional<std::string> ecpm;
  std::string toast;
};

// The stand-in SDK's own toast lies over everything else.
bool OnTopIs(std::string_view text) {
  const std::vector<ShownText> texts = ShownTexts();
  return !texts.empty() && texts.back().text == text;
}

class Video : public OnlineGame {
 protected:
  void PlayScripted() {
    // Both settings must precede Play, because the game asks for its first video while starting;
    // tests use sdk.load right afterwards, before any Ask.
    installation.settings["ad_placement"] = "main";
    Sdks::ads = &sdk;
    Play();
  }
  void Ask() {
    AdvertModel::Ist().PlayFor(AdvertType::buff, [this] { ++rewards; });
  }
  static bool Waiting() { return AdLoadAndPlay::Ist().IsActive(); }

  ScriptedAds sdk;
  int rewards = 0;
};

TEST_F(Video, ThePlaceholderPaysAfterFiveSecondsAndNotWhenSkipped) {
  Play();
  Ask();
  game->Wait(2);
  EXPECT_TRUE(game->Seen().musicMuted);
  game->Press("PlaceholderVideo::OnSkip");
  game->Wait(6);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(game->Seen().musicMuted);

  Ask();
  // With 0.2 seconds left of the five, the countdown rounds up and still says one second.
  game->Wait(4.8);
  EXPECT_TRUE(game->Shows("1秒后获得奖励"));
  EXPECT_EQ(rewards, 0);
  game->Wait(0.5);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(GameMould::adv_num, 1);
  EXPECT_FALSE(game->CanPress("PlaceholderVideo::OnSkip"));
  EXPECT_EQ(server.Count("/adv.php"), 2U);
}

TEST_F(Video, InDiagnosticModeThePlaceholderShowsTheCpmForAMoment) {
  Play();
  for (const int gm : {0, 1}) {
    SCOPED_TRACE(gm);
    Server::gm = gm;
    Ask();
    game->Wait(5.5);
    // The counter is not reset between the rounds, so it reads 1 and then 2.
    EXPECT_EQ(rewards, 1 + gm);
    EXPECT_EQ(OnTopIs("1"), gm == 1);
    game->Wait(2);
    EXPECT_FALSE(OnTopIs("1"));
  }
}

TEST_F(Video, WhatCountsAsWatched) {
  PlayScripted();
  // The player's own sound setting is off here, so the music must still be muted after the last
  // video closes.
  SettingMould::SoundChange(false);
  const std::pair<void (*)(AdShowListener&), int> cases[] = {
      {[](AdShowListener& video) { video.OnVideoComplete(); }, 1},
      {[](AdShowListener& video) { video.OnSkipped(); }, 0},
      {[](AdShowListener& video) { video.OnRewardVerify(false); }, 1},
      {[](AdShowListener& video) { video.OnRewardVerifyFailed("timeout"); }, 0},
      {[](AdShowListener& video) { video.OnVideoError(1, "decoder"); }, 1},
      {[](AdShowListener& video) { video.OnBarClick(); }, 0},
  };
  for (const auto& [happens, reward] : cases) {
    rewards = 0;
    sdk.load->OnCached();
    Ask();
    happens(*sdk.show);
    sdk.show->OnClose();
    // Closing alone pays nothing yet; the reward arrives while Settle runs.
    EXPECT_EQ(rewards, 0);
    Settle();
    EXPECT_EQ(rewards, reward);
    // No handler may stay behind, or the next video would pay for this one too.
    EXPECT_EQ(AdvertModel::Event_AdvertOk.Count(), 0U);
  }
  EXPECT_EQ(GameMould::adv_num, 3);
  EXPECT_EQ(game->TakeProblems(), 1U);
  EXPECT_TRUE(game->Seen().musicMuted);
  const ReceivedRequest report = server.Last("/adv.php");
  // The fields are text, so + joins them instead of adding.
  EXPECT_EQ(report["play"] + report["type"] + report["click"], "241");
}

TEST_F(Video, TheReportGivesTheEcpmInHundreds) {
  PlayScripted();
  Server::gm = 1;
  // The figure is divided by 100 and cut off, but never goes below 1: 250.0 gives 2 and 99 gives
  // 1. A missing figure gives 2, while empty text or an exception gives 1.
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {"12345.67", "123"}, {"250.0", "2"}, {"99", "1"},
      {std::nullopt, "2"}, {"", "1"},      {"throws", "1"}};
  for (const auto& [ecpm, cpm] : cases) {
    sdk.ecpm = ecpm;
    sdk.load->OnCached();
    Ask();
    sdk.show->OnClose();
    Settle();
    EXPECT_EQ(server.Last("/adv.php")["cpm"], cpm);
    EXPECT_EQ(sdk.toast, cpm);
  }
}

TEST_F(Video, ARequestWaitsForTheLoadAndAnExpiredVideoIsLoadedAnew) {
  PlayScripted();
  game->Wait(3);
  Ask();
  EXPECT_TRUE(Waiting());
  // The request joins the load already under way and does not start a second one.
  EXPECT_EQ(sdk.placements, std::vector<std::string>{"main"});
  sdk.load->OnCached();
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(sdk.shown, 1);

  sdk.show->OnClose();
  Settle();
  sdk.load->OnCached();
  game->Away(3001);
  Ask();
  EXPECT_TRUE(Waiting());
  EXPECT_EQ(sdk.shown, 1);
  // One load came at the start, one after the first showing, and one replaced the expired video.
  EXPECT_EQ(sdk.placements.size(), 3U);
}

TEST_F(Video, AFailedLoadEndsTheWaitWithAToastAndOneNewLoad) {
  PlayScripted();
  Ask();
  sdk.load->OnLoadError(1, "no fill");
  EXPECT_TRUE(game->Toasted(kNoVideo));
  EXPECT_FALSE(Waiting());
  sdk.load->OnLoadError(1, "no fill");
  EXPECT_EQ(sdk.placements.size(), 2U);
}

TEST_F(Video, TheWaitIsGivenUpAfterThirtySeconds) {
  PlayScripted();
  Ask();
  game->Wait(28.9);
  EXPECT_TRUE(Waiting());
  // This brings the wait to 30.1 seconds. A video that arrives later must not pop up unasked.
  game->Wait(1.2);
  EXPECT_FALSE(Waiting());
  EXPECT_TRUE(game->Toasted(kNoVideo));
  sdk.load->OnCached();
  EXPECT_EQ(sdk.shown, 0);
}

}  // namespace
