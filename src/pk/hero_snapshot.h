// What a hero snapshot holds. SaveDataModel seals it and checks it.
#pragma once

#include "core/json.h"
#include "pk/opponent.h"

// Adds the player's own hero, with everything that it has in use.
void WriteOwnHero(Json& snapshot);
// Throws JsonError for a member of the wrong shape.
Opponent ReadOpponent(const Json& snapshot);
