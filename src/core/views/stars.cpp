/*
 * Shows a star count as a row of lit nodes or as one icon with up to two digits.
 */
#include "core/views/stars.h"

#include <algorithm>

REGISTER_BEHAVIOUR(StarLevel);
REGISTER_BEHAVIOUR(StarShow);
REGISTER_BEHAVIOUR(StarNum);

void StarLevel::SetData(int num) {
  int index = 0;
  for (Node* star : starList) star->SetActive(index++ < num);
}

void StarNum::BindView(Binder& bind) {
  bind("starNum", starNum);
  bind("starNum1", starNum1);
  bind("starIcon", starIcon);
}

void StarNum::SetData(int num) {
  SetActive(num > 0);
  if (num <= 0) return;
  // Only the tens are capped: 123 shows as 93. The icon changes at 10 and again at 20.
  const int tens = std::min(num / 10, 9);
  starIcon->SetSprite("Tips/XX/" + std::to_string(std::min(tens, 2)));
  starNum1->SetActive(tens > 0);
  starNum1->SetSprite("Tips/Num/" + std::to_string(tens));
  starNum->SetSprite("Tips/Num/" + std::to_string(num % 10));
}
