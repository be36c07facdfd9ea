/*
 * Declares the window of training maps and its cells. The window creates its cells through
 * `cellList`; a cell keeps a pointer to its config row and, for the running map, a local
 * countdown.
 */
#pragma once

#include <cstdint>

#include "config/rows.h"
#include "core/cell_list.h"

class Progress;

// One training map.
class Travel2Item : public ICellList {
 public:
  void SetData(const Base_travel2& row);
  void SetHide(bool hide) override;

  void OnClickStart();
  static void OnClickReward();

 private:
  void BindView(Binder& bind) override;
  void OnDisable() override;
  void ShowRunning();
  void OnTimer();

  Text* nameTxt = nullptr;
  Text* timeTxt = nullptr;
  Text* costTxt = nullptr;
  Text* pillTxt = nullptr;
  Image* scenery = nullptr;
  // The lock of a map that the hero's level does not open yet.
  Node* open = nullptr;
  Node* levelMask = nullptr;
  Node* flag = nullptr;
  Progress* timeBar = nullptr;
  Button* startBtn = nullptr;
  Button* rewardBtn = nullptr;
  // Not a copy: the row passed to SetData must outlive its use here. Null before SetData and once
  // the cell is hidden.
  const Base_travel2* vo = nullptr;
  // The countdown, in seconds.
  int64_t times = 0;
};

class Travel2View : public View {
 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void OnPause(bool paused) override;
  void Redraw();

  Text* timeTxt = nullptr;
  Node* layout = nullptr;
  CellList<Travel2Item> cellList{"UI/Travel2/Travel2Item"};
};
