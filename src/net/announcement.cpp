/*
 * Asks for the announcement, keeps its text and shows it unless it is empty. Blocked keys are
 * appended to SaveDataModel::Black, so a further reply adds to the earlier ones.
 */
#include "net/announcement.h"

#include "net/request.h"
#include "net/views/notice_view.h"
#include "save/save_file.h"

void NoticeWeb::SendData() {
  Post("/notice.php", {UserKeyField(), VersionField(), AppIdField()}, {.read = RecvData});
}

void NoticeWeb::RecvData(const std::string& txt) {
  int transfer = 0;
  const auto block = [](const Json& keys) { SaveDataModel::Black += keys.AsString(); };
  if (!WalkReply(txt, {{"tran", transfer}, {"msg", Notice}, {"bs", block}})) return;
  if (!Notice.empty()) NoticeView::Show(Notice);
}
