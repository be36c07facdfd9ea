#pragma once

#include "core/cell_list.h"

class MixItem;

// The waiting mail. Its button is locked at first, so that no mail is deleted unread.
class MailView : public View {
 public:
  void OnClick();

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;
  void ShowMail();
  void OnMailChanged();
  void OnTimer();
  void ShowButton();

  Text* titleTxt = nullptr;
  Text* timeTxt = nullptr;
  Text* msg = nullptr;
  Button* btn = nullptr;
  Text* btnTxt = nullptr;
  Node* layout = nullptr;
  Node* attachments_ = nullptr;
  ScrollArea* scroll_ = nullptr;
  CellList<MixItem> cellList{"UI/Goods/MixItem"};
  // Seconds for which the button stays locked.
  int timerCount = 0;
  int shownId_ = 0;
};
