#pragma once

#include <string>

// Uploads the save file. Server::Load_data brings it back.
class SaveDataWeb {
 public:
  // `tran` is 1 for a move to another device, else 0.
  static void SendData(int tran);
  static void RecvData(const std::string& txt);
};
