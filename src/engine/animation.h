// Keyframes, for toasts, effects and figures alike.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

struct Element;

// One channel of one target over time.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
  };
  enum class Channel { kX, kY, kRotate, kScale, kScaleX, kScaleY, kAlpha };

  void Apply(float time, Pose& pose) const;

  // An index into the targets that the clip was read with.
  size_t target = 0;
  Channel channel = Channel::kX;
  bool eased = true;
  std::vector<Key> keys;
};

struct Clip {
  // `findTarget` gives the index of a named target, or a negative number.
  static Clip Read(const Element& element,
                   const std::function<int(const std::string&)>& findTarget);

  std::string name;
  float length = 1;
  bool loops = false;
  std::vector<Curve> curves;
};

// A node that plays clips. It only remembers when a clip began, and works out the pose when it is
// drawn, so an animation that nobody sees costs nothing.
class Animated : public Node {
 public:
  // Starts `clip` from its beginning; `then`, if given, follows when it has ended.
  void Play(std::string_view clip, std::string_view then = {});
  // The clip that is showing now.
  std::string_view CurrentClip() const;
  // 0 at the start of the clip last played and 1 at its end; it goes on counting after that.
  float NormalizedTime() const;

 protected:
  virtual const std::vector<Clip>& Clips() const = 0;
  const Clip* FindClip(std::string_view name) const;
  void Stop() { playing_ = next_ = nullptr; }
  // A clip has only so many poses, so that each can be cached.
  std::vector<Pose> Sample(size_t targets, float posesPerSecond) const;

 private:
  struct Moment {
    const Clip* clip = nullptr;
    float time = 0;
  };
  Moment Now() const;

  const Clip* playing_ = nullptr;
  const Clip* next_ = nullptr;
  double startedAt_ = 0;
};

// Moves itself and the nodes below it by the clips written inside its element.
class Animator : public Animated {
 public:
  void AddClip(const Element& element, const std::function<Node*(const std::string&)>& findNode);
  void OnBuilt() override;
  void Paint(Painter& painter) override;

 private:
  const std::vector<Clip>& Clips() const override { return clips_; }

  std::vector<Clip> clips_;
  std::vector<Node*> targets_;
};
