/*
 * Turns a form into an HTTP request and routes its reply. Post and Download both end in Send,
 * whose callback passes the body to the reader or reports a failure. Readers of JSON objects use
 * WalkReply, which hands the value of each known key to the action of its ReplyKey.
 */
#include "net/request.h"

#include <algorithm>

#include "config/config_manager.h"
#include "core/timers.h"
#include "engine/ports.h"
#include "engine/strings.h"
#include "net/server.h"
#include "save/save_file.h"

namespace {

void Send(HttpRequest request, ReplyHandling handling) {
  // Built before the request is moved away below; the callback needs it for its log lines.
  std::string url = request.host + request.path;
  // Both captures are copies, since the reply arrives after this function has returned.
  Ports::http->Send(std::move(request), [url, handling](const HttpReply& reply) {
    const auto fail = [&](const std::string& error) {
      LogWarning(url + ": " + error);
      if (handling.failed) handling.failed();
    };
    // A failed transfer never reaches the reader, but an empty body does, so readers must cope
    // with one.
    if (!reply.error.empty()) return fail(reply.error);
    if (handling.logsReply) Log(url + "返回" + reply.body);
    try {
      if (handling.read) handling.read(reply.body);
    } catch (const JsonError& error) {
      // What the reader did before it threw stays done, and the failed handler runs on top of
      // that.
      fail(error.what());
    }
  });
}

}  // namespace

FormField UserKeyField() { return {"uskey", ConfigManager::UsKey()}; }
FormField LocalKeyField() { return {"lskey", ConfigManager::localKey}; }
FormField AppIdField() { return {"aid", Server::APPID()}; }
FormField VersionField() { return {"ver", SaveDataModel::version}; }

std::string TimeStamp() { return std::to_string(TimerModel::NowTime()); }

std::string Signature(std::initializer_list<std::string_view> texts) {
  std::string joined;
  // The texts are joined in the order given, with no separator, and the salt goes last: "ab" and
  // "12" with the salt "s" are encrypted as "ab12s".
  for (const std::string_view text : texts) joined += text;
  return SaveDataModel::Encrypt(joined + Server::SCODE());
}

void Post(const std::string& path, const Form& form, ReplyHandling handling) {
  HttpForm fields;
  for (const FormField& field : form) fields.emplace_back(field.name, field.value);
  Send({Server::SURL(), path, std::move(fields)}, std::move(handling));
}

void Download(const std::string& path, ReplyHandling handling) {
  Send({Server::SURL(), path, std::nullopt}, std::move(handling));
}

// The action keeps a reference, so the target must live until the walk is over. A local of the
// caller will do, because WalkReply applies the keys before it returns.
ReplyKey::ReplyKey(std::string_view key, int& target)
    : ReplyKey(key, [&target](const Json& value) { target = value.AsInt(); }) {}

ReplyKey::ReplyKey(std::string_view key, std::string& target)
    : ReplyKey(key, [&target](const Json& value) { target = value.AsString(); }) {}

bool WalkReply(const std::string& txt, std::initializer_list<ReplyKey> keys) {
  if (txt.empty()) return false;
  for (const auto& [name, value] : Json::Parse(Trim(txt)).Members()) {
    // A key that is not listed is skipped, so the server can send more than a reader knows.
    const ReplyKey* key = std::ranges::find(keys, name, &ReplyKey::name);
    if (key != keys.end()) key->apply(value);
  }
  return true;
}
