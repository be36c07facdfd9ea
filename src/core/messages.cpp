/*
 * Shows short feedback in two ways: toasts wait in a queue that Update drains, while bubbles
 * appear at once and replace the earlier one of their kind.
 */
#include "core/messages.h"

#include "core/resources.h"
#include "core/views/bubbles.h"
#include "core/views/toast.h"

void MessageModel::Show(std::string msg) {
  if (msgList.size() < MAX_LEN) msgList.push_back(std::move(msg));
}

void MessageModel::Update(float deltaTime) {
  time -= deltaTime;
  // The timer keeps falling while the queue is empty, so a toast after a quiet spell starts at the
  // next Update. From 0.5 seconds, steps of 0.2 leave 0.3, 0.1 and -0.1, and the third plays one
  // toast.
  if (time > 0 || msgList.empty()) return;
  PlayMessage(msgList.front());
  msgList.pop_front();
  time = PLAY_TIME;
}

void MessageModel::PlayMessage(const std::string& msg) {
  ResourceManager::Load<Message>(ResourceType::Root, "Msg/Message", Layers::Get(Layer::kMsg))
      .SetText(msg);
}

void MessageModel::PowerChange(int oldPower, int newPower) {
  Event_PowerChange.Invoke({oldPower, newPower});
}

void MessageModel::HelpTips(const std::string& msg, Node& target, int w, int h, HelpTipDir dir) {
  HelpTipsHide();
  // Hiding only deactivates the bubble; its object remains until this call destroys it, before a
  // new one is loaded.
  if (helpTips) helpTips->gameObject().Destroy();
  helpTips = &ResourceManager::Load<::HelpTips>(ResourceType::Root, "Msg/HelpTips", target);
  helpTips->Show(msg, target, w, h, dir);
}

void MessageModel::HelpTipsHide() {
  if (helpTips) helpTips->SetActive(false);
}

void MessageModel::ShowMiniTips(const std::string& msg, Node& target, MiniTipDir dir) {
  ShowMiniTips(msg, target, 0, 0, 0, 0, dir);
}

void MessageModel::ShowMiniTips(const std::string& msg, Node& target, float _w, float _h, float _x,
                                float _y, MiniTipDir dir) {
  if (miniTips) miniTips->gameObject().Destroy();
  miniTips = &ResourceManager::Load<MiniTips>(ResourceType::Root, "Msg/MiniTips", target);
  miniTips->gameObject().SetPosition({_x, _y});
  miniTips->Show(msg, target, _w, _h, dir);
}
