/*
 * Draws the cell of a beast soul: the shared charm cell comes first, then the star count as one or
 * two digit pictures on top. A click leads to the soul's tip, with this cell's menuType.
 */
#include "beasts/views/soul_cell.h"

#include "beasts/views/soul_tip.h"

REGISTER_BEHAVIOUR(XianHunItem);

namespace {

// The pictures of the tens go up to 19.
constexpr int kMostStarsDrawn = 199;

}  // namespace

void XianHunItem::BindView(Binder& bind) {
  CharmCell::BindView(bind);
  bind("starContainer", starContainer);
  bind("starNum", starNum);
  bind("starNum1", starNum1);
  bind.Option("showStar", showStar);
}

void XianHunItem::OpenTip() { XianHunTip::Show(vo, menuType); }

void XianHunItem::UpdateView() {
  CharmCell::UpdateView();
  // A count of 25 draws 5 and 2, 7 draws only the units, and 250 is held at 199, drawn as 9 and
  // 19.
  const int stars = vo && showStar ? std::min(vo->Star(), kMostStarsDrawn) : 0;
  starContainer->SetActive(stars > 0);
  if (stars == 0) return;
  starNum->SetSprite("Tips/Num/" + std::to_string(stars % 10));
  starNum1->SetSprite("Tips/Num/" + std::to_string(stars / 10));
  starNum1->SetActive(stars >= 10);
}
