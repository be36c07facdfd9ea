// What the rules take for granted about the tables that ship with the game.
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "activities/tasks.h"
#include "config/config_manager.h"
#include "config/tables.h"
#include "core/growth.h"
#include "engine/sprites.h"
#include "forge/forge_table.h"
#include "support/game.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The forge table and the tasks that ask for a forge level are held to this same number.
constexpr int kTopForgeLevel = 22;

template <class Rows>
void ExpectKeysFromOne(const Rows& rows, int count) {
  // With exactly count rows and each key from 1 to count present, there can be no gap and no stray
  // key. The first check keeps an empty table from passing unnoticed.
  EXPECT_GT(count, 0);
  EXPECT_EQ(static_cast<int>(rows.size()), count);
  for (int key = 1; key <= count; ++key) EXPECT_TRUE(rows.Find(key)) << key;
}

template <class Rows>
void ExpectKeysFromOne(const Rows& rows) {
  // Uses the table's own size, so it demands keys without gaps but leaves the number of rows free.
  ExpectKeysFromOne(rows, static_cast<int>(rows.size()));
}

template <class Rows>
void ExpectBandsUpToTheLevelCap(const Rows& rows, int firstLevel) {
  int next = firstLevel;
  for (const auto* row : rows) {
    // Each band must begin right after the one before: a band that ends at 29 must be followed by
    // one that starts at 30. Gaps and overlaps both fail here.
    EXPECT_EQ(row->start, next);
    EXPECT_GE(row->end, row->start);
    next = row->end + 1;
  }
  // After the last row, next is one past its end, so the highest level must lie inside the last
  // band.
  EXPECT_GT(next, GD::MAX_LV);
}

template <class Rows>
void ExpectDungeon(const Rows& rows, int firstLevel) {
  ExpectBandsUpToTheLevelCap(rows, firstLevel);
  for (const auto* row : rows) EXPECT_EQ(row->level, row->start);
}

template <class Rows>
void ExpectCharmWeightsFit(const Rows& rows) {
  for (const auto* row : rows) {
    // The five weights may add up to less than 10000 but not to more.
    EXPECT_LE(row->c2 + row->c3 + row->c4 + row->c5 + row->c6, 10000) << row->id;
  }
}

void CheckGoods() {
  std::vector<int> ids;
  for (const Base_goods* row : ConfigData::goodsDic) {
    ids.push_back(row->typeid_);
    EXPECT_TRUE(FindSprite("Goods/" + std::to_string(row->icon))) << row->typeid_;
    EXPECT_FALSE(row->name.empty() || row->des.empty() || row->production.empty()) << row->typeid_;
  }
  // The ids are compared in order, so adding, removing or moving a row means changing this list as
  // well.
  EXPECT_THAT(ids, ElementsAre(1, 2, 3, 4, 5, 8, 10, 11, 12, 13, 14, 15, 16, 20, 30, 31, 40, 41));
}

void CheckEquipment() {
  ExpectKeysFromOne(ConfigData::crateLvDic, kTopForgeLevel);
  for (const Base_crateLv* row : ConfigData::crateLvDic) {
    const auto weights = CrateMould::Weights(*row);
    EXPECT_GE(std::ranges::min(weights), 0) << row->id;
    // A draw needs something to draw from: no weight may be negative, and at least one must be
    // above zero.
    EXPECT_GT(std::accumulate(weights.begin(), weights.end(), 0), 0) << row->id;
    // Read as a condition: from level 15 on, c6 must be above zero, while lower levels may have
    // none.
    EXPECT_TRUE(row->id < 15 || row->c6 > 0) << row->id;
  }
  ExpectKeysFromOne(ConfigData::starDic, 40);
  EXPECT_EQ(ConfigData::equipSkillDic.size(), 40U);
  for (const Base_equip_skill* row : ConfigData::equipSkillDic) {
    // Eight ids with five levels each allow forty pairs, which matches the size checked above.
    EXPECT_TRUE(row->id >= 1 && row->id <= 8 && row->level >= 1 && row->level <= 5 && row->per > 0);
  }
}

void CheckWarPatterns() {
  std::set<int> types;
  for (const Base_ring* row : ConfigData::ringDic) {
    types.insert(row->type);
    // Each quality above 0 needs the one below it in the same type, so each chain runs down to 0
    // without a gap.
    EXPECT_TRUE(row->qua == 0 || ConfigData::ringDic.Find({row->type, row->qua - 1})) << row->qua;
    EXPECT_EQ(row->stid, 10 + row->type);
    EXPECT_GE(row->snum, 1);
  }
  EXPECT_THAT(types, ElementsAre(1, 2, 3, 4, 5, 6));
}

void CheckPets() {
  ExpectKeysFromOne(ConfigData::petDic, 6);
  ExpectKeysFromOne(ConfigData::petStarDic, 100);
  ExpectKeysFromOne(ConfigData::farmDic);
  for (const Base_farm* row : ConfigData::farmDic) {
    EXPECT_TRUE(row->exp > 0 && row->lim > 0 && row->lim < 500'000) << row->level;
  }
}

void CheckDungeons() {
  ExpectDungeon(ConfigData::petBossDic, OpenMould::pet_lv);
  ExpectDungeon(ConfigData::zwBossDic, OpenMould::ring_lv);
  ExpectDungeon(ConfigData::xhBossDic, OpenMould::xh_lv);
  // The egg must name an existing pet.
  for (const auto* row : ConfigData::petBossDic) EXPECT_TRUE(ConfigData::petDic.Find(row->egg));
  for (const auto* row : ConfigData::zwBossDic) EXPECT_GE(row->zwsj, 40);
  ExpectCharmWeightsFit(ConfigData::xhBossDic);
}

void CheckActivities() {
  ExpectBandsUpToTheLevelCap(ConfigData::travelDic, OpenMould::pet_equip_lv);
  ExpectCharmWeightsFit(ConfigData::travelDic);
  ExpectKeysFromOne(ConfigData::travel2Dic);
  for (const Base_travel2* row : ConfigData::travel2Dic) {
    // The first comparison keeps a row from starting before it is shown, and the second keeps the
    // range from being turned round.
    EXPECT_TRUE(row->show <= row->start && row->min <= row->max) << row->id;
  }
  for (const Base_onlineGift* row : ConfigData::onlineGiftDic) EXPECT_LT(row->time, 86400);
}

void CheckTasks() {
  const std::map<TASK_COND_TYPE, int> highest = {{TASK_COND_TYPE::mlv, kTopForgeLevel},
                                                 {TASK_COND_TYPE::elv, GD::MAX_MK_LV},
                                                 {TASK_COND_TYPE::level, GD::MAX_LV},
                                                 {TASK_COND_TYPE::stage, GD::MAX_STAGE}};
  std::set<int> reached;
  bool leadsToTheTop = false;
  // Walks the tasks from 101 along next_tasks, with the vector as a stack of those still to visit.
  for (std::vector<int> open = {101}; !open.empty();) {
    const Base_task* row = ConfigData::taskDic.Find(open.back());
    // Insertion fails for a task that was reached before, so two ways to one task or a loop stop
    // the check here, and the walk always ends. An id without a row stops it too.
    ASSERT_TRUE(row && reached.insert(row->id).second) << open.back();
    open.pop_back();
    open.insert(open.end(), row->next_tasks.begin(), row->next_tasks.end());

    const auto condition = static_cast<TASK_COND_TYPE>(row->condType);
    EXPECT_TRUE(row->hide == 0 && row->lv <= GD::MAX_LV) << row->id;
    // The target must be attainable. A kind of condition that is not in the map makes at throw,
    // which also fails the test, so a new kind needs an entry above.
    EXPECT_LE(row->condNum, highest.at(condition)) << row->id;
    for (const auto& goods : row->goods) EXPECT_TRUE(ConfigData::goodsDic.Find(goods.at(0)));
    leadsToTheTop |= condition == TASK_COND_TYPE::stage && row->condNum == GD::MAX_STAGE;
  }
  // Reaching as many tasks as there are rows means that no task is cut off from the first.
  EXPECT_EQ(reached.size(), ConfigData::taskDic.size());
  EXPECT_TRUE(leadsToTheTop);
}

// The table holds only digests. These are the codes that docs/balance.md gives out.
void CheckGiftCodes() {
  std::vector<std::string> keys;
  for (const char* code : {"lingguang", "qilin", "yuanxing", "zhanwen", "weiwang"}) {
    // The table's keys are the first six characters of the digest.
    keys.push_back(ConfigManager::Encrypt(code).substr(0, 6));
  }
  std::vector<std::string> listed;
  std::vector<std::string> specials;
  for (const Base_gift* row : ConfigData::giftDic) {
    listed.push_back(row->key);
    if (!row->sp.empty()) specials.push_back(row->sp);
  }
  // The rows must follow the order of the codes above, whereas the special rewards below may come
  // in any order.
  EXPECT_THAT(listed, ElementsAreArray(keys));
  EXPECT_THAT(specials, testing::UnorderedElementsAre("pet", "zw15", "ww"));
}

TEST(Tables, StayWithinTheLimitsOfTheRules) {
  // Created before the checks and kept until they end, as they all read the shared tables.
  const Game game;
  CheckGoods();
  CheckEquipment();
  CheckWarPatterns();
  CheckPets();
  CheckDungeons();
  CheckActivities();
  CheckTasks();
  CheckGiftCodes();
}

}  // namespace
