/*
 * Starts a game with one altered table and checks that a bad one brings up an error naming its
 * file and leaves the star table empty. A second test follows the device key, which the
 * installation keeps from one Run to the next. Each Run gets its own Game on the files the
 * installation holds at that point.
 */
#include "config/tables.h"

#include "config/config_manager.h"
#include "core/digest.h"
#include "support/extra_assets.h"
#include "support/game.h"

namespace {

constexpr const char* kGoods = "qdt_goods.json";

TEST(Tables, ABadTableIsRefusedByNameAndNoLaterOneLoads) {
  // What the key list says of the goods table: the entry it already had, a digest of the test's
  // own text, or the salt itself.
  enum Listed { kOldDigest, kOwnDigest, kSalt };
  struct Case {
    std::optional<std::string> text;
    Listed listed;
    bool accepted;
  };
  const Case cases[] = {
      {"[]", kOldDigest, false},
      {std::nullopt, kSalt, false},
      {"", kOwnDigest, false},
      {"[{", kOwnDigest, false},
      {R"([{"typeid":"one"}])", kOwnDigest, false},
      {R"([{"typeid":1},{"typeid":1}])", kOwnDigest, false},
      {R"([{"typeid":1}])", kOwnDigest, true},
      {R"([{"typeid":1}])", kSalt, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text.value_or("no file"));
    Installation installation;
    installation.Write("preferences.json", "{}");
    installation.Run([&](Game& game) {
      ExtraAssets assets;
      const std::string salt = Setting("config_salt");
      Json list = Json::Parse(*ConfigManager::ReadTxtFile("key"));
      if (test.listed == kSalt) list.Set(kGoods, salt);
      // The text is read here without a check, so the row with no file must not use kOwnDigest.
      if (test.listed == kOwnDigest) list.Set(kGoods, Md5(Md5(*test.text) + salt));
      assets.assets = {{"Config/key", list.Dump()}, {std::string("Config/") + kGoods, test.text}};

      game.Press("StartScene::OnClickYes");
      game.Wait(6);
      EXPECT_EQ(bool(game.Shows("qdt_goods.json配置文件错误")), !test.accepted);
      EXPECT_EQ(ConfigData::starDic.size() > 0, test.accepted);
      EXPECT_EQ(game.CanPress("Alert::OnClickYes"), !test.accepted);
      game.TakeProblems();
    });
  }
}

TEST(PlayerKeys, TheDeviceKeySurvivesARestartUntilItIsReset) {
  Installation installation;
  installation.Run([&](Game&) { installation.Write("first", ConfigManager::UsKey()); });
  // With another seed a newly rolled key would differ, so equality below means the key was read
  // back.
  installation.setup.seed = 2;
  installation.Run([&](Game&) {
    EXPECT_EQ(ConfigManager::UsKey(), installation.Read("first"));
    ConfigManager::ResetUserKey();
    EXPECT_NE(ConfigManager::UsKey(), installation.Read("first"));
  });
  ConfigManager::pKey = "1CR-ABCDE-FGHIJ";
  EXPECT_EQ(ConfigManager::ShowPkey(), "1CR-A**DE-FGHIJ");
  EXPECT_EQ(ConfigManager::ShortPkey(), "FGHIJ");
}

}  // namespace
