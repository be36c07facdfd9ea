/*
 * Makes behaviours by name and moves them through their life as their nodes are shown and hidden.
 * Delayed calls are left to the Engine, under the behaviour they belong to.
 */
#include "engine/behaviour.h"

#include <map>
#include <utility>

#include "engine/engine.h"

namespace {

std::map<std::string, BehaviourFactory>& Registry() {
  // Built on first use, because registrations run during static initialisation, whose order
  // between source files is not fixed.
  static std::map<std::string, BehaviourFactory> registry;
  return registry;
}

}  // namespace

bool RegisterBehaviour(const char* name, BehaviourFactory factory) noexcept {
  return Registry().emplace(name, factory).second;
}

std::unique_ptr<Behaviour> MakeBehaviour(const std::string& name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : found->second();
}

void Behaviour::CallAfter(float seconds, std::function<void()> call) {
  Engine::CallAfter(*this, seconds, std::move(call));
}

void Behaviour::CancelDelayedCalls() { Engine::CancelCalls(*this); }

bool Behaviour::HasDelayedCall() const { return Engine::HasCall(*this); }

void Behaviour::WakeIfActive() {
  if (awake_ || !IsActive()) return;
  awake_ = true;
  Awake();
}

// An earlier handler of the same change may have shown or hidden the node again.
void Behaviour::FollowActivity() {
  if (enabled_ == IsActive()) return;
  enabled_ = IsActive();
  if (enabled_) {
    Engine::Schedule(*this);
    OnEnable();
    return;
  }
  // The list is emptied before the calls run, so each undo runs once.
  for (const auto& undo : std::exchange(undo_, {})) undo();
  OnDisable();
}
