// What every window, cell and widget includes.
#pragma once

#include <type_traits>

#include "core/event.h"
#include "engine/behaviour.h"
#include "engine/widgets.h"

// A behaviour that shows the game's state and forwards the player's taps.
class View : public Behaviour {
 public:
  // Shows the view in front of its siblings.
  void ShowInFront() {
    SetActive(true);
    gameObject().BringToFront();
  }
  // Every view offers this handler to its template.
  virtual void CloseView() { SetActive(false); }

  void Bind(Binder& bind) final {
    bind("CloseView", &View::CloseView);
    BindView(bind);
  }

 protected:
  // Names the view's fields, options and handlers: see Binder.
  virtual void BindView(Binder& /*bind*/) {}

  // Call from OnEnable: the subscription ends by itself when the view is hidden.
  template <class Event, class T, class Signature>
  void WhileShown(Event& event, Signature T::*method) {
    T* self = static_cast<T*>(this);
    event.Add(self, method);
    UndoOnDisable([&event, self, method] { event.Remove(self, method); });
  }
};
