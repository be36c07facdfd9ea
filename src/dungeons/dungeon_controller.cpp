/*
 * Init only subscribes; the dungeons' clocks start when startOfPlay calls LoginHandler. The other
 * methods each open one cached window with its sound.
 */
#include "dungeons/dungeon_controller.h"

#include "core/view.h"
#include "dungeons/dungeons.h"

void BossContler::Init() { startOfPlay.Add(this, &BossContler::LoginHandler); }

void BossContler::LoginHandler() {
  ZWBossMould::Ist().Init();
  PetBossMould::Ist().Init();
  XianHunBossMould::Ist().Init();
}

void BossContler::OpenCrateGwin() { patternWindow_.OpenWithSound(); }

void BossContler::OpenCratePetGwin() { petWindow_.OpenWithSound(); }

void BossContler::OpenCrateXianHunGwin() { beastWindow_.OpenWithSound(); }
