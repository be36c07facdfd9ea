#pragma once

#include <string>

#include "core/view.h"

// The panel in which the lines about income and bosses come and go.
class SystemMessage : public View {
 public:
  void AddMessage(const std::string& msg);

 private:
  void Start() override;
};

class SystemMsgItem : public View {
 public:
  Text* msg = nullptr;

 private:
  void BindView(Binder& bind) override { bind("msg", msg); }
  void Start() override;
};
