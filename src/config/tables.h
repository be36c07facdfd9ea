#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/rows.h"
#include "core/json.h"

// Rows by key. Walking it gives them in the order of their file.
template <class Key, class Row>
class Table {
 public:
  // The row, or else a blank one if `default_data` is set, or else none.
  const Row* Find(const Key& key, bool default_data = false) const {
    if (const auto found = byKey_.find(key); found != byKey_.end()) return &found->second;
    return default_data ? &Blank() : nullptr;
  }
  // The same for the first row whose `start` to `end` holds that level.
  const Row* FindBand(int level, bool default_data) const {
    for (const Row* row : inOrder_) {
      if (row->start <= level && level <= row->end) return row;
    }
    return default_data ? &Blank() : nullptr;
  }
  static const Row& Blank() {
    static const Row blank{};
    return blank;
  }

  // Adds a row, or replaces the one of that key and returns false.
  bool Put(const Key& key, Row row) {
    const auto [place, added] = byKey_.insert_or_assign(key, std::move(row));
    if (added) inOrder_.push_back(&place->second);
    return added;
  }
  void Clear() {
    inOrder_.clear();
    byKey_.clear();
  }

  auto begin() const { return inOrder_.begin(); }
  auto end() const { return inOrder_.end(); }
  size_t size() const { return inOrder_.size(); }

 private:
  std::map<Key, Row> byKey_;
  std::vector<const Row*> inOrder_;
};

// The balance of the game. It is loaded once at start-up and only read afterwards.
class ConfigData {
 public:
  // Stops at the first table that is refused, and returns false.
  static bool LoadConfig();
  static void InitFileKey();
  static std::optional<std::string> FileKey(const std::string& fname);

  static inline Table<int, Base_goods> goodsDic;
  static inline Table<int, Base_crateLv> crateLvDic;
  static inline Table<int, Base_star> starDic;
  static inline Table<int, Base_task> taskDic;
  // By type and quality.
  static inline Table<std::pair<int, int>, Base_ring> ringDic;
  static inline Table<int, Base_zw_boss> zwBossDic;
  static inline Table<int, Base_pet> petDic;
  static inline Table<int, Base_petStar> petStarDic;
  static inline Table<int, Base_farm> farmDic;
  static inline Table<int, Base_pet_boss> petBossDic;
  // By code in lower case.
  static inline Table<std::string, Base_gift> giftDic;
  // By id and level.
  static inline Table<std::pair<int, int>, Base_equip_skill> equipSkillDic;
  static inline Table<int, Base_arena> arenaDic;
  static inline Table<int, Base_xh_boss> xhBossDic;
  static inline Table<int, Base_travel> travelDic;
  static inline Table<int, Base_travel2> travel2Dic;
  // Highest `show` first.
  static inline std::vector<const Base_travel2*> travel2List;
  static inline Table<int, Base_onlineGift> onlineGiftDic;

 private:
  // The digest list: file name to digest.
  static inline Json FK = Json::Object();
};
