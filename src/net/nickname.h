#pragma once

#include <string>

#include "core/event.h"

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
