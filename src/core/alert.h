#pragma once

#include <functional>
#include <string>

#include "core/view.h"

enum class AlertType { yes = 1, no = 2 };

// The one modal dialog. A second Show replaces the first, and the answer goes to everyone who is
// subscribed at that moment.
class Alert : public View {
 public:
  static Alert& Ist();
  static void Show(const std::string& str);
  static void Show(const std::string& str, const std::string& btn1, const std::string& btn2);
  // Subscribes `onYes` for the first button and shows the question.
  static void Ask(const std::string& str, const std::string& btn1, const std::string& btn2,
                  std::function<void()> onYes);

  void OnClickYes() { Answer(AlertType::yes); }
  void OnCloseClick() { Answer(AlertType::no); }

  // Emptied after every answer.
  static inline EventType<AlertType> crgEvent_onclick;

 private:
  void BindView(Binder& bind) override;
  void Open(const std::string& str, const std::string& btn1, bool withSecondButton);
  void Answer(AlertType answer);

  Text* msg = nullptr;
  Text* btnLable1 = nullptr;
  Text* btnLable2 = nullptr;
  Button* yesBtn = nullptr;
  Button* noBtn = nullptr;
};
