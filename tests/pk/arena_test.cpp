/*
 * Checks the arena's windows, its periodic reward and its choice of opponent, along with sparring
 * against mirrors of the player. The first tests run without a server and call the model and
 * result window directly. The match tests let a fake server answer by name and settle the request
 * before looking at the opponent. An empty name skips the server and builds a weakened copy of the
 * hero.
 */
#include "pk/arena.h"

#include "battle/battle.h"
#include "config/tables.h"
#include "hero/hero.h"
#include "pk/views/arena_window.h"
#include "save/save_file.h"
#include "save/wallet.h"
#include "stage/stage_controller.h"
#include "support/online_game.h"
#include "support/opponents.h"

namespace {

TEST(Arena, StaysClosedButPaysItsTierOnceInThreeDays) {
  Game game;
  StartFromSave(game, kVeteran);
  ArenaMdle& arena = ArenaMdle::Ist();
  arena.pkLevel = 116;
  // The tier reward below is paid although the arena itself refuses to start a match.
  arena.MaxNum = 5;
  ArenaContler::Ist().OpenView();
  EXPECT_TRUE(game.Shows("至尊1星"));
  EXPECT_TRUE(game.Shows("9999级可参加"));
  arena.ArenaPk();
  EXPECT_TRUE(game.Toasted("未连接服务器"));

  game.Press("ArenaView::OnClickGift");
  EXPECT_EQ(GameMould::Ist().gem.Num(), 0);
  game.Press("Alert::OnClickYes");
  // A second claim straight after the first must add nothing. Only after three days away does the
  // same tier pay another 2500.
  arena.GetReward();
  EXPECT_EQ(GameMould::Ist().gem.Num(), 2500);
  game.Away(3 * 86400);
  arena.GetReward();
  EXPECT_EQ(GameMould::Ist().gem.Num(), 5000);
}

TEST(Arena, ALossCostsATierOnlyFromPlatinumUp) {
  Game game;
  StartFromSave(game, kVeteran);
  // A loss at gold keeps the tier and says so. A loss at platinum, the next row up, shows the drop
  // to the row below it.
  ConfigData::arenaDic.Put(1, {.id = 1, .lv = 3, .name = "黄金"});
  ConfigData::arenaDic.Put(2, {.id = 2, .lv = 4, .name = "铂金"});
  ArenaPkOver::Show(false, 1, "对手");
  EXPECT_TRUE(game.Shows("黄金</color>\n铂金段位以下失败不会降级"));
  // The opponent's name is itself a closing colour tag. It must not appear right after the
  // window's own tag, which would upset the markup.
  ArenaPkOver::Show(false, 2, "</color>");
  EXPECT_TRUE(game.Shows("铂金</color> >> "));
  EXPECT_TRUE(game.Shows("黄金"));
  EXPECT_FALSE(game.Shows("不会降级"));
  EXPECT_FALSE(game.Shows("</color></color>"));
  // There is no row 3, so this is also a win at the highest tier in the table.
  ArenaPkOver::Show(true, 2, "对手");
  EXPECT_FALSE(game.Shows("黄金"));
  game.Press("ArenaPkOver::CloseView");
  EXPECT_TRUE(game.CanPress("ArenaView::CloseView"));
}

using ArenaMatch = OnlineGame;

TEST_F(ArenaMatch, TakesOnlyThePlayerAskedForOrElseTheMirror) {
  Play(kVeteran);
  ArenaMdle& arena = ArenaMdle::Ist();
  arena.Vs("无名");
  Settle();
  EXPECT_TRUE(game->Toasted("玩家数据不存在"));

  // The server sends this same hero whatever name is asked for, so the client has to compare the
  // names itself.
  server.Reply("/hero_load.php", SaveDataModel::SaveHero());
  arena.Vs("别人");
  Settle();
  // The reply held a readable hero, but with another name, so it is dropped.
  EXPECT_FALSE(arena.pvo);
  arena.Vs("青莲剑客");
  Settle();
  ASSERT_TRUE(arena.pvo);
  EXPECT_EQ(arena.pvo->lk, "LOCALKEY");
  EXPECT_EQ(arena.pk_state, 2);

  // These rolls are percentages. The first scales attack and the last scales hit points, while
  // speed is copied unchanged.
  game->ForceRolls({75, 80, 89});
  // No Settle() is needed because the mirror is made on the spot.
  arena.Vs("");
  const HeroVo& own = *HeroMould::Ist().data;
  EXPECT_EQ(arena.pvo->nickname, "逐光者");
  EXPECT_EQ(arena.pvo->hero->atk, own.atk * 75 / 100);
  EXPECT_EQ(arena.pvo->hero->mhp, own.mhp * 89 / 100);
  EXPECT_EQ(arena.pvo->hero->spe, own.spe);
}

TEST(Sparring, AMirrorIsFoughtForNoPrestige) {
  Game game;
  StartFromSave(game, kVeteran);
  MonContler::Ist().OpenPKview();
  game.Press("PlayerItem::OnClick", 2);
  EXPECT_FALSE(game.CanPress("PlayerList::CloseView"));
  EXPECT_EQ(BattleMould::Ist().monster.name, "玩家");
  // Long enough for the fight to end, after which the ordinary stage puts a monster back in the
  // opponent's place.
  game.Wait(60);
  EXPECT_EQ(BattleMould::Ist().monster.kind, UNIT_KIND::monster);
  EXPECT_EQ(GameMould::Ist().credit.Num(), 0);
}

}  // namespace
