// How the player makes equipment and chooses what to wear.
#pragma once

// Wears the item in the comparison panel if it raises the hero's power, and sells the loser.
void SettleOffer();
// One press of the make button, unless the forge is running by itself.
void WorkTheForge();
