// The stress runs. Each prints what it measured, and ends the process at its first finding.
#pragma once

#include <cstdint>

// Random play with restarts, from a new game and from the sample saves.
void RunMonkey(int actions, uint64_t seed);
// Kills the game while it saves, and lets writes fail half-way.
void RunKills(int kills, uint64_t seed);
// Simulated hours of battle and continuous making, in which nothing may pile up.
void RunSoak(int hours, uint64_t seed);
