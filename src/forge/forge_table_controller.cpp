#include "forge/forge_table_controller.h"

#include "core/sound.h"
#include "forge/forge_table.h"
#include "forge/views/table_windows.h"

void CrateContler::Init() { startOfPlay.Add(this, &CrateContler::CrateLoginEvnt); }

void CrateContler::CrateLoginEvnt() { CrateMould::Ist().Init(); }

void CrateContler::OpenQuView() {
  crateStarView.Open();
  SoundBase::PlaySound(SoundBase::openWindows);
}

void CrateContler::OpenUpView() {
  crateUpView.Open();
  SoundBase::PlaySound(SoundBase::openWindows);
}
