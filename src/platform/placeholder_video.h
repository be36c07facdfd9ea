#pragma once

#include "engine/behaviour.h"

class AdLoadListener;
class AdShowListener;
class Image;
class Text;

// The card that is shown in place of a rewarded video, on top of the whole scene.
class PlaceholderVideo : public Behaviour {
 public:
  static constexpr float kSeconds = 5;

  static PlaceholderVideo& Get();

  void Load(AdLoadListener& listener);
  void Show(AdShowListener& listener);
  void OnSkip();

  void Bind(Binder& bind) override;

 private:
  void Update() override;
  void ShowTimeLeft();
  void Close();

  Text* countdown_ = nullptr;
  Image* progress_ = nullptr;
  AdShowListener* listener_ = nullptr;
  float played_ = 0;
};
