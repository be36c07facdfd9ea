/*
 * Gathers figures from many parts of the game into one form, posts it and stores the verdicts that
 * come back. Summary only reads the game's state, so whatever the report should show must be up to
 * date before it is called. A ban is merely noted here; CheatContrl::CheckState acts on it later.
 */
#include "net/player_report.h"

#include <algorithm>

#include "config/config_manager.h"
#include "core/alert.h"
#include "core/timers.h"
#include "engine/numbers.h"
#include "equipment/slots.h"
#include "forge/forge_table.h"
#include "hero/hero.h"
#include "net/request.h"
#include "net/server.h"
#include "pets/fighting_pet.h"
#include "pets/spirit_field.h"
#include "rings/worn_patterns.h"
#include "save/save_file.h"
#include "save/wallet.h"
#include "stage/stage_ladder.h"

namespace {

// Patterns beyond this many are left out of the form.
constexpr size_t kReportedPatterns = 7;

Form Summary() {
  const GameMould& wallet = GameMould::Ist();
  const PetVo& pet = *PetMould::Ist().pet;
  // Read once, so that ptime and ts describe the same moment: with now at 1000 and regtime at 400,
  // ptime is 600 and ts is 1000.
  const int64_t now = TimerModel::NowTime();
  Form form = {UserKeyField(),
               LocalKeyField(),
               {"pkey", ConfigManager::pKey},
               {"nickname", ConfigManager::nickname},
               VersionField(),
               {"lv", HeroMould::HeroLev()},
               {"stage", MonMould::Ist().lv},
               {"gem", wallet.gem.Num()},
               {"gold", wallet.gold.Num()},
               {"piece", wallet.piece.Num()},
               {"candy", wallet.candy.Num()},
               {"ontime", FloorToInt(GameMould::SecondsPlayed())},
               {"ptime", FloorToInt(static_cast<float>(SafeSub(now, GameMould::regtime)))},
               {"ts", now},
               {"adv", GameMould::adv_num},
               {"tgem", GameMould::task_gem},
               {"bgem", GameMould::cost_gem},
               {"blv", CrateMould::Ist().lv},
               {"pstar", pet.star},
               {"plv", pet.level},
               {"flv", FarmMould::Ist().level}};
  const auto& patterns = RingMould::Ist().list;
  for (size_t i = 0; i < std::min(patterns.size(), kReportedPatterns); ++i) {
    // The type becomes part of the field names: a pattern of type 3 with level 12 and qua 2 adds
    // rlv3=12 and rqu3=2.
    const std::string type = std::to_string(patterns[i]->type);
    form.emplace_back("rlv" + type, patterns[i]->level);
    form.emplace_back("rqu" + type, patterns[i]->qua);
  }
  // These follow the pattern fields because the order of the form matters to the server.
  form.insert(form.end(), {{"strens", ForgeMould::Ist().RefineNums_FM()},
                           {"stars", ForgeMould::Ist().StarNums_FM()},
                           {"udi", GameMould::updataIndex},
                           AppIdField(),
                           {"apk", Server::appkey}});
  return form;
}

void WarnOfCheating(const Json& verdict) {
  if (verdict.AsInt() <= 0) return;
  Alert::Show("警告：重复备份恢复存档进行刷数据属于作弊行为。请停止该行为，否则会出现数据异常。");
}

}  // namespace

void PlayerDataWeb::SendData() {
  // Raised before Summary reads it, so the report carries the new number.
  if (SaveDataModel::autoSave) GameMould::updataIndex = SafeAdd(GameMould::updataIndex, 1);
  Post("/player_data.php", Summary(), {.read = RecvData});
}

void PlayerDataWeb::RecvData(const std::string& txt) {
  // Set before the walk, so an empty or unreadable reply also counts as an answer and Check_UpData
  // stays quiet for a while.
  last_time = TimerModel::NowTime();
  // Held in locals because a 0 or a missing key must leave pk and banTime as an earlier reply set
  // them. If the walk throws, neither verdict is applied.
  int opensFights = 0;
  int ban = 0;
  WalkReply(txt, {{"ko", opensFights},
                  {"ban", ban},
                  {"edi", WarnOfCheating},
                  {"eds", SaveDataModel::data_stat}});
  if (opensFights > 0) Server::pk = 1;
  if (ban > 0) SaveDataModel::banTime = ban;
}
