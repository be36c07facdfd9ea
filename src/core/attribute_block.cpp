/*
 * Sums, clears and derives attribute blocks; an attribute left out of kAttributeFields would be
 * neither summed nor cleared.
 */
#include "core/attribute_block.h"

#include "engine/numbers.h"

void BasePro::AddValue(const BasePro* b) {
  if (!b) return;
  for (const AttributeField& field : kAttributeFields) {
    this->*field.member = SafeAdd(this->*field.member, b->*field.member);
  }
}

void BasePro::ResetValue() {
  for (const AttributeField& field : kAttributeFields) this->*field.member = 0;
}

void BasePro::SetBaseStats(float strength, float rate) {
  // Strength 10 at rate 1 gives 25, 5, 1 and 1, as 1.5 is floored.
  mhp = FloorToInt(rate * (strength * 2.5F));
  atk = FloorToInt(rate * (strength * 0.5F));
  def = FloorToInt(rate * (strength * 0.15F));
  spe = FloorToInt(rate * (strength * 0.1F));
}
