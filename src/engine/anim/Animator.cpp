/*
 * Runs a graph of animation states on a node's subtree. Add and Load build the graph from markup,
 * Validate checks its names once it is complete, and CopyGraph shares the states with another
 * animator. OnLateFrame drives playback: it enters the initial state, or moves the clip on, sends
 * the events passed, tells the state's behaviours and takes at most one transition. Handlers and
 * behaviours may change the state or hide the node meanwhile, so jumps_ counts each entry, seek
 * and hiding, and running code compares it to know when to give up.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Time.h"

namespace velkars {

struct AnimatorTransition {
  struct Condition {
    std::string parameter;
    char comparison;  // One of "=!<>".
    int value;

    // Both "=" and "!" end in the last comparison: for "!" with value 0 and actual 3, false ==
    // false holds.
    bool Holds(int actual) const {
      if (comparison == '<') return actual < value;
      return comparison == '>' ? actual > value : (actual == value) == (comparison == '=');
    }
  };

  std::string to;
  std::string trigger;
  std::vector<Condition> conditions;
  float after = 0;  // The progress that the clip must have reached.
  SourceLine where;
};

// Shared between animators through pointers to const, so the playing time and the behaviour
// instances are kept in Animator, and only factories here.
struct AnimatorState {
  std::string name;
  AnimationClip clip;
  float speed = 1;
  std::vector<StateBehaviour::Factory> behaviours;
  std::vector<AnimatorTransition> transitions;
};

namespace {

// Frame times are floats, and their sum may fall just short of a key's time.
constexpr double kAllowance = 1e-5;

// A static inside a function is made on first use, so registrations that run before main in other
// sources find it ready.
std::map<std::string, StateBehaviour::Factory, std::less<>>& BehaviourFactories() {
  static std::map<std::string, StateBehaviour::Factory, std::less<>> factories;
  return factories;
}

// "Open", "!Open", "Mode=2", "Mode!=2", "Mode>2" or "Mode&lt;2".
AnimatorTransition::Condition ParseCondition(std::string_view text) {
  if (text.starts_with('!')) return {std::string(text.substr(1)), '=', 0};
  const std::size_t sign = text.find_first_of("=!<>");
  if (sign == text.npos) return {std::string(text), '!', 0};
  return {std::string(text.substr(0, sign)), text[sign],
          ParseInt(text.substr(std::min(text.size(), sign + (text[sign] == '!' ? 2 : 1))))};
}

float ClipTime(const AnimationClip& clip, double time) {
  // Rounding down also wraps the negative times of reverse play: -0.2 in a clip of 1 second
  // becomes 0.8.
  if (clip.loop) return static_cast<float>(time - std::floor(time / clip.length) * clip.length);
  return time + kAllowance >= clip.length ? clip.length : static_cast<float>(std::max(time, 0.0));
}

void ReadChild(Animator& animator, const Element& element) { animator.Add(element); }

const auto kAnimator = RegisterComponent<Animator>("Animator")
                           .Property("play", &Animator::initialState)
                           .Property("speed", &Animator::Speed, &Animator::SetSpeed)
                           .Property("unscaled", &Animator::unscaled)
                           .Child("Clip", ReadChild)
                           .Child("State", ReadChild)
                           .Child("Any", ReadChild)
                           .Child("Animations", ReadChild)
                           .Copy([](Animator& from, Animator& to) { to.CopyGraph(from); })
                           .Finish(&Animator::Validate);

}  // namespace

bool StateBehaviour::Register(std::string name, Factory factory) {
  return BehaviourFactories().emplace(std::move(name), factory).second;
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Add(const Element& element) {
  if (element.tag == "Animations") {
    element.Allow({"file"});
    // The file is read before the children, so they can reuse its clips.
    if (const Attribute* file = element.Find("file")) Load(file->value);
    for (const Element& child : element.children) Add(child);
    return;
  }
  if (element.tag == "Any") return AddTransitions(element, anyState_);
  if (element.tag != "Clip" && element.tag != "State") element.where.Fail(fmt::format("unknown tag <{}>", element.tag));

  element.Allow({"name", "clip", "loop", "length", "ease", "speed", "behaviour"});
  auto state = std::make_shared<AnimatorState>();
  state->name = element.Require("name").value;
  if (HasState(state->name)) element.where.Fail(fmt::format("the state \"{}\" is given twice", state->name));
  const Attribute* shared = element.Find("clip");
  // A clip can only be taken from a state read earlier. The element's own tracks, events, loop and
  // length are then not read.
  state->clip = shared ? StateNamed(shared->value)->clip : AnimationClip::Read(element, *GetNode());
  state->speed = element.Get("speed", 1.0f);
  for (const std::string& name : element.Get<std::vector<std::string>>("behaviour")) {
    if (!BehaviourFactories().contains(name)) element.where.Fail(fmt::format("unknown behaviour {}", name));
    state->behaviours.push_back(BehaviourFactories().at(name));
  }
  AddTransitions(element, state->transitions);
  AddState(std::move(state));
}

void Animator::Load(std::string_view path) {
  const auto file = Templates::Read(std::string(path));
  if (!file || file->Find("file")) Fail("\"{}\" is not a file of animations", path);
  Add(*file);
}

void Animator::AddState(StatePtr state) {
  for (const auto factory : state->behaviours) behaviours_.emplace_back(state, factory());
  states_[state->name] = state;
}

void Animator::AddTransitions(const Element& parent, std::vector<AnimatorTransition>& transitions) {
  for (const Element& element : parent.children) {
    if (element.tag != "To") continue;
    element.Allow({"state", "on", "when", "after"});
    AnimatorTransition transition{
        .to = element.Require("state").value, .trigger = element.Get<std::string>("on"), .where = element.where};
    for (const std::string& text : element.Get<std::vector<std::string>>("when")) {
      transition.conditions.push_back(element.where.Blame("when", [&] { return ParseCondition(text); }));
      // Being named in a transition is what declares a parameter, with the value 0; SetInt and
      // GetInt throw for other names.
      parameters_.try_emplace(transition.conditions.back().parameter);
    }
    if (!transition.trigger.empty()) parameters_.try_emplace(transition.trigger);
    // With neither trigger nor condition the transition waits for the clip's end; otherwise it can
    // fire at once.
    transition.after = element.Get("after", transition.trigger.empty() && transition.conditions.empty() ? 1.0f : 0.0f);
    transitions.push_back(std::move(transition));
  }
}

// Targets are checked here and not in AddTransitions, because a transition may name a state that
// is read after it.
void Animator::Validate() const {
  const auto check = [&](const std::vector<AnimatorTransition>& transitions) {
    for (const AnimatorTransition& transition : transitions)
      transition.where.Blame("state", [&] { StateNamed(transition.to); });
  };
  if (!initialState.empty()) StateNamed(initialState);
  check(anyState_);
  for (const auto& [name, state] : states_) {
    check(state->transitions);
    for (const AnimationClip::Event& event : state->clip.events) {
      if (!AnimationClip::Receiver(event.call, *GetNode()))
        event.where.Fail(fmt::format("unknown handler {}", event.call.name));
    }
  }
}

void Animator::CopyGraph(const Animator& other) {
  for (const auto& [name, state] : other.states_) AddState(state);
  anyState_ = other.anyState_;
  for (const auto& [name, value] : other.parameters_) parameters_.try_emplace(name);
}

const Animator::StatePtr& Animator::StateNamed(std::string_view name) const {
  const auto found = states_.find(name);
  if (found == states_.end()) Fail("the animator of {} has no state \"{}\"", NodeName(), name);
  return found->second;
}

void Animator::Play(std::string_view state, float progress) { Enter(StateNamed(state), progress); }
// Entering nothing still sets begun_, so the initial state does not start again until the animator
// has been hidden.
void Animator::Stop() { Enter(nullptr, 0); }

void Animator::Sample(std::string_view state, float seconds) {
  const AnimationClip& clip = StateNamed(state)->clip;
  clip.Sample(*GetNode(), ClipTime(clip, seconds));
}

void Animator::Seek(float seconds) {
  if (!current_) return;
  ++jumps_;
  time_ = seconds;
  Sample(current_->name, seconds);
}

bool Animator::HasState(std::string_view state) const { return states_.contains(state); }
float Animator::Length(std::string_view state) const { return StateNamed(state)->clip.length; }

const std::string& Animator::CurrentState() const {
  static const std::string none;
  return current_ ? current_->name : none;
}

bool Animator::IsPlaying() const {
  if (!current_) return false;
  return current_->clip.loop || (speed_ * current_->speed < 0 ? time_ > 0 : Progress() < 1);
}

float Animator::Progress() const {
  if (!current_) return 0;
  // A clip without length counts as finished, so a transition that waits for its end need not
  // wait.
  return current_->clip.length > 0 ? static_cast<float>((time_ + kAllowance) / current_->clip.length) : 1;
}

void Animator::SetInt(const std::string& name, int value) {
  // Called only for its throw; the index below would quietly create an unknown parameter.
  GetInt(name);
  parameters_[name] = value;
}

int Animator::GetInt(const std::string& name) const {
  if (!parameters_.contains(name)) Fail("the animator of {} has no parameter \"{}\"", NodeName(), name);
  return parameters_.at(name);
}

void Animator::OnDisable() {
  if (IsVisibleInHierarchy()) return;  // Disabling alone is a pause.
  // No OnStateExit is sent here. Clearing begun_ lets a later frame enter the initial state anew.
  ++jumps_;
  current_ = nullptr;
  begun_ = false;
}

void Animator::OnLateFrame() {
  if (!begun_ && !initialState.empty()) return Play(initialState);
  if (current_) Advance((unscaled ? Time::UnscaledDelta() : Time::Delta()) * speed_ * current_->speed);
  // Events may have hidden the node, hence the repeated check. The state is copied because a hook
  // may replace current_ while Tell still compares with it.
  if (IsActiveAndEnabled()) Tell(&StateBehaviour::OnStateUpdate, StatePtr(current_));
  if (IsActiveAndEnabled()) TakeTransition();
}

void Animator::Enter(StatePtr state, float progress) {
  const unsigned jump = ++jumps_;
  begun_ = true;
  Tell(&StateBehaviour::OnStateExit, std::exchange(current_, nullptr));
  // If an exit hook entered another state or hid the node, that newer change stands and this one
  // is dropped.
  if (!state || jumps_ != jump) return;
  current_ = state;
  fresh_ = true;
  Seek(progress * state->clip.length);
  // The first pose may itself hide the node, which clears current_.
  if (current_ == state) Tell(&StateBehaviour::OnStateEnter, state);
}

void Animator::Tell(void (StateBehaviour::*hook)(Animator&), const StatePtr& state) {
  for (std::size_t i = 0; i < behaviours_.size() && IsAlive(); ++i) {
    if (behaviours_[i].first == state) Guard("state behaviour", [&] { (*behaviours_[i].second.*hook)(*this); });
  }
}

void Animator::Advance(float seconds) {
  const StatePtr state = current_;
  const AnimationClip& clip = state->clip;
  const unsigned jump = jumps_;
  // Time counts on past the end, so without this a 1 second clip left at 5 would take 4 seconds to
  // start moving backwards.
  if (seconds < 0 && !clip.loop) time_ = std::min<double>(time_, clip.length);
  const double before = time_;
  // Events count in the span after from, up to and including to. A step from 0.5 to 0.6 covers
  // 0.50001 to 0.60001, so an event at 0.6 is sent now and not again next frame. Just after entry
  // the span starts earlier, to catch an event at the very start.
  const double from = before + (std::exchange(fresh_, false) ? -kAllowance : kAllowance);
  time_ += seconds;
  if (!clip.loop) time_ = std::max(time_, 0.0);
  const double to = time_ + kAllowance;
  // A clip that has ended leaves its nodes alone.
  if (ClipTime(clip, time_) != ClipTime(clip, before)) clip.Sample(*GetNode(), ClipTime(clip, time_));

  // A step may cross laps: from 0.9 to 1.2 in a loop of 1 second, laps 0 and 1 are searched, and
  // an event at 0.1 is due at 1.1.
  const int lastLap = clip.loop ? FloorToInt(to / clip.length) : 0;
  for (int lap = clip.loop ? FloorToInt(before / clip.length) : 0; lap <= lastLap; ++lap) {
    for (const AnimationClip::Event& event : clip.events) {
      const double at = static_cast<double>(clip.length) * lap + event.time;
      // Once a handler has changed the state, sought or hidden the animator, the rest of this span
      // no longer applies.
      if (jumps_ != jump) return;
      if (at <= from || at > to) continue;
      if (Node* receiver = AnimationClip::Receiver(event.call, *GetNode()))
        Binder::Send(*receiver, event.call.name, event.call.arguments);
    }
  }
}

void Animator::TakeTransition() {
  const auto take = [&](const AnimatorTransition& transition) {
    const auto holds = [&](const auto& condition) { return condition.Holds(GetInt(condition.parameter)); };
    if (Progress() < transition.after || !std::ranges::all_of(transition.conditions, holds)) return false;
    // The trigger is tested last because the test uses it up; a trigger whose other conditions
    // fail stays set for a later frame.
    if (!transition.trigger.empty() && std::exchange(parameters_[transition.trigger], 0) == 0) return false;
    Play(transition.to);
    return true;
  };
  for (const AnimatorTransition& transition : anyState_) {
    // Only a trigger restarts a state; a condition that goes on holding would do so every frame.
    if ((!transition.trigger.empty() || transition.to != CurrentState()) && take(transition)) return;
  }
  if (!current_) return;
  for (const AnimatorTransition& transition : current_->transitions) {
    if (take(transition)) return;
  }
}

}  // namespace velkars
