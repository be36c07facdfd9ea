#pragma once

#include <string>

// Hero snapshots: the player's own goes up, those of other players come down.
class HeroWeb {
 public:
  static void SendData();
  static void LoadData(const std::string& nickname);
  static void RecvData(const std::string& txt);
  static void PkDataList();
  static void RecvPkData(const std::string& txt);
};
