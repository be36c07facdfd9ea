#pragma once

// The one instance of T, made on first use and never destroyed. T's constructor must not ask for
// it.
template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static T& Ist() {
    if (!_Ist) _Ist = new T();
    return *_Ist;
  }

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static inline T* _Ist = nullptr;
};
