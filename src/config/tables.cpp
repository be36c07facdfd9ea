/*
 * Fills the static tables of ConfigData from their JSON files. LoadConfig reads the digest list
 * into FK, then calls Load for one file after another. Load gets its rows from ReadConfigData,
 * which compares the text with the listed digest before JsonToData parses it, and puts each row
 * under the key that keyOf yields. A refusal at any stage comes back as none or false, is shown to
 * the player and ends the chain, so the tables after it are not loaded.
 */
#include "config/tables.h"

#include <algorithm>
#include <functional>

#include "config/config_manager.h"
#include "config/row_fields.h"
#include "core/alert.h"
#include "core/digest.h"
#include "engine/ports.h"
#include "engine/strings.h"

namespace {

// None unless the text is an array of rows.
template <class Row>
std::optional<std::vector<Row>> JsonToData(const std::string& json) {
  try {
    std::vector<Row> rows;
    for (const Json& item : Json::Parse(json).Items()) {
      // The row is filled in place in the vector. If a later item throws, the whole vector is
      // dropped, so no partial table gets out.
      ReadFields(item, rows.emplace_back(), RowFields);
    }
    return rows;
  } catch (const JsonError& error) {
    LogError(std::string("格式错误 ") + error.what());
    return std::nullopt;
  }
}

// None for a table that is missing, altered or malformed. The salt itself passes for any digest.
template <class Row>
std::optional<std::vector<Row>> ReadConfigData(const std::string& filename,
                                               const std::optional<std::string>& mdkey) {
  const std::optional<std::string> text = ConfigManager::ReadTxtFile(filename);
  const std::string& salt = Setting("config_salt");
  // The test of `text` must come first, since the digest dereferences it. A file without a listed
  // digest is refused too, because an empty optional equals neither string.
  if (!text || (mdkey != salt && mdkey != TableDigest(*text, salt))) return std::nullopt;
  return JsonToData<Row>(*text);
}

template <class Key, class Row, class KeyOf>
bool Load(const std::string& filename, Table<Key, Row>& table, KeyOf keyOf) {
  const auto rows = ReadConfigData<Row>(filename, ConfigData::FileKey(filename));
  const auto addOnce = [&](const Row& row) { return table.Put(std::invoke(keyOf, row), row); };
  // Put returns false for a repeated key, which fails the table; the rows put before that stay in
  // it. An empty array passes.
  if (rows && std::ranges::all_of(*rows, addOnce)) return true;
  Log(filename + " error");
  Alert::Show(filename + "配置文件错误");
  return false;
}

}  // namespace

bool ConfigData::LoadConfig() {
  // Must run before the first Load, which looks up its digest in FK.
  InitFileKey();
  const auto ringKey = [](const Base_ring& row) { return std::pair(row.type, row.qua); };
  // Codes that differ only in ASCII case count as duplicates and fail the table.
  const auto giftKey = [](const Base_gift& row) { return LowerAscii(row.key); };
  const auto skillKey = [](const Base_equip_skill& row) { return std::pair(row.id, row.level); };
  const bool loaded = Load("qdt_goods.json", goodsDic, &Base_goods::typeid_) &&
                      Load("qdt_crateLv.json", crateLvDic, &Base_crateLv::id) &&
                      Load("qdt_star.json", starDic, &Base_star::id) &&
                      Load("qdt_task.json", taskDic, &Base_task::id) &&
                      Load("qdt_ring.json", ringDic, ringKey) &&
                      Load("qdt_zw_boss.json", zwBossDic, &Base_zw_boss::id) &&
                      Load("qdt_pet.json", petDic, &Base_pet::body) &&
                      Load("qdt_petStar.json", petStarDic, &Base_petStar::star) &&
                      Load("qdt_farm.json", farmDic, &Base_farm::level) &&
                      Load("qdt_pet_boss.json", petBossDic, &Base_pet_boss::id) &&
                      Load("qdt_gift.json", giftDic, giftKey) &&
                      Load("qdt_equip_skill.json", equipSkillDic, skillKey) &&
                      Load("qdt_xh_boss.json", xhBossDic, &Base_xh_boss::id) &&
                      Load("qdt_travel.json", travelDic, &Base_travel::id) &&
                      Load("qdt_travel2.json", travel2Dic, &Base_travel2::id) &&
                      Load("qdt_onlineGift.json", onlineGiftDic, &Base_onlineGift::id);
  // The list holds pointers into travel2Dic, so clearing that table would leave them dangling.
  travel2List.assign(travel2Dic.begin(), travel2Dic.end());
  // Stable, so rows with equal `show` keep the order of their file.
  std::ranges::stable_sort(travel2List, std::greater(), &Base_travel2::show);
  return loaded;
}

void ConfigData::InitFileKey() {
  try {
    // If parsing throws, FK keeps its former value, which is an empty object at first.
    FK = Json::Parse(ConfigManager::ReadTxtFile("key").value_or(""));
  } catch (const JsonError& error) {
    Log(std::string("key error ") + error.what());
  }
}

std::optional<std::string> ConfigData::FileKey(const std::string& fname) {
  if (!FK.IsObject() || !FK[fname].IsString()) return std::nullopt;
  return FK[fname].AsString();
}
