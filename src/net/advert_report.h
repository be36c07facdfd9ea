#pragma once

#include <string>

// Tells the server about a video that was shown.
class AdvertWeb {
 public:
  static void SendData(int playState, int type, int click, const std::string& cpm);
  static void RecvData(const std::string& txt);
};
