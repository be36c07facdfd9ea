/*
 * Draws a number as a row of sprites. The style gives a digit folder and prefix pictures; prefixes
 * fill the first places, digits follow, and images left from a longer number are hidden. Images
 * are made when first needed and reused afterwards.
 */
#include "core/views/digit_row.h"

#include <memory>

REGISTER_BEHAVIOUR(NumContainer);

namespace {

struct NumberStyle {
  const char* digits = "";
  std::vector<const char*> prefixes;
};

NumberStyle StyleOf(NumberType type) {
  constexpr const char* kDamage = "Num/Altas_1";
  switch (type) {
    case NumberType::Power: return {"Num/Altas_p", {}};
    case NumberType::Hurt: return {kDamage, {"DesPic"}};
    case NumberType::MagicHurt: return {kDamage, {"MagicDes"}};
    case NumberType::Crit: return {kDamage, {"Crit", "DesPic"}};
    case NumberType::MagicCrit: return {kDamage, {"MagicCrit"}};
    case NumberType::AddHp:
    case NumberType::Green: return {"Num/Altas_2", {"hx", "AddPic"}};
    case NumberType::Miss: return {kDamage, {"Miss"}};
    case NumberType::Drug: return {kDamage, {"Drug"}};
    case NumberType::PetAttack: return {kDamage, {"Pet", "DesPic"}};
    case NumberType::Inv: return {kDamage, {"Inv"}};
    case NumberType::ReAtk: return {kDamage, {"reAtk", "DesPic"}};
    case NumberType::ComAtk: return {kDamage, {"comAtk", "DesPic"}};
    case NumberType::Fs: return {kDamage, {"fs", "DesPic"}};
  }
  // A type without a case gets no folder and no prefixes, so the whole row ends up hidden.
  return {};
}

}  // namespace

std::string NumContainer::GetPath(NumberType type) {
  const NumberStyle style = StyleOf(type);
  // Counts the prefixes as they are shown; the digits start at this index.
  extLen = 0;
  for (const char* prefix : style.prefixes) ShowPicture(extLen++, std::string("Num/Ext/") + prefix);
  return style.digits;
}

void NumContainer::SetNumber(int64_t num, NumberType numberType) {
  const std::string atlas = GetPath(numberType);
  size_t place = extLen;
  if (num > 0 && !atlas.empty()) {
    // For a Crit of 57, places 0 and 1 hold the prefixes and 2 and 3 the digits.
    for (const char digit : std::to_string(num)) ShowPicture(place++, atlas + "/" + digit);
  }
  for (; place < picList.size(); ++place) picList[place]->SetActive(false);
}

void NumContainer::ShowPicture(size_t index, const std::string& sprite) {
  // The row grows by one image at a time, so places must be filled in order without gaps.
  if (index == picList.size()) {
    auto image = std::make_unique<Image>();
    picList.push_back(image.get());
    // The node takes ownership; the list keeps a plain pointer to it.
    gameObject().Adopt(std::move(image)).RefreshActivity();
  }
  picList[index]->SetSprite(sprite);
  picList[index]->SetActive(true);
}
