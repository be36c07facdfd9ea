#pragma once

#include <string>
#include <string_view>

#include "core/event.h"

// A name from a save or a snapshot, on one line and no longer than a player can make it.
std::string ShownNickname(std::string_view nickname);

// Asks the server for a nickname. The first is free; a change costs gems and starts a lock.
class RegWeb {
 public:
  static void SendData(const std::string& name);
  static void RecvData(const std::string& txt, const std::string& name);

  // After every reply that was read, whether it accepted the name or not.
  static inline EventType<> Event_Reg_OK;
  // After a request that ended without such a reply.
  static inline EventType<> Event_Reg_Failed;
};
