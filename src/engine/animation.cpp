/*
 * Reads clips from elements and turns the time since Play into poses. Clip::Read checks a clip
 * once and stores its curves by target index. Nothing advances from frame to frame: Now works out
 * the clip and the time within it from startedAt_, Sample applies that clip's curves to fresh
 * poses, and Animator::Paint hands these to its targets before drawing.
 */
#include "engine/animation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/element.h"
#include "engine/engine.h"
#include "engine/painter.h"
#include "engine/ports.h"
#include "engine/strings.h"

namespace {

using Channel = Curve::Channel;

constexpr std::array<std::pair<std::string_view, Channel>, 7> kChannels = {{
    {"x", Channel::kX},
    {"y", Channel::kY},
    {"rotate", Channel::kRotate},
    {"scale", Channel::kScale},
    {"scaleX", Channel::kScaleX},
    {"scaleY", Channel::kScaleY},
    {"alpha", Channel::kAlpha},
}};

std::vector<Curve::Key> ReadKeys(const Attributes& track, const std::string& text) {
  std::vector<Curve::Key> keys;
  for (const std::string_view word : SplitWords(text)) {
    const size_t colon = word.find(':');
    if (colon == std::string_view::npos) track.element.Fail("a key reads seconds:value");
    keys.push_back({track.ToNumber(word.substr(0, colon)), track.ToNumber(word.substr(colon + 1))});
  }
  if (keys.empty()) track.element.Fail("a channel has no keys");
  return keys;
}

// Expects the keys in order of time. Before the first key and after the last, the nearest value
// holds. With keys 0:0 and 1:10, time 0.25 gives 2.5 when linear and about 1.56 when eased.
float ValueAt(const Curve& curve, float time) {
  const auto next = std::find_if(curve.keys.begin(), curve.keys.end(),
                                 [time](const Curve::Key& key) { return key.time > time; });
  if (next == curve.keys.begin()) return next->value;
  const Curve::Key& last = *std::prev(next);
  if (next == curve.keys.end()) return last.value;
  // The divisor is above zero, because last is not later than time and next is.
  const float share = (time - last.time) / (next->time - last.time);
  return std::lerp(last.value, next->value, curve.eased ? share * share * (3 - 2 * share) : share);
}

}  // namespace

void Curve::Apply(float time, Pose& pose) const {
  const float value = ValueAt(*this, time);
  Transform& transform = pose.transform;
  // Offsets and degrees add up while scales and alpha multiply, so several curves can work on one
  // target: two alphas of 0.5 give 0.25.
  switch (channel) {
    case Channel::kX: transform.offset.x += value; break;
    case Channel::kY: transform.offset.y += value; break;
    case Channel::kRotate: transform.degrees += value; break;
    case Channel::kScale: transform.scale = transform.scale * value; break;
    case Channel::kScaleX: transform.scale.x *= value; break;
    case Channel::kScaleY: transform.scale.y *= value; break;
    case Channel::kAlpha: pose.alpha *= value; break;
  }
}

Clip Clip::Read(const Element& element, const std::function<int(const std::string&)>& findTarget) {
  Attributes attributes(element);
  Clip clip;
  attributes.Read("name", clip.name);
  attributes.Read("length", clip.length);
  attributes.Read("loop", clip.loops);
  attributes.RequireAllRead();
  // Now takes the remainder by the length and NormalizedTime divides by it, so zero must not get
  // through.
  if (clip.length <= 0) element.Fail("needs a length");

  for (const Element& child : element.children) {
    Attributes track(child);
    std::string name;
    std::string ease;
    track.Read("target", name);
    track.Read("ease", ease);
    const int target = findTarget(name);
    if (target < 0) child.Fail("unknown target " + name);
    for (const auto& [attribute, channel] : kChannels) {
      std::string keys;
      if (!track.Read(attribute, keys)) continue;
      clip.curves.push_back(
          {static_cast<size_t>(target), channel, ease != "linear", ReadKeys(track, keys)});
    }
    track.RequireAllRead();
  }
  return clip;
}

const Clip* Animated::FindClip(std::string_view name) const {
  for (const Clip& clip : Clips()) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

void Animated::Play(std::string_view clip, std::string_view then) {
  // playing_ and next_ point into Clips(), so that list must not grow or move while they are in
  // use.
  playing_ = FindClip(clip);
  next_ = then.empty() ? nullptr : FindClip(then);
  startedAt_ = Engine::GameTime();
  if (!playing_) LogError("There is no clip " + std::string(clip));
  if (!then.empty() && !next_) LogError("There is no clip " + std::string(then));
}

Animated::Moment Animated::Now() const {
  if (!playing_) return {};
  const Clip* clip = playing_;
  double time = Engine::GameTime() - startedAt_;
  // next_ takes over after one length even if the first clip loops. With a first clip of 1 second
  // and a looping next_ of 2, the time 4.5 seconds after Play is 3.5, which wraps to 1.5.
  if (next_ && time >= clip->length) {
    time -= clip->length;
    clip = next_;
  }
  const double length = clip->length;
  return {clip, static_cast<float>(clip->loops ? std::fmod(time, length) : std::min(time, length))};
}

std::string_view Animated::CurrentClip() const {
  const Clip* clip = Now().clip;
  return clip ? std::string_view(clip->name) : std::string_view();
}

// Measures by the clip given to Play even while next_ is showing: 3 seconds into a clip of 2 it
// gives 1.5. Without a clip it is 0.
float Animated::NormalizedTime() const {
  return playing_ ? static_cast<float>((Engine::GameTime() - startedAt_) / playing_->length) : 0;
}

std::vector<Pose> Animated::Sample(size_t targets, float posesPerSecond) const {
  std::vector<Pose> poses(targets);
  if (const auto [clip, time] = Now(); clip) {
    const float step = std::round(time * posesPerSecond) / posesPerSecond;
    for (const Curve& curve : clip->curves) curve.Apply(step, poses[curve.target]);
  }
  return poses;
}

void Animator::AddClip(const Element& element,
                       const std::function<Node*(const std::string&)>& findNode) {
  // targets_ is shared by all clips, so a node named in several keeps one index. The -1 makes
  // Clip::Read fail with the unknown name.
  clips_.push_back(Clip::Read(element, [&](const std::string& id) {
    Node* node = findNode(id);
    if (!node) return -1;
    const auto index = std::find(targets_.begin(), targets_.end(), node) - targets_.begin();
    if (index == std::ssize(targets_)) targets_.push_back(node);
    return static_cast<int>(index);
  }));
}

void Animator::OnBuilt() {
  if (!clips_.empty()) Play(clips_.front().name);
}

void Animator::Paint(Painter& painter) {
  const std::vector<Pose> poses = Sample(targets_.size(), 60);
  // Targets that the current clip leaves alone get a default pose, which undoes what an earlier
  // clip did to them.
  for (size_t i = 0; i < poses.size(); ++i) {
    if (targets_[i] == this) {
      painter.pen.Apply(poses[i]);
    } else {
      targets_[i]->pose = poses[i];
    }
  }
  Node::Paint(painter);
}
