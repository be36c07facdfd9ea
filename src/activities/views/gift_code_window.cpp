/*
 * Passes the typed gift code to the model and offers two ways to the community group, by copying
 * its number or by joining directly.
 */
#include "activities/views/gift_code_window.h"

#include "activities/gift_codes.h"
#include "core/clipboard.h"
#include "net/community_links.h"
#include "net/server.h"

REGISTER_BEHAVIOUR(GiftView);

void GiftView::BindView(Binder& bind) {
  bind("giftKey", giftKey);
  bind("copyBtn", copyBtn_);
  bind("joinBtn", joinBtn_);
  bind("groupRow", groupRow_);
  bind("OnClick", &GiftView::OnClick);
  bind("OnCopyQQ", &OnCopyQQ);
  bind("OnClickJoinQQ", &OnClickJoinQQ);
}

void GiftView::OnEnable() {
  copyBtn_->SetActive(!Server::qqNum().empty());
  joinBtn_->SetActive(!Server::qqKey.empty());
  // Reads back the two flags set just above, so it must come last. The row disappears when neither
  // button is shown.
  groupRow_->SetActive(copyBtn_->IsActiveSelf() || joinBtn_->IsActiveSelf());
}

void GiftView::OnClick() { GiftMould::Ist().Submit(giftKey->GetText()); }
void GiftView::OnCopyQQ() { ClipboardHelper::CopyToClipboard(Server::qqNum()); }
void GiftView::OnClickJoinQQ() { AndroidGotoModel::JoinQQGroup(); }
