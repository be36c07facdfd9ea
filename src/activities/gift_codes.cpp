/*
 * Sorts out what the player typed: the wipe word deletes the save, a text with the transfer prefix
 * asks the server for a backup, and anything else is tried as a gift code. A code is turned into a
 * shortened digest and looked up in giftDic, then checked against the claimed ids and the hero's
 * level before it is paid. The claimed ids in `list` are what the save section stores, and they
 * alone keep a code from paying twice.
 */
#include "activities/gift_codes.h"

#include <fmt/core.h>

#include <algorithm>

#include "activities/views/gift_code_window.h"
#include "config/config_manager.h"
#include "config/tables.h"
#include "core/alert.h"
#include "core/fields.h"
#include "core/messages.h"
#include "core/timers.h"
#include "engine/strings.h"
#include "hero/hero.h"
#include "items/bag.h"
#include "net/server.h"
#include "pets/pet_bag.h"
#include "save/save_file.h"
#include "save/wallet.h"

namespace {

// Compared with text that is already in lower case, so it must be lower case itself.
constexpr std::string_view kTransferPrefix = "pwd";
constexpr int kSecondsBetweenRestores = 5;
// The table holds only this much of each code's digest.
constexpr size_t kKeyLength = 6;
constexpr int kAttackFragmentId = 11;

const Base_gift* Refuse(const std::string& reason) {
  Alert::Show(reason);
  return nullptr;
}

// Returns what to add to the message. A pet brings a popup of its own.
const char* GrantSpecial(const std::string& sp) {
  if (sp == "zw15") {
    GoodsMould::Ist().Add_Data_GM(kAttackFragmentId, 15);
    return "，获得攻击战纹碎片x15";
  }
  if (sp == "ww") {
    GameMould::Ist().AddCredit(300);
    return "，获得300威望";
  }
  if (sp == "pet") PetBagMould::Ist().LikedPet(/*type=*/2, /*zz=*/200);
  // Also reached by a row whose sp is empty or unknown, which then grants nothing extra.
  return "";
}

}  // namespace

void GiftMould::Submit(const std::string& text) {
  if (text.empty()) return;
  // Tested before OpenGift, so the wipe word wins over a code or key spelt the same.
  if (LowerAscii(text) == LowerAscii(Setting("wipe_word"))) return SaveDataModel::DeleteData();
  OpenGift(text);
}

bool GiftMould::OpenGift(const std::string& text) {
  const std::string code = LowerAscii(text);
  // The prefix alone is no key and goes on as a gift code, while "pwdab12" asks for the backup
  // "ab12".
  if (code.size() > kTransferPrefix.size() && code.starts_with(kTransferPrefix)) {
    return Restore(code.substr(kTransferPrefix.size()));
  }
  return GetGift(code);
}

bool GiftMould::Restore(const std::string& transferKey) {
  const int64_t now = TimerModel::NowTime();
  // Five seconds after the last request is still too soon, and six will do. A refused try leaves
  // get_time alone, so it does not lengthen the wait.
  if (SafeSub(now, get_time) <= kSecondsBetweenRestores) {
    MessageModel::Show("操作太频繁，请稍后");
    return false;
  }
  get_time = now;
  Server::Load_data(transferKey);
  return true;
}

bool GiftMould::GetGift(const std::string& text) {
  const Base_gift* row = CheckGift(text);
  if (row) GetGiftVo(*row);
  return row != nullptr;
}

const Base_gift* GiftMould::CheckGift(const std::string& text) const {
  // Lowered again because CheckGift can be called directly, and doing it twice changes nothing.
  const std::string key = ConfigManager::Encrypt(LowerAscii(text)).substr(0, kKeyLength);
  const Base_gift* row = ConfigData::giftDic.Find(key);
  if (!row) return Refuse("礼包不存在");
  if (IsClaimed(row->id)) return Refuse("已经领取了");
  if (HeroMould::HeroLev() < row->lv) return Refuse(fmt::format("等级达到{0}级才可领取", row->lv));
  // A row with an mdk gets the same answer as a code that is not in the table.
  if (!row->mdk.empty()) return Refuse("礼包不存在");
  return row;
}

void GiftMould::GetGiftVo(const Base_gift& row) {
  // Nothing here checks the row, so callers must have it from CheckGift, or the id is listed and
  // paid again.
  list.push_back(row.id);
  std::string message = "领取成功";
  if (row.gem > 0) {
    GameMould::Ist().AddGem(row.gem);
    message += fmt::format("，获得{0}钻石", row.gem);
  }
  message += GrantSpecial(row.sp);
  Alert::Show(message);
}

bool GiftMould::IsClaimed(int id) const { return std::ranges::find(list, id) != list.end(); }

Json GiftSve::Fsve() { return ListSection(SaveDataModel::ParseList(GiftMould::Ist().list)); }

void GiftSve::Load(const Json& js) {
  GiftMould::Ist().SetData(SaveDataModel::ParseIntArray(js["list"]).value_or(std::vector<int>{}));
}

void GiftContler::OpenGView() { keyView.OpenWithSound(); }
