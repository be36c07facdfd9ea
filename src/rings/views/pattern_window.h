#pragma once

#include <memory>
#include <vector>

#include "core/cell_list.h"
#include "hero/views/hero_window.h"

class RingItem;
class RingVo;

// The card of one type of pattern: what the hero has of it, and what its next step costs.
class HeroRing : public ICellList {
 public:
  void SetData(std::shared_ptr<RingVo> pattern);
  const std::shared_ptr<RingVo>& GetData() const { return vo; }

  // Creates the pattern, or raises its quality.
  void OnClickCreate();
  void OnClickLevel();

  int type = 0;
  RingItem* item = nullptr;
  // Emptied when the card is hidden.
  EventType<HeroRing&> Event_OnClick;

 private:
  void BindView(Binder& bind) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override { Event_OnClick.Clear(); }
  void ForwardClick() { Event_OnClick.Invoke(*this); }
  void RedrawCounts();

  std::shared_ptr<RingVo> vo;
  Text* nameTxt_ = nullptr;
  // Stands in the cell's place until the pattern is created.
  Image* shadow_ = nullptr;
  Image* fragmentPic_ = nullptr;
  Text* countTxt_ = nullptr;
  Button* createBtn_ = nullptr;
  Text* createLabel_ = nullptr;
  Button* levelBtn_ = nullptr;
};

// The hero with the six pattern cards.
class RingView : public HeroWindow {
 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void RedrawCards();
  void RedrawCrystals();

  std::vector<HeroRing*> equips;
  Text* crystalTxt_ = nullptr;
  Node* patternPanel_ = nullptr;
  Text* lockedTxt_ = nullptr;
};
