#pragma once

#include <cstdint>

#include "core/view.h"

// A stock of crates with two buttons: a plain claim, and a larger one after a video.
class CratePanel : public View {
 protected:
  void BindView(Binder& bind) override;
  // Redraws now, every second, and whenever the crates change.
  void Follow(EventType<>& changed);
  virtual void Redraw() = 0;
  // Until `pauseEnd` both buttons count down in place of their labels.
  void ShowButtons(bool usable, int64_t pauseEnd, const char* videoLabel);

  Text* countTxt_ = nullptr;

 private:
  Button* claimBtn_ = nullptr;
  Button* videoBtn_ = nullptr;
  Text* claimTxt_ = nullptr;
  Text* videoTxt_ = nullptr;
};

class GemCrate : public CratePanel {
 public:
  void OnClick();
  void OnClickAd();

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void Redraw() override;
};

// The fast crates.
class BattleCrate : public CratePanel {
 public:
  void OnClick();
  void OnClickAd();

 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void Redraw() override;
  void PayAfterFlash();

  Text* nextTxt_ = nullptr;
};

// The battle screen's way to the fast crates, with their count.
class FastCrateButton : public View {
 private:
  void BindView(Binder& bind) override;
  void OnEnable() override;
  void Redraw();
  void OnClick();

  Node* badge_ = nullptr;
  Text* countTxt_ = nullptr;
};
