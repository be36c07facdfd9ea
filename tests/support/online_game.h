#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/digest.h"
#include "support/loopback_server.h"
#include "support/play.h"

// A fixture whose game talks to a loopback server. Give the server its replies, then Start or Play.
class OnlineGame : public testing::Test {
 protected:
  OnlineGame() {
    installation.settings["app_id"] = "77";
    installation.settings["request_salt"] = "0123456789abcdef";
  }

  // As far as the login screen's start button.
  void Start() {
    game.emplace(installation);
    game->Wait(2);
  }

  // Resumes a game with the local key LOCALKEY and these further members of the save.
  void Play(std::string_view members = R"("name":"")") {
    Start();
    StartFromSave(*game, R"("lkey":"LOCALKEY",)" + std::string(members));
    Settle();
  }

  // Lets the requests that are under way finish, and those that their replies start.
  void Settle() { game->Wait(0.2); }

  static std::string Signed(const std::string& texts) { return Md5(texts + "0123456789abcdef"); }

  Installation installation;
  LoopbackServer server{installation};
  std::optional<Game> game;
};
