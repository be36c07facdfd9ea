#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/binder.h"
#include "engine/node.h"

// Code that lives on a node. A template names it with behaviour="…".
class Behaviour : public Mortal {
 public:
  Node& gameObject() const { return *node_; }
  void SetActive(bool active) { node_->SetActive(active); }
  bool IsActive() const { return node_->IsActive(); }

  // Names the fields, options and handlers that the template may use.
  virtual void Bind(Binder& /*bind*/) {}

 protected:
  // Once, when first active.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first Update.
  virtual void Start() {}
  // Every frame while active. A behaviour that leaves this alone costs nothing per frame.
  virtual void Update() { updates_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnResize() {}

  // A delayed call survives hiding and dies with its object.
  void CallAfter(float seconds, std::function<void()> call);
  void CancelDelayedCalls();
  bool HasDelayedCall() const;
  // Runs `undo` when the behaviour is next disabled, before OnDisable.
  void UndoOnDisable(std::function<void()> undo) { undo_.push_back(std::move(undo)); }

 private:
  friend class Engine;
  friend class Node;
  void WakeIfActive();
  void FollowActivity();

  Node* node_ = nullptr;
  std::vector<std::function<void()>> undo_;
  bool awake_ = false;
  bool enabled_ = false;
  bool started_ = false;
  bool updates_ = true;
  bool scheduled_ = false;
};

using BehaviourFactory = std::unique_ptr<Behaviour> (*)();
bool RegisterBehaviour(const char* name, BehaviourFactory factory) noexcept;
// None for an unknown name.
std::unique_ptr<Behaviour> MakeBehaviour(const std::string& name);

// Put this in the class's source file, so that templates can name it.
#define REGISTER_BEHAVIOUR(Class)                                              \
  [[maybe_unused]] static const bool k##Class##Registered = RegisterBehaviour( \
      #Class, []() -> std::unique_ptr<Behaviour> { return std::make_unique<Class>(); })
