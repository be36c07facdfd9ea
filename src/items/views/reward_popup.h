#pragma once

#include <string>
#include <vector>

#include "core/cell_list.h"
#include "items/reward_entry.h"

class MixItem;

// Shows what the player has won; it grants nothing. Several can be open at once.
class Reward : public ICellList {
 public:
  // An empty `adlable` leaves the video button out. The popup is returned for its events.
  static Reward& Show(const std::string& str, std::vector<MixVo> data, const std::string& content,
                      const std::string& btn1, const std::string& adlable);
  // The spoils of a fight or a trip, in the order of their ids and with no video to offer.
  static void ShowSorted(std::vector<MixVo> data, const std::string& btn1);
  // How many popups the pool has made.
  static int TestCount() { return static_cast<int>(viewList.list.size()); }

  void SetData(const std::string& str, std::vector<MixVo> data, const std::string& content,
               const std::string& btn1, const std::string& adlable);
  void OnClickYes();
  // The popup stays open: whoever pays for the video closes it.
  void OnClickAd() { crgEvent_onclickAd.Invoke(); }
  void CloseView() override { SetHide(true); }

  // Both are emptied when the popup is hidden.
  EventType<> crgEvent_onclick;
  EventType<> crgEvent_onclickAd;
  std::vector<MixVo> list;

 private:
  void BindView(Binder& bind) override;
  void OnDisable() override;

  static inline CellList<Reward> viewList{"UI/Tip/Reward"};

  Node* layout = nullptr;
  CellList<MixItem> cellList{"UI/Goods/MixItem"};
  Text* msg = nullptr;
  Text* txt = nullptr;
  Text* btnLable1 = nullptr;
  Text* adLable = nullptr;
  Button* yesBtn = nullptr;
  Button* adBtn = nullptr;
  ScrollArea* scroll_ = nullptr;
};
