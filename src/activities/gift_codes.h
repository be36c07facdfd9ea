#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/rows.h"
#include "core/controller.h"
#include "core/json.h"

class GiftView;

// Gift codes, each good once for a save. Their field also takes a backup's transfer key, and the
// word that deletes the save. Letter case never matters.
class GiftMould : public Singleton<GiftMould> {
 public:
  // Whatever the player typed.
  void Submit(const std::string& text);
  // A code or a transfer key. False when it was refused.
  bool OpenGift(const std::string& text);
  bool GetGift(const std::string& text);
  // The code's row if it can be claimed now; otherwise none, and the player is told why.
  const Base_gift* CheckGift(const std::string& text) const;
  void GetGiftVo(const Base_gift& row);

  void SetData(std::vector<int> claimed) { list = std::move(claimed); }
  size_t GiftNum() const { return list.size(); }
  bool GiftSpNum() const { return IsClaimed(kSpecialGiftId); }

  // The ids of the claimed rows, in the order claimed.
  std::vector<int> list;
  // When a backup was last asked for.
  int64_t get_time = 0;

 private:
  static constexpr int kSpecialGiftId = 6;

  bool IsClaimed(int id) const;
  bool Restore(const std::string& transferKey);
};

// The section "Gift".
class GiftSve {
 public:
  static Json Fsve();
  static void Load(const Json& js);
  static void Reset() { GiftMould::Ist().SetData({}); }
};

class GiftContler : public Singleton<GiftContler> {
 public:
  void Init() {}
  void OpenGView();

 private:
  CachedWindow<GiftView> keyView{"UI/Gift/GiftView"};
};
