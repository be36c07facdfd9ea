/*
 * Declares one controller for each kind of trip; Init hooks the model's start to startOfPlay, and
 * OpenGview opens the cached window.
 */
#pragma once

#include "core/controller.h"

// Declared here without their headers, which the source file includes.
class TravelView;
class Travel2View;

// The expedition's.
class TravelContler : public Singleton<TravelContler> {
 public:
  static void Init() { startOfPlay.Add(&ToLoginGame); }
  static void ToLoginGame();
  void OpenGview();

 private:
  CachedWindow<TravelView> window_{"UI/Travel/TravelView"};
};

// The training's.
class Travel2Contler : public Singleton<Travel2Contler> {
 public:
  static void Init() { startOfPlay.Add(&ToLoginGame); }
  static void ToLoginGame();
  void OpenGview();

 private:
  CachedWindow<Travel2View> window_{"UI/Travel2/Travel2View"};
};
