#pragma once

#include <string>

#include "core/event_log.h"

// Sends one record of the event log.
class LoggerWeb {
 public:
  static void SendData(LOG_TYPE type, int value, const std::string& msg);
};
