/*
 * Shows help texts in a bubble with two ready-made frames, one for each side of the tail. Both
 * kinds of tip work out a size and a direction and leave the layout to the shared method, then
 * differ in how they end: one hides for reuse, the other destroys its node.
 */
#include "core/views/bubbles.h"

REGISTER_BEHAVIOUR(HelpTips);
REGISTER_BEHAVIOUR(MiniTips);

void Bubble::BindView(Binder& bind) {
  bind("msgL", msgL);
  bind("gridL", gridL);
  bind("msgR", msgR);
  bind("gridR", gridR);
}

void Bubble::ShowBubble(const std::string& text, Vec2 size, bool tailOnLeft, bool below) {
  // From the target's centre to the frame's corner beside the tail.
  constexpr Vec2 kCorner{-30, 22};
  const Vec2 mirror{1, below ? -1.0F : 1.0F};
  Node* frame = tailOnLeft ? gridL : gridR;
  Text* label = tailOnLeft ? msgL : msgR;

  gridL->SetActive(tailOnLeft);
  gridR->SetActive(!tailOnLeft);
  frame->SetSize(size);
  frame->SetScale(mirror);
  // For a size of 200 by 140 the centre is at (70, 92); a tail on the right negates x, and a
  // bubble below negates y.
  frame->SetPosition((kCorner + size * 0.5F) * Vec2{tailOnLeft ? 1.0F : -1.0F, mirror.y});
  label->SetScale(mirror);
  label->SetText(text);
  SetActive(true);
}

void HelpTips::Show(const std::string& str, Node& /*target*/, int w, int h, HelpTipDir dir) {
  using enum HelpTipDir;
  const Vec2 size{static_cast<float>(w * 20 + 40), static_cast<float>(h * 22 + 68)};
  ShowBubble(str, size, dir == UL || dir == DL, dir == DL || dir == DR);
  // Without this, the timer of an earlier text would hide the new one too soon.
  CancelDelayedCalls();
  CallAfter(kSecondsShown, [this] { SetActive(false); });
}

void MiniTips::Show(const std::string& str, Node& target, float _w, float _h, MiniTipDir dir) {
  using enum MiniTipDir;
  if (dir == Auto) dir = target.CanvasRect().Centre().x > 500 ? UR : UL;
  const Vec2 size = _w > 0 ? Vec2{_w, _h} : Vec2{defautW, defautH};
  ShowBubble(str, size, dir == UL || dir == DL, dir == DL || dir == DR);
  CallAfter(kSecondsShown, [this] { gameObject().Destroy(); });
}
