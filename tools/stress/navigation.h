// Finding one's way through the screens by their controls alone, as a player does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.h"

bool CanReach(std::string_view handler);
// The handlers that a tap can reach, for a finding's message.
std::string DescribeScreen();

// Closes, answers or sits out whatever covers the main screen. A dead end is a finding.
void ReturnToMainScreen(Driver& game);

// The way from the main screen into a window.
struct Entrance {
  // The handler of the menu's tab.
  std::string page;
  std::string handler;
};

// Every control of the main screen, on all of its pages.
std::vector<Entrance> FindEntrances(Driver& game);
// Presses one control of each kind in the open windows and in whatever those open.
void PressOneOfEachKind(Driver& game);
// Goes in from wherever the game is, and does the same.
void Explore(Driver& game, const Entrance& entrance);
