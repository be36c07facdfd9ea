#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ports.h"

class Installation;

struct ReceivedRequest {
  // The field's value; empty when there is none of that name.
  std::string operator[](const std::string& name) const;
  // The names of the fields in the order sent, joined by spaces.
  std::string Names() const;

  std::string method;
  std::string contentType;
  HttpForm fields;
};

// A real HTTP server on this machine that plays the game server. It records every request, and
// answers a path that was given no reply with an empty one.
class LoopbackServer {
 public:
  // Becomes the installation's game server.
  explicit LoopbackServer(Installation& installation);
  ~LoopbackServer();

  // These hold for every later request to the path.
  void Reply(const std::string& path, std::string body, int status = 200);
  // Keeps the reply back until the path is given another.
  void Stall(const std::string& path);

  // The requests to the path so far, oldest first.
  std::vector<ReceivedRequest> Requests(const std::string& path) const;
  size_t Count(const std::string& path) const { return Requests(path).size(); }
  // Fails the test when there was none.
  ReceivedRequest Last(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};
