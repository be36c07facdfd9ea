#pragma once

#include <memory>

#include "core/cell_list.h"

struct PetBagVo;

// A pet's head in the frame of its aptitude.
class PetItem : public ICellList {
 public:
  void SetData(std::shared_ptr<PetBagVo> pet);
  std::shared_ptr<PetBagVo> GetData() const { return vo; }
  void SetSelected(bool selected) { selection->SetActive(selected); }
  void SetHide(bool hide) override;
  void OnClick();

  EventType<PetItem&> Event_OnClick;

 private:
  void BindView(Binder& bind) override;

  Text* nameTxt = nullptr;
  Image* icon = nullptr;
  Image* colorBg = nullptr;
  // Marks the fighting pet.
  Node* flag = nullptr;
  Node* selection = nullptr;
  std::shared_ptr<PetBagVo> vo;
};
