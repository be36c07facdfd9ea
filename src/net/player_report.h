#pragma once

#include <cstdint>
#include <string>

// Reports a summary of the player. The reply carries the server's verdicts.
class PlayerDataWeb {
 public:
  static void SendData();
  static void RecvData(const std::string& txt);

  // Unix seconds of the last reply.
  static inline int64_t last_time = 0;
};
