/*
 * Fills the text when the window is enabled, from the enemy of that moment; a later enemy needs a
 * new opening.
 */
#include "stage/views/enemy_window.h"

#include "battle/battle.h"
#include "core/attribute_text.h"

REGISTER_BEHAVIOUR(MonInformation);

void MonInformation::OnEnable() {
  const BattleUnit& enemy = BattleMould::Ist().monster;
  txt->SetText(WithoutTrailingLineFeeds(BaseStatLines(enemy) + "\n" + AffixLines(enemy)));
}
