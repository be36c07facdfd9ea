// The envelope of a hero snapshot: its seal and its version.

#include "core/messages.h"
#include "engine/ports.h"
#include "engine/strings.h"
#include "save/save_file.h"
#include "save/seal.h"

std::string SaveDataModel::SaveHero() {
  Json snapshot = NewSealedObject();
  snapshot.Set("version", version);
  // `writeHero` must be set by now, since calling an empty std::function throws. It adds its
  // members behind "vercode", which Seal needs in front.
  writeHero(snapshot);
  return Seal(snapshot.Dump());
}

std::shared_ptr<OtherPlayerVo> SaveDataModel::ParseHero(const std::string& txt) {
  if (txt.empty()) return nullptr;
  // A text whose code equals this setting is accepted without a matching digest.
  const std::optional<std::string> text = Unseal(Trim(txt), Setting("snapshot_code"));
  if (text) return ParseHero(Json::Parse(*text));
  MessageModel::Show("数据错误！");
  return nullptr;
}

std::shared_ptr<OtherPlayerVo> SaveDataModel::ParseHero(const Json& js) {
  return js.IsNull() ? nullptr : readHero(js);
}
