/*
 * Runs the frame loop over one tree of nodes and the behaviours on them. RunFrame advances the
 * clock, switches the scene if asked, polls the network, then starts and updates behaviours, makes
 * the delayed calls that are due and finally removes doomed nodes. Scene changes, delayed calls
 * and destructions are only queued when requested, so callbacks can ask for them at any point of a
 * frame. All of it works on the one State behind GetState.
 */
#include "engine/engine.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/behaviour.h"
#include "engine/canvas.h"
#include "engine/fatal_error.h"
#include "engine/ports.h"
#include "engine/templates.h"

namespace {

struct DelayedCall {
  // Turns empty when the behaviour is gone, and the call is then dropped.
  Handle<Behaviour> owner;
  double due = 0;
  std::function<void()> call;
};

struct State {
  Node root;
  std::string nextScene;
  // The enabled behaviours that have yet to start or that update, in the order they were enabled.
  std::vector<Behaviour*> updating;
  std::vector<DelayedCall> delayed;
  std::vector<Handle<Node>> doomed;
  float frameTime = 0;
  double gameTime = 0;
};

// Never destroyed: leaving the program runs no handler.
State& GetState() {
  static State* const state = [] {
    auto* made = new State;
    // Uses made instead of Root(), which would enter GetState again while its static is still
    // being set up.
    made->root.SetSize(Engine::kCanvasSize);
    made->root.RefreshActivity();
    return made;
  }();
  return *state;
}

void ListBehaviours(const Node& node, std::vector<Behaviour*>& list) {
  if (auto* behaviour = node.Get<Behaviour>()) list.push_back(behaviour);
  for (const auto& child : node.Children()) ListBehaviours(*child, list);
}

// Collected before any callback runs, so callbacks may add nodes without disturbing the walk. A
// parent comes before its children.
std::vector<Behaviour*> BehavioursIn(const Node& node) {
  std::vector<Behaviour*> list;
  ListBehaviours(node, list);
  return list;
}

size_t CountNodes(const Node& node) {
  size_t count = 1;
  for (const auto& child : node.Children()) count += CountNodes(*child);
  return count;
}

// One at a time, since a call may add or cancel others. Those that it adds wait for a later frame.
void RunDelayedCalls() {
  State& state = GetState();
  const auto isDue = [&](const DelayedCall& entry) { return entry.due <= state.gameTime; };
  for (;;) {
    const auto next = std::find_if(state.delayed.begin(), state.delayed.end(), isDue);
    if (next == state.delayed.end()) return;
    const DelayedCall entry = std::move(*next);
    // Erased before the call, because the call may grow the list and move its entries. Calls run
    // in the order they were added, not by due time.
    state.delayed.erase(next);
    if (entry.owner) entry.call();
  }
}

}  // namespace

void Engine::LoadScene(std::string path) { GetState().nextScene = std::move(path); }

void Engine::RunFrame(float seconds) {
  State& state = GetState();
  // After a long stall the game goes on by at most kLongestFrame, so game time can fall behind
  // real time.
  state.frameTime = std::clamp(seconds, 0.0F, kLongestFrame);
  state.gameTime += state.frameTime;
  if (!state.nextScene.empty()) SwitchScene();
  Ports::http->Poll();
  RunUpdates();
  RunDelayedCalls();
  // Last, so a node doomed during this frame's updates and calls exists until they are over.
  RunDestructions();
}

void Engine::SwitchScene() {
  // Emptied first, so that a LoadScene made while the old scene ends or the new one is built is
  // kept for the next frame.
  const std::string path = std::exchange(GetState().nextScene, {});
  for (const auto& child : Root().Children()) child->Destroy();
  // The old scene is fully removed before the new one is built under the same root.
  RunDestructions();
  if (!LoadTemplate(path, Root())) {
    throw FatalError("assets/templates/" + path + ".xml is missing; restore it.");
  }
}

// By index, because the callbacks enable more behaviours.
void Engine::RunUpdates() {
  std::vector<Behaviour*>& updating = GetState().updating;
  for (size_t i = 0; i < updating.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Behaviour& behaviour = *updating[i];
    // The size is read anew each time, so behaviours enabled by a Start are started in the same
    // frame. The flag is set before the call, and a disabled behaviour keeps its Start for later.
    if (behaviour.enabled_ && !std::exchange(behaviour.started_, true)) behaviour.Start();
  }
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (size_t i = 0, count = updating.size(); i < count; ++i) {
    Behaviour& behaviour = *updating[i];
    // The count is fixed here, so those enabled by an Update wait for the next frame. One that was
    // disabled when its turn to start came, and enabled by a later Start, is held back by
    // started_.
    if (behaviour.enabled_ && behaviour.started_) behaviour.Update();
  }
}

void Engine::RunDestructions() {
  State& state = GetState();
  std::vector<std::unique_ptr<Node>> removed;
  // OnDestroy may doom more nodes, which are then handled in this same pass.
  for (size_t i = 0; i < state.doomed.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Node* node = state.doomed[i].Get();
    // A node doomed twice has no parent the second time and is skipped; so is the root.
    if (!node || !node->Parent()) continue;
    node->SetActive(false);
    for (Behaviour* behaviour : BehavioursIn(*node)) {
      // Clearing the flag limits OnDestroy to once, even when both a node and its ancestor are
      // doomed.
      if (std::exchange(behaviour->awake_, false)) behaviour->OnDestroy();
    }
    removed.push_back(node->Detach());
  }
  state.doomed.clear();
  // Must happen while removed still owns the nodes, since it looks into their behaviours. The list
  // holds plain pointers, so a behaviour that is being removed must have lost enabled_ by now, or
  // its pointer would outlive it.
  std::erase_if(state.updating, [](Behaviour* behaviour) {
    behaviour->scheduled_ = behaviour->enabled_ && behaviour->updates_;
    return !behaviour->scheduled_;
  });
}

void Engine::SetPaused(bool paused) {
  for (Behaviour* behaviour : BehavioursIn(Root())) {
    if (behaviour->enabled_) behaviour->OnPause(paused);
  }
}

void Engine::NotifyResize() {
  for (Behaviour* behaviour : BehavioursIn(Root())) {
    if (behaviour->enabled_) behaviour->OnResize();
  }
}

float Engine::FrameTime() { return GetState().frameTime; }
double Engine::GameTime() { return GetState().gameTime; }
double Engine::RealTime() { return Ports::clock->RealSeconds(); }
PixelSize Engine::ScreenSize() { return Ports::canvas->Size(); }
Node& Engine::Root() { return GetState().root; }

Engine::Census Engine::TakeCensus() {
  return {CountNodes(Root()), GetState().updating.size(), GetState().delayed.size()};
}

void Engine::Schedule(Behaviour& behaviour) {
  // scheduled_ prevents a second entry when a behaviour is disabled and enabled again within a
  // frame. RunDestructions clears it as it drops the entry.
  if (behaviour.updates_ && !std::exchange(behaviour.scheduled_, true)) {
    GetState().updating.push_back(&behaviour);
  }
}

void Engine::CallAfter(Behaviour& owner, float seconds, std::function<void()> call) {
  constexpr float kSoonest = 1e-4F;
  // Due strictly after the present game time: a delay of 0 asked for at 10 is due at 10.0001, so a
  // call that renews itself cannot keep RunDelayedCalls looping.
  GetState().delayed.push_back({&owner, GameTime() + std::max(seconds, kSoonest), std::move(call)});
}

void Engine::CancelCalls(const Behaviour& owner) {
  std::erase_if(GetState().delayed,
                [&](const DelayedCall& entry) { return entry.owner.Get() == &owner; });
}

// A call that is running has already left the list, so it does not count itself.
bool Engine::HasCall(const Behaviour& owner) {
  const auto& delayed = GetState().delayed;
  return std::any_of(delayed.begin(), delayed.end(),
                     [&](const DelayedCall& entry) { return entry.owner.Get() == &owner; });
}

void Engine::DestroyLater(Node& node) { GetState().doomed.emplace_back(&node); }
