#pragma once

#include <string>

// The announcement shown at the start, which also brings the list of blocked keys.
class NoticeWeb {
 public:
  static void SendData();
  static void RecvData(const std::string& txt);

  static inline std::string Notice;
};
