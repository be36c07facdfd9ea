#pragma once

#include <string>

#include "core/view.h"

// Sends the player to the store for a newer version.
class ToUpdate : public View {
 public:
  static constexpr const char* kNewVersion = "有新版本更新\n是否立即更新？";

  static ToUpdate& Ist();
  // A forced prompt cannot be closed.
  static void Show(const std::string& text, bool force);

  void OnClickYes();
  void OnCloseClick() { CloseView(); }

 private:
  void BindView(Binder& bind) override;
  void Start() override;

  Text* msg = nullptr;
  Text* btnLable1 = nullptr;
  Text* btnLable2 = nullptr;
  Button* noBtn = nullptr;
};
