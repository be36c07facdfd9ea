// Shared by the tests of the gifts.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "engine/inspection.h"
#include "save/wallet.h"
#include "support/play.h"

// 2026-12-26 00:00 in UTC+8, the day on which the driver's clock starts.
inline constexpr int64_t kFirstMidnight = 1798214400;
inline constexpr int64_t kSecondsPerHour = 3600;
inline constexpr int64_t kSecondsPerDay = 86400;

inline int Gems() { return GameMould::Ist().gem.Num(); }

// Dismisses the income window that greets a player who was away, and lets the clocks tick once.
inline void Settle(Game& game) {
  game.Wait(1.1);
  game.TryPress("OffView::CloseView");
}

// Resumes a game with a hero of that level. `sections` are further members of the save.
inline void StartAtLevel(Game& game, int level, std::string_view sections = "") {
  StartFromSave(game, fmt::format(R"("Hero":{{"data":{{"lv":{0}}}}}{1}{2})", level,
                                  sections.empty() ? "" : ",", sections));
  Settle(game);
}

// The nth control with that handler that a tap would reach.
inline ShownControl ControlOf(std::string_view handler, int nth = 0) {
  for (const ShownControl& control : ReachableControls()) {
    if (control.handler == handler && nth-- == 0) return control;
  }
  ADD_FAILURE() << "No control " << handler << " can be reached.";
  return {};
}
