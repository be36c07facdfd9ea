// What the player collects.
#pragma once

// Returns how many there were.
int HandInTasks();
// The daily gifts, the crates and the spirit field's harvest.
void ClaimGifts();
// Claims the expedition and the training, and starts the next ones.
void KeepTripsGoing();
