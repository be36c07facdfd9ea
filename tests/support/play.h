// Ways into play through the real login, and a look at the save that play writes.
#pragma once

#include <string>
#include <string_view>

#include "core/json.h"
#include "support/game.h"

// Waits for the start button and presses it.
void PressStart(Game& game);
// A new game with the figure chosen and the guide skipped.
void StartNewGame(Game& game);

// The text of a save of this version that loads unsealed. `members` are its further top-level
// members, as in R"("Player":{"gold":5},"Set":null)".
std::string SaveWith(std::string_view members);
// Resumes a game from SaveWith(members). What is left out stays as at the start of the process.
void StartFromSave(Game& game, std::string_view members);
// The member "Hero" for SaveWith.
std::string HeroOfLevel(int level);

// The save file as it is now; and as it is after saving at once.
Json WrittenSave();
Json SaveNow();
