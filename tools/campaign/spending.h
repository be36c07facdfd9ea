// What the player buys.
#pragma once

// Puts everything that has come in to use, always on the lowest of several like things.
void Spend();
