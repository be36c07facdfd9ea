#pragma once

// Puts a stand-in behind every SDK port that has nothing behind it yet: a placeholder for the
// videos, an adult who may play, and analytics that send nothing.
void UseStandInSdks();
