/*
 * Answers requests for the paths in `replies` and passes all others on. An answer is queued in
 * Send and handed over in the next Poll, never within Send itself.
 */
#include "stress/scripted_server.h"

#include <fmt/core.h>

#include <utility>

void ScriptedServer::Send(HttpRequest request, Handler done) {
  const auto found = replies.find(request.path);
  if (found == replies.end()) return standIn_->Send(std::move(request), std::move(done));
  answers_.emplace_back([done, body = found->second] { done({{}, body}); });
}

void ScriptedServer::Poll() {
  standIn_->Poll();
  // The queue is emptied before the handlers run, so a request sent by one of them waits for the
  // next Poll and does not disturb this loop.
  for (const auto& answer : std::exchange(answers_, {})) answer();
}

std::string SampleMail() {
  return R"({"res":1,"key":"k","id":7,"lskey":"","title":"补偿","content":"感谢游玩",)"
         R"("goods":[11,20,0,5,900,0,31,50,0],"pets":[3,210,0],"gold":5000,"gem":300,"exp":100,)"
         R"("cred":40,"time":1798250000,"stat":0})";
}

std::string OpponentList(const std::string& snapshot) {
  return fmt::format(R"({{"res":1,"d0":{0},"d1":{0},"d2":{0}}})", snapshot);
}
