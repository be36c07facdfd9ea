#pragma once

#include "core/resources.h"
#include "core/sound.h"
#include "engine/handle.h"

// A window that is loaded on first use and then only shown and hidden. T may be incomplete where
// the window is declared.
template <class T>
class CachedWindow {
 public:
  explicit CachedWindow(const char* path, Layer layer = Layer::kWin) : path_(path), layer_(layer) {}

  // Loads the window if need be. A new one is shown unless its template hides it.
  T& Get() {
    if (!window_) {
      window_ = &ResourceManager::Load<T>(ResourceType::Root, path_, Layers::Get(layer_));
    }
    return *window_;
  }

  // Shows the window in front of its layer.
  T& Open() {
    T& window = Get();
    window.gameObject().SetActive(true);
    window.gameObject().BringToFront();
    return window;
  }

  T& OpenWithSound() {
    T& window = Open();
    SoundBase::PlaySound(SoundBase::openWindows);
    return window;
  }

  void Close() {
    if (window_) window_->gameObject().SetActive(false);
  }
  bool IsOpen() const { return window_ && window_->gameObject().IsActive(); }
  T* IfLoaded() const { return window_.Get(); }

 private:
  const char* path_;
  Layer layer_;
  Handle<T> window_;
};
