/*
 * Waits for the event that announces the start of play, then opens the battle view, the top bar
 * and the menu and initialises GameMould. Init has to run before that event is raised, or the main
 * screen is not built.
 */
#include "shell/main_screen.h"

#include "pk/views/opponent_window.h"
#include "save/wallet.h"
#include "shell/login.h"
#include "shell/views/main_menu.h"
#include "shell/views/top_bar.h"

void MainContler::Init() {
  LoginContler::crgEvent_loginGame.Add(this, &MainContler::CrateLoginEvnt);
}

void MainContler::CrateLoginEvnt() {
  OpenBattleView();
  mainTopUI.Open();
  mainWin.Open();
  GameMould::Ist().Init();
}

void MainContler::OpenBattleView() { battleView.Open(); }

void MainContler::OpenEquipView() { equipView.Open(); }

void MainContler::CloseEquipView() { equipView.Close(); }

// Asks the window for its state and keeps no flag, so the toggle stays right after another caller
// has closed it.
void MainContler::TabEquipView() { equipView.IsOpen() ? CloseEquipView() : OpenEquipView(); }

void MainContler::OpenAssignView() { assignView.Open(); }

void MainContler::OpenOtherView(Opponent data) { otherView.Open().SetData(std::move(data)); }

void MainContler::OpenWhiteBgView() { whiteBg.Open(); }

void MainContler::CloseWhiteBgView() { whiteBg.Close(); }
