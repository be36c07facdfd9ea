#include "platform/stand_in_server.h"

#include "engine/numbers.h"

HttpReply AnswerAsStandIn(const HttpRequest& request) {
  if (request.path == "/timestamp.php") {
    return {{}, std::to_string(Saturate<int64_t>(Ports::clock->UnixSeconds()))};
  }
  return {};
}
