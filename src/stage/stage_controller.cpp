/*
 * Sets the stage ladder going when play starts, and opens the windows that belong to it.
 */
#include "stage/stage_controller.h"

#include "core/sound.h"
#include "core/view.h"
#include "pk/duels.h"
#include "stage/stage_ladder.h"

void MonContler::Init() { startOfPlay.Add(this, &MonContler::CrateLoginEvnt); }

void MonContler::CrateLoginEvnt() {
  // The time away is settled before the first fight begins.
  MonMould::Ist().Get_Reward_MM();
  MonMould::Ist().AutoBattle_MM();
  PkMould::Init();
}

void MonContler::OpenVsView() {
  vsList.Open();
  SoundBase::PlaySound(SoundBase::openWindows);
}

void MonContler::OpenPKview() { playerList.Open(); }

void MonContler::OpenMonInfoview() { monInformation.Open(); }
