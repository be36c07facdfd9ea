// A ban comes with the reply to the player data. It ends the running game, the next start refuses
// the save, and the server may then lift it.
#pragma once

#include <string>

#include "core/controller.h"

class CheatContrl : public BaseContrl<CheatContrl> {
 public:
  void Init() { startOfPlay.Add(this, &CheatContrl::CrateLoginEvnt); }
  void CrateLoginEvnt();
  void CheckState();
};

class UnBanWeb {
 public:
  static void SendData();
  static void RecvData(const std::string& txt);
};
