/*
 * Runs the one shared dialog. Show and Ask lead to Open, which sets the texts and brings the
 * window to the front; either button leads to Answer, which hides it and raises the event.
 */
#include "core/alert.h"

#include "core/cached_window.h"

REGISTER_BEHAVIOUR(Alert);

Alert& Alert::Ist() {
  static CachedWindow<Alert> dialog("UI/Tip/Alert", Layer::kTop);
  return dialog.Get();
}

void Alert::BindView(Binder& bind) {
  bind("msg", msg);
  bind("btnLable1", btnLable1);
  bind("btnLable2", btnLable2);
  bind("yesBtn", yesBtn);
  bind("noBtn", noBtn);
  bind("OnClickYes", &Alert::OnClickYes);
  bind("OnCloseClick", &Alert::OnCloseClick);
}

void Alert::Show(const std::string& str) { Ist().Open(str, "确定", false); }

void Alert::Show(const std::string& str, const std::string& btn1, const std::string& btn2) {
  Ist().btnLable2->SetText(btn2);
  Ist().Open(str, btn1, true);
}

void Alert::Ask(const std::string& str, const std::string& btn1, const std::string& btn2,
                std::function<void()> onYes) {
  // Subscribed for both answers, so the closure itself has to filter out no.
  crgEvent_onclick.Add([onYes = std::move(onYes)](AlertType answer) {
    if (answer == AlertType::yes) onYes();
  });
  Show(str, btn1, btn2);
}

void Alert::Open(const std::string& str, const std::string& btn1, bool withSecondButton) {
  msg->SetText(str);
  btnLable1->SetText(btn1);
  noBtn->SetActive(withSecondButton);
  ShowInFront();
}

void Alert::Answer(AlertType answer) {
  // Hidden before the raise, so that a message shown by a handler stays visible.
  SetActive(false);
  crgEvent_onclick.Invoke(answer);
  crgEvent_onclick.Clear();
}
