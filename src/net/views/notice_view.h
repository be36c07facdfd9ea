/*
 * Declares a window with a single text, bound by name and filled through the static Show.
 */
#pragma once

#include <string>

#include "core/view.h"

// The server's announcement.
class NoticeView : public View {
 public:
  static NoticeView& Ist();
  static void Show(const std::string& text);

 private:
  void BindView(Binder& bind) override { bind("msg", msg); }

  Text* msg = nullptr;
};
