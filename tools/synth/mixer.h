#pragma once

#include "samples.h"
#include "score.h"

namespace synth {

// Plays the whole score. What rings past the end of a loop is heard at its start; any other clip
// fades out.
Samples Mix(const Score& score);

}  // namespace synth
