#include "core/views/power_notice.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "core/views/clear_spot.h"
#include "core/views/digit_row.h"
#include "engine/engine.h"
#include "engine/numbers.h"

REGISTER_BEHAVIOUR(PowerChange);

namespace {

// Where the notice stands when nothing is in its way, in its layer's units.
constexpr Vec2 kHome{0, 110};
// From what it passes, in canvas units.
constexpr float kGap = 10;
// Down to the smallest at which its heading is still 20 units high.
constexpr std::array kScales{1.0F, 0.86F, 0.72F};

}  // namespace

void PowerChange::BindView(Binder& bind) {
  bind("numPic", numPic);
  bind("addNum", addNum);
  bind("addObj", addObj);
  bind("count", count);
}

void PowerChange::Start() {
  MessageModel::Event_PowerChange.Add(this, &PowerChange::Change);
  SetActive(false);
}

void PowerChange::Change(PowerChangeVo vo) {
  if (vo.oldPower >= vo.newPower) return;
  CancelDelayedCalls();
  SetActive(true);
  curPower = SafeSub(vo.oldPower, speed);
  targetPower = vo.newPower;
  speed = SafeSub(targetPower, curPower);
  numPic->SetNumber(curPower, NumberType::Power);
  addNum->SetNumber(speed, NumberType::Green);
  addObj->SetActive(false);
  // The window that raised the power may still be opening: the place is found on the next frame.
  placed_ = false;
  gameObject().SetAlpha(0);
}

void PowerChange::Update() {
  // A window that opens or closes under it, or the guide's next bubble, may want its place.
  if (!placed_ || (clear_ && InTheWay())) Place();
  if (curPower >= targetPower) return;
  const int step = Saturate<int>(Engine::FrameTime() * static_cast<float>(speed)) + 1;
  curPower = std::min(SafeAdd(curPower, step), targetPower);
  numPic->SetNumber(curPower, NumberType::Power);
  if (curPower < targetPower) return;

  speed = 0;
  CallAfter(1.5F, [this] { SetActive(false); });
  Node& digits = numPic->gameObject();
  addObj->SetPosition({digits.Position().x + digits.Size().x, 24});
  addObj->SetActive(true);
}

void PowerChange::Place() {
  placed_ = true;
  Node& notice = gameObject();
  Node& layer = *notice.Parent();

  // Room for the new power with the rise beside it, as the count ends. The rise is drawn smaller
  // about its centre, so its right edge lies short of its box's.
  const bool risen = addObj->IsActiveSelf();
  numPic->SetNumber(targetPower, NumberType::Power);
  addObj->SetActive(true);
  const Vec2 number = numPic->gameObject().Size();
  const float rise = addObj->Size().x * (1 + addNum->gameObject().Scale().x) / 2;
  count->SetSize({number.x + rise, number.y});
  addObj->SetActive(risen);
  numPic->SetNumber(curPower, NumberType::Power);

  const Transform canvas = layer.CanvasTransform();
  const Rect screen = layer.CanvasRect();
  const Vec2 home = canvas.offset + kHome * canvas.scale;
  const ScreenContent shown(notice);
  std::vector<Rect> panelsToo = shown.rects;
  panelsToo.insert(panelsToo.end(), shown.panels.begin(), shown.panels.end());
  const auto settle = [&](Flow flow, float scale, Vec2 centre) {
    notice.box.flow = flow;
    notice.InvalidateLayout();
    notice.SetScale({scale, scale});
    notice.SetPosition((centre - canvas.offset) * Vec2{1 / canvas.scale.x, 1 / canvas.scale.y});
    notice.SetAlpha(1);
  };
  // Beside the panels if it can, else on one where it hides nothing; in a row where there is
  // room, else in two lines; and smaller only where nothing else fits.
  for (const float scale : kScales) {
    for (const std::vector<Rect>* taken : {&std::as_const(panelsToo), &shown.rects}) {
      for (const Flow flow : {Flow::kRow, Flow::kColumn}) {
        notice.box.flow = flow;
        notice.InvalidateLayout();
        const Vec2 size = notice.Size() * canvas.scale * scale;
        if (const auto spot = ClearSpot(*taken, screen, size, home, kGap)) {
          clear_ = true;
          return settle(flow, scale, *spot);
        }
      }
    }
  }
  // Nowhere is free, and looking again on every frame would find the same.
  clear_ = false;
  settle(Flow::kRow, 1, home);
}

bool PowerChange::InTheWay() const {
  const Rect plate = gameObject().CanvasRect();
  const ScreenContent shown(gameObject());
  return std::ranges::any_of(shown.rects,
                             [&](const Rect& rect) { return !plate.Intersect(rect).IsEmpty(); });
}
