#pragma once

#include <string>
#include <vector>

#include "core/view.h"

class Tab : public View {
 public:
  void OnClick();
  void Select(bool value);

  // When longer than one character, a tap shows this instead of selecting the tab.
  std::string lockAlert;
  int index = 0;
  bool initState = false;

 private:
  void BindView(Binder& bind) override;
  void Awake() override { selectPic->SetActive(initState); }

  Node* contentPic = nullptr;
  Node* selectPic = nullptr;
};

// Keeps one of the tabs directly below it selected.
class TabGroup : public View {
 public:
  void SelectIndex(int index);

  // 0 opens on the tab chosen last, n on tab n - 1, and less than 0 on none.
  int tabMdle = 0;
  int curIndex = 0;

 private:
  void BindView(Binder& bind) override;
  void Awake() override;
  void OnEnable() override;

  std::vector<Tab*> tabList;
};
