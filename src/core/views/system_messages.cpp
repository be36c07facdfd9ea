/*
 * Shows each system message as its own item, which destroys itself five seconds after it starts.
 */
#include "core/views/system_messages.h"

#include "core/messages.h"
#include "core/resources.h"

REGISTER_BEHAVIOUR(SystemMessage);
REGISTER_BEHAVIOUR(SystemMsgItem);

void SystemMessage::Start() {
  MessageModel::Event_SystemMessage.Add(this, &SystemMessage::AddMessage);
}

void SystemMessage::AddMessage(const std::string& msg) {
  // msg is used at once, so Load must return an item that is already bound.
  ResourceManager::Load<SystemMsgItem>(ResourceType::Root, "Msg/SystemMessageItem", gameObject())
      .msg->SetText(msg);
  gameObject().BringToFront();
}

void SystemMsgItem::Start() {
  CallAfter(5, [this] { gameObject().Destroy(); });
}
