/*
 * Fetches a mail and claims it. Both requests build their form with MailForm, and both replies
 * pass through ReadMail, which yields nothing for a short or null answer. A fetched mail is handed
 * to MailMould. A claim reaches Get_Goods when the answer has res 1, and then with the id in the
 * answer, not the one that was asked for.
 */
#include "net/mail_requests.h"

#include <optional>

#include "activities/mail.h"
#include "config/config_manager.h"
#include "core/fields.h"
#include "engine/strings.h"
#include "net/mail_data.h"
#include "net/request.h"

namespace {

// The server says that it has nothing with a word of fewer characters.
constexpr size_t kShortestRecord = 7;

void Fields(MailData& mail, FieldVisitor& visit) {
  visit("res", mail.res);
  visit("key", mail.key);
  visit("id", mail.id);
  visit("lskey", mail.lskey);
  visit("title", mail.title);
  visit("content", mail.content);
  visit("goods", mail.goods);
  visit("pets", mail.pets);
  visit("gold", mail.gold);
  visit("gem", mail.gem);
  visit("exp", mail.exp);
  visit("cred", mail.cred);
  visit("time", mail.time);
  visit("stat", mail.stat);
}

std::optional<MailData> ReadMail(const std::string& txt) {
  // A text of 6 characters ends here without being parsed. One of 7 is parsed, and a JsonError
  // from that travels up to Send, which logs it.
  if (CountCharacters(txt) < kShortestRecord) return std::nullopt;
  const Json record = Json::Parse(txt);
  if (record.IsNull()) return std::nullopt;
  MailData mail;
  ReadFields(record, mail, Fields);
  return mail;
}

// A fetch has no id, and so signs none.
Form MailForm(const std::string& id) {
  const std::string ts = TimeStamp();
  return {UserKeyField(),
          LocalKeyField(),
          {"data", id},
          {"ts", ts},
          {"mkey", Signature({ConfigManager::localKey, id, ts})},
          AppIdField()};
}

}  // namespace

void MailWeb::SendData() { Post("/mail/mail.php", MailForm(""), {.read = RecvData}); }

void MailWeb::RecvData(const std::string& txt) {
  if (auto mail = ReadMail(txt)) MailMould::Ist().SetData(std::move(mail));
}

void MailWeb::RecvMail(int id) {
  Post("/mail/mail_recv.php", MailForm(std::to_string(id)), {.read = RecvMailData});
}

void MailWeb::RecvMailData(const std::string& txt) {
  const std::optional<MailData> answer = ReadMail(txt);
  if (answer && answer->res == 1) MailMould::Ist().Get_Goods(answer->id);
}
