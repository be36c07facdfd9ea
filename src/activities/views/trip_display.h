// What the windows of the expedition and the training both show.
#pragma once

#include <cstdint>
#include <string>

class Progress;
class Trip;

std::string StartsLeftText(const Trip& trip);
// Takes a second off `left`, and shows what remains of `length` behind the caption's prefix.
void CountDown(Progress& bar, int64_t& left, int length, const std::string& prefix);
void ShowFull(Progress& bar, const std::string& caption);
