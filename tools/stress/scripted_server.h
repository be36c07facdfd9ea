#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ports.h"

// Answers some paths in the game server's place, for as long as it lives, and leaves the others to
// the stand-in. Make it after the Driver.
class ScriptedServer : public Http {
 public:
  ScriptedServer() : standIn_(Ports::http) { Ports::http = this; }
  ~ScriptedServer() override { Ports::http = standIn_; }
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  void Send(HttpRequest request, Handler done) override;
  void Poll() override;

  // By path.
  std::map<std::string, std::string> replies;

 private:
  Http* standIn_;
  std::vector<std::function<void()>> answers_;
};

// A mail with every kind of reward, which also serves as the answer to its claim.
std::string SampleMail();
// Three opponents, all with this snapshot.
std::string OpponentList(const std::string& snapshot);
