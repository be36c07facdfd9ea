/*
 * Loads a glow when it is first needed, then switches it on and off.
 */
#include "items/views/quality_glow.h"

#include <string>

#include "core/resources.h"

void QualityGlow::Show(Node& holder, int color) {
  if (color < static_cast<int>(lowest_) || color > static_cast<int>(COLOR_TYPE::pink))
    return Hide();
  // Only a different colour costs a reload; hiding keeps the effect ready for the same colour.
  if (effect_ && color != color_) {
    Hide();
    effect_->Destroy();
    effect_ = nullptr;
  }
  if (!effect_) {
    effect_ = ResourceManager::Load(ResourceType::Root, prefix_ + std::to_string(color), holder);
    color_ = color;
  }
  if (effect_) effect_->SetActive(true);
}

void QualityGlow::Hide() {
  if (effect_) effect_->SetActive(false);
}
