/*
 * Keeps a cached window for stars and one for refining, and sets up the slots of a new game.
 */
#pragma once

#include "core/controller.h"

class RefineView;
class StarView;

// Opens the star-up and refine windows.
class ForgeContler : public BaseContrl<ForgeContler> {
 public:
  void NewGameData();
  // Star-up.
  void OpenCrateGwin();
  void OpenRefineView();

 private:
  CachedWindow<StarView> starView{"UI/Main/StarView"};
  CachedWindow<RefineView> refineView{"UI/Main/RefineView"};
};
