#pragma once

#include <string>
#include <vector>

// A mail as the server sends it.
struct MailData {
  // 1 when a claim was accepted.
  int res = 0;
  std::string key;
  int id = 0;
  std::string lskey;
  std::string title;
  std::string content;
  // In threes: goods id, count, and a number that means nothing to us.
  std::vector<int> goods;
  // In threes: figure, aptitude, and a number that means nothing to us.
  std::vector<int> pets;
  int gold = 0;
  int gem = 0;
  int exp = 0;
  int cred = 0;
  // Unix seconds.
  int time = 0;
  int stat = 0;
};
