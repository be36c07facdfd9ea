#include "net/server.h"
#include "save/save_file.h"
#include "stress/fuzz/target.h"
#include "stress/json_mutation.h"
#include "stress/navigation.h"
#include "stress/scripted_server.h"

namespace {

struct Exchange {
  std::string path;
  std::function<void()> ask;
  std::string soundReply;
  // The button of the main screen under which the reply shows.
  Entrance shownUnder = {};
};

std::vector<Exchange> Exchanges() {
  const std::string snapshot = SaveDataModel::Ist().SaveHero();
  const auto restore = [] { Server::Load_data("key"); };
  const Entrance mail = {"MainWin::OpenSubView(1)", "MainWin::OnClickMail"};
  return {
      {"/notice.php", Server::Notice, R"({"tran":1,"msg":"<color=#f00>公告</color>","bs":"A,B"})"},
      {"/server.php", Server::Config,
       R"({"fver":1,"version":2,"sver":3,"gm":0,"vd":1,"pd":1,"sd":1,"qk":"k","black":0,"gf":1,)"
       R"("qo":5,"ad":[1,2]})"},
      {"/player_data.php", Server::Player_data, R"({"ko":1,"ban":0,"edi":0,"eds":0})"},
      {"/reg.php", [] { Server::Reg("青衫客"); }, R"({"res":1,"msg":"好"})"},
      {"/player_unban.php", Server::Unban, R"({"unban":"LATEGAME"})"},
      {"/player_up.php", Server::TranUpData, R"({"res":1})"},
      {"/mail/mail.php", Server::FlashMail, SampleMail(), mail},
      {"/mail/mail_recv.php", Server::FlashMail, SampleMail(), mail},
      {"/load_data.php", restore, R"({"res":1,"msg":"好","vs":"backup"})"},
      {"/backup", restore, SampleSave("mid_game")},
      {"/hero_load.php", [] { Server::LoadHero("青衫客"); }, snapshot},
      {"/pkdata.php",
       Server::Pkdata,
       OpponentList(snapshot),
       {"MainWin::OpenSubView(4)", "MainWin::OnClickPk"}},
  };
}

// An input's first byte chooses the request, and the rest is the reply to it.
class ReplyTarget : public Target {
 public:
  ReplyTarget() {
    StartLateGame();
    exchanges_ = Exchanges();
  }

  std::vector<std::string> Seeds() const override {
    std::vector<std::string> seeds;
    for (const Exchange& exchange : exchanges_) {
      seeds.push_back(static_cast<char>(seeds.size()) + exchange.soundReply);
    }
    return seeds;
  }

  void Run(std::string_view input) override {
    if (input.empty()) return;
    const Exchange& chosen = exchanges_[static_cast<uint8_t>(input.front()) % exchanges_.size()];
    Isolated([&] { Answer(chosen, std::string(input.substr(1))); });
  }

 private:
  // Starting a child takes far longer than reading a reply, so each child reads several.
  static constexpr int kVariations = 20;

  void Answer(const Exchange& chosen, const std::string& reply) {
    // Some requests only follow a sound reply to another.
    ScriptedServer server;
    for (const Exchange& each : exchanges_) server.replies[each.path] = each.soundReply;
    const auto answerWith = [&](const std::string& body) {
      server.replies[chosen.path] = body;
      chosen.ask();
      game_.Wait(0.2);
    };

    answerWith(reply);
    game_.Draw();
    // The server may demand an update, and that has no way out.
    if (!CanReach("ToUpdate::OnClickYes")) ReturnToMainScreen(game_);
    if (!chosen.shownUnder.handler.empty()) Explore(game_, chosen.shownUnder);

    Dice dice(SeedOf(reply));
    for (int i = 0; i < kVariations; ++i) {
      if (const auto variation = MutateJson(reply, dice)) answerWith(*variation);
    }
    game_.Draw();
    RequireSaveLoads();
  }

  std::vector<Exchange> exchanges_;
};

}  // namespace

std::unique_ptr<Target> MakeReplyTarget() { return std::make_unique<ReplyTarget>(); }
