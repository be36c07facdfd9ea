/*
 * Builds the save text from a table of sections and walks the same table to load, validate or
 * reset. Saving runs from GameData through Seal to SaveTxtFile; reading runs from Unseal through
 * Json::Parse to LoadMembers, then to the pet compensation, the ban and the blacklist.
 * GameMould::gameState links the two: saving needs kPlaying, which ReadGame sets only as its last
 * step. The features' sections must be registered before a save is read or written, because keys
 * without a section are skipped on loading and absent from the next save.
 */
#include "save/save_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

#include "config/config_manager.h"
#include "core/digest.h"
#include "core/fields.h"
#include "core/server_time.h"
#include "core/timers.h"
#include "engine/engine.h"
#include "save/seal.h"
#include "save/wallet.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kUnbanKey = "UnBan";
constexpr int kLastVersionWithOldPetStars = 12002;

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

template <class T>
SaveSection ValueSection(std::string_view key, T& value, std::function<void()> reset = {}) {
  // Without a reset of its own, a variable goes back to its type's empty value: 0 for an int, an
  // empty string for a string.
  if (!reset) reset = [&value] { value = {}; };
  return {key, [&value] { return JsonCodec<T>::Write(value); },
          [&value](const Json& js) { value = JsonCodec<T>::Read(js); }, std::move(reset)};
}

// Whether each value is of the kind that `sample` has in its place, as far as both go.
bool HasShapeOf(const Json& value, const Json& sample) {
  // A null on either side passes, in keeping with LoadMembers, which skips a null member.
  if (value.IsNull() || sample.IsNull()) return true;
  if (sample.IsObject()) {
    return value.IsObject() && std::ranges::all_of(sample.Members(), [&](const auto& member) {
             return HasShapeOf(value[member.first], member.second);
           });
  }
  // The first sample item is the pattern for the whole array: a sample of [1] accepts [4, 5] and
  // refuses [4, "a"]. An empty sample gives no pattern, so it accepts any array.
  if (sample.IsArray()) {
    const std::vector<Json> samples = sample.Items();
    return value.IsArray() && std::ranges::all_of(value.Items(), [&](const Json& item) {
             return samples.empty() || HasShapeOf(item, samples.front());
           });
  }
  // Integers are the stricter case: a sample of 3 refuses 3.5, whereas a sample of 3.5 accepts 3,
  // since the last line only tells strings from other plain values.
  if (sample.IsInteger()) return value.IsInteger();
  return !value.IsObject() && !value.IsArray() && value.IsString() == sample.IsString();
}

}  // namespace

void SaveDataModel::Init() {
  TimerModel::Timer(1000).Event_Time.AddOnce(this, &SaveDataModel::SaveUpdate);
}

void SaveDataModel::SaveUpdate() {
  // With saveUpdateTime at 3, `t` reaches 1 and 2 and returns, and the third tick saves. While
  // autoSave is off, the first condition ends the test and `t` stands still.
  if (!autoSave || ++t < saveUpdateTime) return;
  t = 0;
  SaveGame();
}

int SaveDataModel::SaveGame(const std::string& fname) {
  // After DeleteData nothing may bring the file back in the frames before the program ends.
  if (GameMould::gameState != GameState::kPlaying || tranSave || !autoSave) return 0;
  // `ver` comes from the save that was read, and is 0 if none was. Writing over a newer save would
  // drop the members for which this build has no section.
  if (ver > version) {
    Log("存档失败，游戏版本低于存档版本！");
    return 0;
  }
  const std::string text = GameData();
  // Set before the write, so the backup has the current text even when the file cannot be written.
  last_sd = Seal(text);
  // The length is that of the unsealed text, without the byte-order mark.
  return SaveTxtFile(fname, last_sd) ? static_cast<int>(text.size()) : 0;
}

std::string SaveDataModel::GameData() {
  // "vercode" has to be the first member, because Seal cuts the text at a fixed distance from its
  // start.
  Json save = NewSealedObject();
  for (const SaveSection& member : Members()) save.Set(member.key, member.write());
  return save.Dump();
}

bool SaveDataModel::ReadGame(std::string_view txt) {
  // A failed seal or ban leaves this state in place, and LoginContler::SaveWasRefused takes it for
  // a refusal just as it does kReadFailed.
  GameMould::gameState = GameState::kReading;
  try {
    Log(fmt::format("eCode={0}", CarriedSealCode(txt)));
    const std::optional<std::string> text = Unseal(txt);
    if (!text) return false;
    // Stays inside the try, because a section's `load` may throw JsonError as well as the parser.
    LoadMembers(Json::Parse(*text));
  } catch (const JsonError& error) {
    GameMould::gameState = GameState::kReadFailed;
    LogWarning(fmt::format("The save is broken: {0}", error.what()));
    return false;
  }
  // Needs the loaded `ver` and pet, and adds to the loaded pills, so it cannot run before
  // LoadMembers.
  CompensateOldPet();
  if (!PassesBan()) return false;
  // A listed key does not stop the loading; the callback alone decides what follows.
  if (IsBlacklisted() && onBlacklisted) onBlacklisted();
  Log("游戏加载成功");
  GameMould::gameState = GameState::kPlaying;
  return true;
}

bool SaveDataModel::IsValidSave(std::string_view txt) {
  try {
    const std::optional<std::string> text = Unseal(WithoutByteOrderMark(txt));
    if (!text) return false;
    const Json save = Json::Parse(*text);
    return std::ranges::all_of(Members(), [&save](const SaveSection& member) {
      const Json found = save[member.key];
      if (member.check && !found.IsNull()) member.check(found);
      // The sample is what the section would write at this moment, so the comparison follows the
      // current state of the game.
      return HasShapeOf(found, member.write());
    });
  } catch (const JsonError&) {
    return false;
  }
}

void SaveDataModel::GiveUpSave() {
  for (const SaveSection& member : Members()) member.reset();
}

void SaveDataModel::DeleteData() {
  // Goes first, so that SaveGame refuses from here on and cannot refill the file.
  autoSave = false;
  SaveTxtFile(game_file, "");
  Ports::system->Quit();
}

bool SaveDataModel::SaveTxtFile(const std::string& name, std::string_view txt) {
  txt = WithoutByteOrderMark(txt);
  // An empty text is written without the mark, which leaves a file of no bytes; LoadGame answers
  // that with a new game. Stripping the mark above keeps a marked text from getting a second one.
  return Ports::files->WriteData(name, txt.empty() ? "" : std::string(kByteOrderMark).append(txt));
}

FileContent SaveDataModel::RealTxtFile(const std::string& name) {
  FileContent file = Ports::files->ReadData(name);
  file.bytes = std::string(WithoutByteOrderMark(file.bytes));
  return file;
}

std::string SaveDataModel::Encrypt(std::string_view txt) { return Md5(txt); }

std::string SaveDataModel::EncryptCode(std::string_view txt) { return SealCode(txt); }

Json SaveDataModel::ParseList(const std::vector<int>& list) {
  return JsonCodec<std::vector<int>>::Write(list);
}

std::optional<std::vector<int>> SaveDataModel::ParseIntArray(const Json& js) {
  if (!js.IsArray()) return std::nullopt;
  return JsonCodec<std::vector<int>>::Read(js);
}

SaveSection SaveDataModel::NumberSection(std::string_view key, int& value) {
  return ValueSection(key, value);
}

std::vector<SaveSection> SaveDataModel::Members() {
  // "version" writes this build's number but loads into `ver`, so the save's own number stays
  // available. "gametime" stores a span and loads it as a starting point: with GameTime() at 20
  // and 500 saved, startTime becomes -480, and SecondsPlayed gives 500 again.
  std::vector<SaveSection> members = {
      {"version", [] { return Json(version); }, [this](const Json& js) { ver = js.AsInt(); },
       [this] { ver = 0; }},
      ValueSection("iver", GameMould::iver),
      ValueSection("lkey", ConfigManager::localKey),
      ValueSection("pkey", ConfigManager::pKey,
                   [] { ConfigManager::pKey = ConfigManager::NewPlayerCode(); }),
      ValueSection("name", ConfigManager::nickname),
      {"gametime", [] { return Json(FloorToInt(GameMould::SecondsPlayed())); },
       [](const Json& js) { GameMould::startTime = Engine::GameTime() - js.AsInt(); },
       [] { GameMould::startTime = 0; }},
      ValueSection("regtime", GameMould::regtime),
      {"time", [] { return Json(TimerModel::NowTime()); },
       [this](const Json& js) {
         // Only the shift is kept, so a reset preserves the seconds that have passed since. If
         // loading moves the clock from 100 to 160 and it then runs to 165, the reset takes off 60
         // and leaves 105. The exchange sets the shift to 0, so a second reset changes nothing.
         const int64_t before = ServerTime::time;
         ServerTime::CatchUpWith(js.AsLong());
         clockShift_ = SafeSub(ServerTime::time, before);
       },
       [this] { ServerTime::time = SafeSub(ServerTime::time, std::exchange(clockShift_, 0)); }},
  };
  members.insert(members.end(), sections.begin(), sections.end());
  return members;
}

void SaveDataModel::LoadMembers(const Json& save) {
  const std::vector<SaveSection> members = Members();
  // Loading follows the order of the save, not of the table, so no section may rely on another
  // being loaded before it. A key that is missing or null leaves its variable as it was.
  for (const auto& [key, value] : save.Members()) {
    const auto member = std::ranges::find(members, key, &SaveSection::key);
    if (member != members.end() && !value.IsNull()) member->load(value);
  }
}

// The top pet stars became cheaper after that version; those who had paid get the pills back.
void SaveDataModel::CompensateOldPet() const {
  // A save without a version leaves `ver` at 0 and so counts as old.
  if (ver > kLastVersionWithOldPetStars || !fightingPetStar) return;
  constexpr std::array<std::pair<int, int>, 5> kPillsByStar = {
      {{60, 662'000}, {59, 402'000}, {58, 222'000}, {57, 102'000}, {56, 32'000}}};
  // Only an exact star matches, and the rows do not add up: star 58 gives 222,000 pills once, star
  // 55 none.
  for (const auto& [star, pills] : kPillsByStar) {
    if (star == fightingPetStar()) GameMould::Ist().AddDan(pills);
  }
}

bool SaveDataModel::PassesBan() {
  // A ban time still ahead does not hold yet: with the clock at 2000, a banTime of 1000 is in
  // force and one of 3000 is not.
  if (banTime <= 0 || banTime >= TimerModel::NowTime()) return true;
  // Compares with the key from the save, so the sections must be loaded by now. A match is used
  // up: the stored key is cleared below, and a later ban needs a new one.
  if (Ports::preferences->GetString(kUnbanKey) != ConfigManager::localKey) return false;
  banTime = 0;
  Ports::preferences->SetString(kUnbanKey, "");
  return true;
}

bool SaveDataModel::IsBlacklisted() {
  const auto listed = [](const std::string& key) {
    // An empty key is found in every string, so without the first test a player who has no key
    // would count as listed.
    return !key.empty() && Black.find(key) != std::string::npos;
  };
  return listed(ConfigManager::localKey) || listed(ConfigManager::UsKey());
}
