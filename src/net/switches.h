#pragma once

#include <string>

// Fetches the switches of Server, and learns whether there is a newer version.
class ConfigWeb {
 public:
  static void SendData();
  static void RecvData(const std::string& txt);
};
