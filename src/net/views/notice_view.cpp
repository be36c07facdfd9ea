/*
 * Fetches the one cached notice window on the message layer, fills in its text and then brings it
 * to the front.
 */
#include "net/views/notice_view.h"

#include "core/cached_window.h"

REGISTER_BEHAVIOUR(NoticeView);

NoticeView& NoticeView::Ist() {
  static CachedWindow<NoticeView> window("UI/Tip/NoticeView", Layer::kMsg);
  return window.Get();
}

void NoticeView::Show(const std::string& text) {
  Ist().msg->SetText(text);
  Ist().ShowInFront();
}
