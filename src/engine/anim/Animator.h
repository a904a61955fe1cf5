#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Attribute.h"
#include "engine/scene/Component.h"

namespace velkars {

class Animator;
struct AnimatorState;
struct AnimatorTransition;

// Code that belongs to a state of a graph. Every animator has its own instances.
class StateBehaviour {
 public:
  using Factory = std::unique_ptr<StateBehaviour> (*)();

  static bool Register(std::string name, Factory factory);

  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateUpdate(Animator&) {}
  virtual void OnStateExit(Animator&) {}
};

// Plays key-frame clips on its node's subtree and moves between them along a state graph. It stands still while
// hidden and starts over when shown. Unknown state and parameter names throw.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  // Adds a <Clip>, <State> or <Any> element, or all of those in an <Animations> file.
  void Add(const Element& element);
  void Load(std::string_view path);
  // Throws when the graph names a state or handler that does not exist.
  void Validate() const;
  void CopyGraph(const Animator& other);

  // Shows the pose at once. `progress` runs from 0 to 1.
  void Play(std::string_view state, float progress = 0);
  void Stop();
  // Shows a pose without playing or sending events.
  void Sample(std::string_view state, float seconds);
  void Seek(float seconds);
  bool HasState(std::string_view state) const;
  float Length(std::string_view state) const;

  const std::string& CurrentState() const;  // Empty when there is none.
  bool IsPlaying() const;                   // False once a clip that does not loop has ended.
  float Progress() const;                   // Counts on beyond 1.
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  void SetTrigger(const std::string& name) { SetInt(name, 1); }
  void ResetTrigger(const std::string& name) { SetInt(name, 0); }
  void SetBool(const std::string& name, bool value) { SetInt(name, value); }
  bool GetBool(const std::string& name) const { return GetInt(name) != 0; }
  void SetInt(const std::string& name, int value);
  int GetInt(const std::string& name) const;

  template <class T>
  T* GetBehaviour() const {
    for (const auto& [state, behaviour] : behaviours_) {
      if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
    }
    return nullptr;
  }
  // Every behaviour of that kind, in the order of their states.
  template <class T>
  std::vector<T*> GetBehaviours() const {
    std::vector<T*> found;
    for (const auto& [state, behaviour] : behaviours_) {
      if (auto* each = dynamic_cast<T*>(behaviour.get())) found.push_back(each);
    }
    return found;
  }

  std::string initialState;  // Entered whenever the animator is shown.
  bool unscaled = false;

 private:
  using StatePtr = std::shared_ptr<const AnimatorState>;

  void OnDisable() override;
  void OnLateFrame() override;

  const StatePtr& StateNamed(std::string_view name) const;
  void AddState(StatePtr state);
  void AddTransitions(const Element& parent, std::vector<AnimatorTransition>& transitions);
  void Enter(StatePtr state, float progress);
  void Tell(void (StateBehaviour::*hook)(Animator&), const StatePtr& state);
  void Advance(float seconds);
  void TakeTransition();

  std::map<std::string, StatePtr, std::less<>> states_;
  std::vector<AnimatorTransition> anyState_;
  std::map<std::string, int> parameters_;
  std::vector<std::pair<StatePtr, std::unique_ptr<StateBehaviour>>> behaviours_;
  StatePtr current_;
  double time_ = 0;
  float speed_ = 1;
  unsigned jumps_ = 0;  // Lets a loop notice that a callback changed state or time.
  bool fresh_ = false;  // No time has passed since the state was entered.
  bool begun_ = false;
};

}  // namespace velkars

#define REGISTER_STATE_BEHAVIOUR(Type)                                                       \
  [[maybe_unused]] static const bool kBehaviour##Type = ::velkars::StateBehaviour::Register( \
      #Type, [] { return std::unique_ptr<::velkars::StateBehaviour>(new Type()); })
