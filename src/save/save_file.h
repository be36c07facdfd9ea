#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.h"
#include "core/singleton.h"
#include "engine/ports.h"

class OtherPlayerVo;

// One top-level member of the save file.
struct SaveSection {
  std::string_view key;
  std::function<Json()> write;
  // Never given null. Throws JsonError for a value of the wrong shape.
  std::function<void(const Json&)> load;
  // Puts back what `load` changes, as it is at the start of the process.
  std::function<void()> reset;
  // Optional: throws as `load` would for a member that must be there, and changes nothing.
  std::function<void(const Json&)> check = {};
};

// Owns the save file: builds it from the features' sections, seals it, writes it every third second
// and reads it back at login.
class SaveDataModel : public Singleton<SaveDataModel> {
 public:
  static constexpr int version = 12006;
  static constexpr const char* game_file = "crate.json";
  // Seconds between two autosaves.
  static constexpr int saveUpdateTime = 3;

  void Init();
  void SaveUpdate();
  // The length of the text, or 0 when nothing was written.
  int SaveGame(const std::string& fname = game_file);
  // The unsealed text.
  std::string GameData();
  // Checks and loads a save. When it returns false, some of it may have been loaded.
  bool ReadGame(std::string_view txt);
  // Whether a text passes the seal and has the shape of a save. It loads nothing.
  bool IsValidSave(std::string_view txt);
  // Forgets whatever was read from the file.
  void GiveUpSave();
  // Empties the file and quits.
  static void DeleteData();

  // The sealed text in which a hero travels to other players. Both readers give none for nothing,
  // and throw JsonError for what is malformed. Only a text has its seal checked: a wrong one gives
  // a toast and none.
  static std::string SaveHero();
  static std::shared_ptr<OtherPlayerVo> ParseHero(const std::string& txt);
  static std::shared_ptr<OtherPlayerVo> ParseHero(const Json& js);

  // Files of the data folder. The byte-order mark is added on writing and skipped on reading.
  static bool SaveTxtFile(const std::string& name, std::string_view txt);
  static FileContent RealTxtFile(const std::string& name);

  static std::string Encrypt(std::string_view txt);
  static std::string EncryptCode(std::string_view txt);
  static std::string VerString() { return "1.2.6"; }
  // Null for an empty list.
  static Json ParseList(const std::vector<int>& list);
  // None unless `js` is an array.
  static std::optional<std::vector<int>> ParseIntArray(const Json& js);

  // A section that is one plain variable, which must outlive the table.
  static SaveSection NumberSection(std::string_view key, int& value);

  // The shell sets these at start-up. The sections follow the file's head, in this order.
  static inline std::vector<SaveSection> sections;
  // What a hero snapshot holds after its seal and version.
  static inline std::function<void(Json&)> writeHero;
  static inline std::function<std::shared_ptr<OtherPlayerVo>(const Json&)> readHero;
  static inline std::function<int()> fightingPetStar;
  static inline std::function<void()> onBlacklisted;

  // The last sealed text, for the backup.
  static inline std::string last_sd;
  // The keys that the server blocks, run together.
  static inline std::string Black = ",,";
  static inline bool autoSave = true;
  // Unix seconds from which a ban holds; 0 for none.
  static inline int banTime = 0;
  // The server's verdict on the data.
  static inline int data_stat = 0;
  // Suspends saving.
  static inline bool tranSave = false;
  // The version that wrote the save that was read.
  int ver = 0;

 private:
  // The head and then the sections.
  std::vector<SaveSection> Members();
  void LoadMembers(const Json& save);
  void CompensateOldPet() const;
  static bool PassesBan();
  static bool IsBlacklisted();

  // Seconds since the last autosave.
  static inline int t = 0;
  // Seconds by which the save's time stamp moved the clock.
  int64_t clockShift_ = 0;
};
