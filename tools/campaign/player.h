#pragma once

#include "campaign/fights.h"

class Driver;

// A steady player who watches no video and knows no gift code. It does what the windows' buttons
// do, and only once the hero has the level at which they appear.
class Player {
 public:
  // Starts a new game.
  explicit Player(Driver& game);

  void Visit(int seconds);

  int TasksHandedIn() const { return tasksHandedIn_; }
  int Defeats() const { return fights_.Defeats(); }

 private:
  Driver& game_;
  Fights fights_;
  int tasksHandedIn_ = 0;
};
