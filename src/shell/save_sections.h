#pragma once

// Tells the save file which sections it holds, and whom to ask what while it reads one.
void WireSaveFile();
