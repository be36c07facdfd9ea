#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/node.h"

// Connects a behaviour to its template:
//
//   void SignView::Bind(Binder& bind) {
//     bind("txt", txt);                        // the node, or the behaviour, with id="txt"
//     bind("days", days);                      // a vector takes every id="days", in order
//     bind("OnClick", &SignView::OnClick);     // tap="OnClick", or tap="OnClick(3)" for an int
//     bind.Option("showName", showName);       // the attribute showName="false", if it is there
//   }
class Binder {
 public:
  virtual ~Binder() = default;

  template <class T>
  void operator()(std::string_view id, T*& field) {
    Optional(id, field);
    if (!field) Fail(id, "is missing");
  }

  template <class T>
  void Optional(std::string_view id, T*& field) {
    const std::vector<Node*> nodes = Find(id);
    if (nodes.size() > 1) Fail(id, "is there more than once");
    if (!nodes.empty()) field = As<T>(id, *nodes.front());
  }

  template <class T>
  void operator()(std::string_view id, std::vector<T*>& fields) {
    for (Node* node : Find(id)) fields.push_back(As<T>(id, *node));
    if (fields.empty()) Fail(id, "is missing");
  }

  template <class T, class... Argument>
  void operator()(std::string_view name, void (T::*method)(Argument...)) {
    static_assert(sizeof...(Argument) <= 1, "A handler takes nothing, or one number.");
    T* self = static_cast<T*>(&Owner());
    AddHandler(name, sizeof...(Argument) == 1, [self, method]([[maybe_unused]] int number) {
      (self->*method)(static_cast<Argument>(number)...);
    });
  }

  // A handler that needs no object: a static member function.
  void operator()(std::string_view name, void (*function)()) {
    AddHandler(name, false, [function](int) { function(); });
  }

  virtual void Option(std::string_view name, bool& value) = 0;
  virtual void Option(std::string_view name, int& value) = 0;
  virtual void Option(std::string_view name, float& value) = 0;
  virtual void Option(std::string_view name, std::string& value) = 0;
  // An attribute that holds the id of a node elsewhere in the template.
  virtual void Option(std::string_view name, Node*& value) = 0;

 protected:
  virtual Behaviour& Owner() const = 0;
  virtual std::vector<Node*> Find(std::string_view id) = 0;
  virtual void AddHandler(std::string_view name, bool takesNumber,
                          std::function<void(int)> handler) = 0;
  [[noreturn]] virtual void Fail(std::string_view id, std::string_view problem) const = 0;

 private:
  template <class T>
  T* As(std::string_view id, Node& node) const {
    T* found = nullptr;
    if constexpr (std::derived_from<T, Node>) {
      found = dynamic_cast<T*>(&node);
    } else {
      found = node.Get<T>();
    }
    if (!found) Fail(id, "is of another kind than its field");
    return found;
  }
};
