/*
 * Declares the cell that shows one task and the window that lists the open ones. The window owns
 * its cells through `cellList` and disposes of them when it is destroyed.
 */
#pragma once

#include <memory>

#include "core/cell_list.h"

class Progress;
class TaskVo;

// One task in the task window.
class TaskItem : public ICellList {
 public:
  void SetData(std::shared_ptr<TaskVo> task);
  void SetHide(bool hide) override;
  void OnClick();

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void OnTaskChanged(const std::shared_ptr<TaskVo>& task);
  void Redraw();

  Image* icon = nullptr;
  Text* txt = nullptr;
  Text* rewardTxt = nullptr;
  Button* btn = nullptr;
  Text* btnTxt = nullptr;
  Node* content = nullptr;
  Progress* expPro = nullptr;
  // Held by shared ownership, so the task stays alive while this cell refers to it.
  std::shared_ptr<TaskVo> vo;
};

// The open tasks.
class TaskView : public View {
 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void OnDestroy() override { cellList.Dispose(); }
  void Redraw();

  Node* layout = nullptr;
  Node* emptyNote = nullptr;
  CellList<TaskItem> cellList{"UI/Task/TaskItem"};
};
