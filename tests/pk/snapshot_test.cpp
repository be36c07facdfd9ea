/*
 * Checks the snapshot of a hero that one game uploads and another shows and fights. Writing it
 * gives a fixed order of sections behind a checksum; reading it rebuilds a whole opponent from the
 * sections alone, without borrowing from the local player. Text passed to ParseHero has its code
 * checked, while already parsed JSON does not need one. The later tests send snapshots through a
 * fake server, including broken ones and ones with extreme numbers, and check that the game and
 * its save survive them.
 */
#include <fmt/core.h>

#include "battle/battle.h"
#include "hero/hero.h"
#include "net/server.h"
#include "pets/pet.h"
#include "pk/duels.h"
#include "save/save_file.h"
#include "support/online_game.h"
#include "support/opponents.h"

namespace {

// Joins the attributes into one string, so heroes from different games can be compared and a
// mismatch names the attribute.
std::string Describe(const BasePro& block) {
  std::string text;
  for (const auto& [key, member] : kAttributeFields)
    text += fmt::format("{0}={1} ", key, block.*member);
  return text;
}

// Passes parsed JSON, so the small objects in these tests need no code.
Opponent Read(const std::string& object) { return SaveDataModel::ParseHero(Json::Parse(object)); }

TEST(Snapshot, HasItsOrderAndItsSealAndOnlyWhatIsInUse) {
  Game game;
  StartFromSave(game, kVeteran);
  std::string text = SaveDataModel::SaveHero();

  std::string keys;
  for (const auto& [key, value] : Json::Parse(text).Members()) keys += key + " ";
  EXPECT_EQ(keys, "vercode version lkey name time Hero Forge Equip Ring Pet Medal XianHun PE ");
  EXPECT_EQ(Json::Parse(text)["XianHun"].Dump(), R"([{"t":1,"q":5,"lv":9,"p":2}])");
  // The opening brace, the quoted key, the colon and the next quote take 12 characters, so the 16
  // of the code start at index 12.
  const std::string code = text.substr(12, 16);
  // The checksum is taken over the text with the placeholder in the code's position, and its first
  // 16 characters become the code. The code is copied out beforehand because replace() changes the
  // text in place.
  EXPECT_EQ(Md5(text.replace(12, 16, Setting("seal_placeholder"))).substr(0, 16), code);
}

TEST(Snapshot, AChangedOnePassesOnlyWithOneOfTheTwoCodes) {
  Game game;
  StartNewGame(game);
  std::string text = SaveDataModel::SaveHero();
  // Space around the text is ignored, so it does not spoil the checksum.
  const Opponent beginner = SaveDataModel::ParseHero(" \n" + text + "\r\n");
  ASSERT_TRUE(beginner);
  EXPECT_EQ(beginner->hero->level, 1);

  // The edit keeps the length, and the first match is the hero's level because Hero is the first
  // section that has one.
  text.replace(text.find(R"("lv":1)"), 6, R"("lv":7)");
  EXPECT_FALSE(SaveDataModel::ParseHero(text));
  EXPECT_TRUE(game.Toasted("数据错误！"));
  for (const char* code : {"seal_placeholder", "snapshot_code"}) {
    // Overwrites the code in place on each round, so the second code replaces the first and the
    // changed level stays.
    const Opponent player = SaveDataModel::ParseHero(text.replace(12, 16, Setting(code)));
    ASSERT_TRUE(player) << code;
    EXPECT_EQ(player->hero->level, 7);
  }
}

TEST(Snapshot, AnItemTakesItsStarsFromItsOwnersSlotOrFromNone) {
  Game game;
  StartFromSave(game, kVeteran);
  // Builds an opponent with one item and returns the attack that forging adds to it. The local
  // player has a hero of their own loaded, so a bonus without a matching record would mean that
  // the wrong slots were read.
  const auto bonus = [](int type, const std::string& forge) {
    const auto item =
        Read(fmt::format(R"({{"Equip":[{{"t":{0},"l":40}}],"Forge":{1}}})", type, forge))
            ->GetEquipUsed(type);
    return item->atk - item->initPro.atk;
  };
  EXPECT_EQ(bonus(1, "null"), 0);
  EXPECT_EQ(bonus(0, R"([{"t":0,"s":5,"r":20}])"), 0);
  // The matching record is second in the list, so it has to be found by its type and not by its
  // position.
  EXPECT_GT(bonus(3, R"([{"t":0},{"t":3,"s":5,"r":20}])"), 0);
}

using Snapshots = OnlineGame;

TEST_F(Snapshots, OneGamesUploadIsViewedAndFoughtInAnotherWithItsOwnersStats) {
  Installation owner;
  // Both installations share their settings, so the second accepts what the first one sealed.
  owner.settings = installation.settings;
  owner.Run([&owner](Game& first) {
    StartFromSave(first, kVeteran);
    Server::UpLoad = 1;
    Server::UpHero();
    first.Wait(0.2);
    // Results are handed over through the installation, since the second game has a different hero
    // loaded.
    owner.Write("stats", Describe(*HeroMould::Ist().data));
    owner.Write("power", std::to_string(HeroMould::Ist().data->power));
  });
  const ReceivedRequest upload = server.Last("/hero_up.php");
  EXPECT_EQ(upload.Names(), "uskey lskey power aid data");
  EXPECT_EQ(upload["power"], owner.Read("power"));

  server.Reply("/player_data.php", R"({"ko":1})");
  // The uploaded data is itself a JSON object, so it goes into the reply without quotes.
  server.Reply("/pkdata.php", R"({"res":1,"d1":)" + upload["data"] + "}");
  Play(HeroOfLevel(100));
  game->Press("MainWin::OpenSubView(4)");
  game->Press("MainWin::OnClickPk");
  Settle();
  EXPECT_TRUE(game->Shows("青莲剑客  150级"));
  // What a win over a level 150 opponent pays before doubling: 150 / 5.
  EXPECT_TRUE(game->Shows("威望：30"));
  EXPECT_EQ(std::to_string(PkMould::player1->hero->power), owner.Read("power"));

  game->Press("VsPlayer::OnClickView");
  EXPECT_TRUE(game->Shows("等级：150"));
  EXPECT_FALSE(game->CanPress("HeroView::OnClickAdd"));
  game->Press("HeroMedal::OnClickTip");
  EXPECT_FALSE(game->CanPress("PkMedalTip::OnClickLv"));
  game->Press("PkMedalTip::CloseView");
  game->Press("OtherView::CloseView");

  game->Press("VsPlayer::OnClick");
  const BattleUnit& enemy = BattleMould::Ist().monster;
  // A real opponent fights with its owner's full stats, unlike a mirror, which is scaled down.
  EXPECT_EQ(Describe(enemy), owner.Read("stats"));
  EXPECT_GT(enemy.equipSkill.bjsh, 0);
  EXPECT_EQ(enemy.pet_id, 2);
  game->Wait(30);
  EXPECT_TRUE(game->Shows("挑战失败，获得30威望！"));
  // A fought opponent leaves its slot even when the player loses.
  EXPECT_FALSE(PkMould::player1);
}

TEST_F(Snapshots, AnOpponentThatCannotBeReadIsLoggedAndNeverReachesTheSave) {
  Play(HeroOfLevel(100) + R"(,"pk":{"d0":{"name":"旧对手"},"d1":{"Hero":3}})");
  // The old opponent loads, while the one whose Hero is a number is logged once and its slot stays
  // empty.
  EXPECT_EQ(game->TakeProblems(), 1U);

  // With the two objects around them, the 31 arrays nest 33 levels deep.
  const std::string tooDeep = R"({"x":)" + std::string(31, '[') + std::string(31, ']') + "}";
  for (const std::string& bad :
       {std::string("5"), std::string(R"({"Equip":{}})"), std::string(R"({"name":7})"), tooDeep}) {
    server.Reply("/pkdata.php", R"({"d0":)" + bad + R"(,"d2":null})");
    Server::Pkdata();
    Settle();
    EXPECT_EQ(game->TakeProblems(), 1U) << bad;
    // The unreadable d0 leaves the old opponent in place, while the null d2 from the same reply is
    // still taken. The slot that failed to load is not written at all.
    EXPECT_TRUE(
        SaveNow()["pk"].Dump().ends_with(R"("d0":{"name":"\u65E7\u5BF9\u624B"},"d2":null})"))
        << bad;
  }

  // This is not JSON at all, so the whole reply is refused with a toast and no slot changes.
  server.Reply("/pkdata.php", "error");
  Server::Pkdata();
  Settle();
  EXPECT_TRUE(game->Toasted("无效数据"));
  EXPECT_EQ(PkMould::player0->nickname, "旧对手");
}

TEST_F(Snapshots, AnOpponentWithAnyNumbersCanBeShownAndFought) {
  server.Reply("/player_data.php", R"({"ko":1})");
  Play(HeroOfLevel(100));
  game->Wait(1);
  // The limits of 32 bits, the largest 64-bit value and the small numbers around zero, where sums
  // overflow and divisions or table lookups go wrong.
  for (const char* number : {"2147483647", "-2147483648", "0", "-1", "9223372036854775807"}) {
    std::string snapshot = R"({"name":"{0}<color=red>","time":#,
      "Hero":{"lv":#,"exp":#,"body":#,"fp":#,"phy":#,"str":#,"agi":#},"Forge":[{"t":1,"s":#,"r":#}],
      "Equip":[{"t":1,"i":#,"c":#,"l":#,"p":#,"mr":1e300,"ar":#,"mp":#,"fj":#,"sid":#,"slv":#},
               {"t":2,"sid":1,"slv":#},{"t":#}],
      "Ring":[{"t":1,"c":#,"l":#},{"t":#}],"Pet":{"body":#,"lv":#,"exp":#,"star":#,"zz":#},
      "Medal":{"lv":#},"XianHun":[{"t":1,"q":#,"lv":#},{"t":#}],"PE":[{"t":1,"q":#,"lv":#},{"t":#}]})";
    while (snapshot.find('#') != std::string::npos) snapshot.replace(snapshot.find('#'), 1, number);
    server.Reply("/pkdata.php", R"({"d0":)" + snapshot + "}");
    PkMould::flash_player = 1;
    game->Press("MainWin::OpenSubView(4)");
    game->Press("MainWin::OnClickPk");
    Settle();
    // The name contains a format field and a colour tag, and both must appear as plain text.
    ASSERT_TRUE(game->Shows("{0}<color=red>")) << number;

    game->Press("VsPlayer::OnClickView");
    game->Draw();
    // Opens the tip of an item of each kind, because the tips work out their text from the same
    // extreme numbers.
    for (const auto& [cell, close] : {std::pair{"EquipItem::OnClick", "EquipTip::CloseView"},
                                      {"RingItem::OnClick", "RingTip::CloseView"},
                                      {"PetEquipBagItem::OnClick", "PetEquipTip::CloseView"}}) {
      game->Press(cell);
      game->Press(close);
    }
    game->Press("OtherView::CloseView");
    // The opponent is part of the player's save, so the save must stay valid with these numbers in
    // it.
    EXPECT_TRUE(SaveDataModel::Ist().IsValidSave(SaveDataModel::Ist().GameData()));
    game->Press("VsPlayer::OnClick");
    game->Wait(8);
    game->Draw();
    // Which dialogs appear depends on who won, so these presses are allowed to find nothing. The
    // last one handles an alert that follows the revival.
    game->TryPress("Alert::OnClickYes");
    game->TryPress("Relive::OnClickYes");
    game->TryPress("Alert::OnClickYes");
  }
}

}  // namespace
