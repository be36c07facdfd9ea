#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

// Tells handlers apart: the object and the bytes of the method pointer.
struct HandlerKey {
  template <class Method>
  static HandlerKey Of(const void* target, Method method) {
    HandlerKey key{target, {}};
    static_assert(sizeof method <= sizeof key.method);
    std::memcpy(key.method.data(), &method, sizeof method);
    return key;
  }
  bool operator==(const HandlerKey&) const = default;

  const void* target = nullptr;
  std::array<char, 2 * sizeof(void*)> method{};
};

// How many subscriptions all events hold, for the checks that nothing piles up.
inline size_t liveSubscriptions = 0;

// A multicast event. A raise calls the handlers that were subscribed when it began, in order.
template <class... Args>
class EventType {
 public:
  constexpr EventType() = default;
  EventType(const EventType&) = delete;
  EventType& operator=(const EventType&) = delete;
  ~EventType() { Clear(); }

  // The method may leave out the event's arguments.
  template <class T, class Method>
  void Add(T* target, Method method) {
    Append(HandlerKey::Of(target, method), [target, method]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<Method, T*, Args...>) {
        (target->*method)(args...);
      } else {
        (target->*method)();
      }
    });
  }
  void Add(void (*function)(Args...)) { Append(HandlerKey::Of(nullptr, function), function); }
  // A closure cannot be removed singly: it is for events that get cleared.
  template <class Closure>
  requires std::is_class_v<Closure>
  void Add(Closure closure) { Append({}, std::move(closure)); }

  // Replaces an equal subscription, so that the handler is called once, after all the others.
  template <class T, class Method>
  void AddOnce(T* target, Method method) {
    Remove(target, method);
    Add(target, method);
  }
  void AddOnce(void (*function)(Args...)) {
    Remove(function);
    Add(function);
  }

  // Removes the last equal subscription, if there is one.
  template <class T, class Method>
  void Remove(T* target, Method method) {
    Erase(HandlerKey::Of(target, method));
  }
  void Remove(void (*function)(Args...)) { Erase(HandlerKey::Of(nullptr, function)); }
  void Clear() { Replace(nullptr); }

  void Invoke(Args... args) const {
    if (const std::shared_ptr<const List> snapshot = handlers_) {
      for (const Handler& handler : *snapshot) handler.call(args...);
    }
  }
  size_t Count() const { return handlers_ ? handlers_->size() : 0; }
  // Who is subscribed, in the order of a raise.
  std::vector<HandlerKey> Keys() const {
    std::vector<HandlerKey> keys;
    for (size_t i = 0; i < Count(); ++i) keys.push_back((*handlers_)[i].key);
    return keys;
  }

 private:
  struct Handler {
    HandlerKey key;
    std::function<void(Args...)> call;
  };
  using List = std::vector<Handler>;

  void Append(HandlerKey key, std::function<void(Args...)> call) {
    auto list = handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
    list->push_back({key, std::move(call)});
    Replace(std::move(list));
  }

  void Erase(HandlerKey key) {
    for (size_t i = Count(); i-- > 0;) {
      if ((*handlers_)[i].key != key) continue;
      auto list = std::make_shared<List>(*handlers_);
      list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
      return Replace(std::move(list));
    }
  }

  void Replace(std::shared_ptr<const List> list) {
    liveSubscriptions -= Count();
    handlers_ = std::move(list);
    liveSubscriptions += Count();
  }

  // Never changed in place, so that a raise can keep the list it began with.
  std::shared_ptr<const List> handlers_;
};
