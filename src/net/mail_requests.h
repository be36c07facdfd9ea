#pragma once

#include <string>

// Fetches the one mail that waits for the player, and asks the server to accept its claim.
class MailWeb {
 public:
  static void SendData();
  static void RecvData(const std::string& txt);
  static void RecvMail(int id);
  static void RecvMailData(const std::string& txt);
};
