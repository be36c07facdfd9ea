#pragma once

#include <memory>

#include "core/event.h"

// Counts the raises of an event from now on.
class EventCount {
 public:
  template <class... Args>
  explicit EventCount(EventType<Args...>& event) {
    event.Add([raises = raises_](Args...) { ++*raises; });
  }
  int operator*() const { return *raises_; }

 private:
  std::shared_ptr<int> raises_ = std::make_shared<int>(0);
};
