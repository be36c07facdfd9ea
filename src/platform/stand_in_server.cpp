#include "platform/stand_in_server.h"

#include <array>

#include "engine/numbers.h"

namespace {

// Whatever else is asked gets an empty reply: no announcement, no mail, no other player.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kReplies = {{
    // Gift codes are open from the first level.
    {"/server.php", R"({"gf":1})"},
    // The fights are open, and every opponent is the player's mirror.
    {"/player_data.php", R"({"ko":1})"},
    {"/pkdata.php", R"({"res":1,"d0":null,"d1":null,"d2":null})"},
    {"/reg.php", R"({"res":1})"},
    {"/load_data.php", R"({"res":0,"msg":"数据不存在"})"},
}};

}  // namespace

HttpReply AnswerAsStandIn(const HttpRequest& request) {
  if (request.path == "/timestamp.php") {
    return {{}, std::to_string(Saturate<int64_t>(Ports::clock->UnixSeconds()))};
  }
  for (const auto& [path, body] : kReplies) {
    if (request.path == path) return {{}, std::string(body)};
  }
  return {};
}
