// The game's state is process-wide, so every restart is a child process.
#pragma once

#include <sys/mman.h>

#include <functional>
#include <new>
#include <type_traits>

#include "stress/require.h"

// Waits for the child, and returns its status as waitpid gives it: 0 when `work` returned.
int RunInChild(const std::function<void()>& work);

// Zeroed values that children write and their parent reads, however the child ended.
template <class T>
class Shared {
  static_assert(std::is_trivially_destructible_v<T>);

 public:
  explicit Shared(size_t count = 1) : bytes_(count * sizeof(T)) {
    void* memory = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Require(memory != MAP_FAILED, "There is no memory to share.");
    values_ = new (memory) T[count]();
  }
  ~Shared() { munmap(values_, bytes_); }
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;

  T& operator*() const { return *values_; }
  T* operator->() const { return values_; }

 private:
  size_t bytes_;
  T* values_;
};
