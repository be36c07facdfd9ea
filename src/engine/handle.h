#pragma once

#include <memory>

// Base of the objects that a Handle can point at.
class Mortal {
 public:
  Mortal() = default;
  Mortal(const Mortal&) = delete;
  Mortal& operator=(const Mortal&) = delete;
  virtual ~Mortal() = default;

  std::weak_ptr<void> Lifetime() const {
    if (!alive_) alive_ = std::make_shared<char>();
    return alive_;
  }

 private:
  mutable std::shared_ptr<void> alive_;
};

// A pointer to a node or a behaviour that reads as none once the object is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* object) : object_(object) {
    if (object) lifetime_ = object->Lifetime();
  }

  T* Get() const { return lifetime_.expired() ? nullptr : object_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<void> lifetime_;
};
