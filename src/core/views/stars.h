#pragma once

#include <vector>

#include "core/view.h"

// A row of stars, of which the first few show.
class StarLevel : public View {
 public:
  void SetData(int num);

 private:
  void BindView(Binder& bind) override { bind("starList", starList); }

  std::vector<Node*> starList;
};

class StarShow : public StarLevel {
 public:
  void Show(int num) { SetData(num); }
};

// One star with a count.
class StarNum : public View {
 public:
  void SetData(int num);

 private:
  void BindView(Binder& bind) override;

  Image* starNum = nullptr;
  Image* starNum1 = nullptr;
  Image* starIcon = nullptr;
};
