/*
 * Declares the controller that links the tasks to the game's start and their window.
 */
#pragma once

#include "core/controller.h"

class TaskView;

class TaskContler : public BaseContrl<TaskContler> {
 public:
  void Init();
  void LoginHandler();
  void NewGameData();
  void OpenCrateGwin();

 private:
  CachedWindow<TaskView> view{"UI/Task/TaskView"};
};
