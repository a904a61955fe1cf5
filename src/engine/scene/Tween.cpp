/*
 * Plays tweens and sequences of tweens from one shared list that the engine steps once a frame. A
 * Tween is a weak handle, and its calls reach the TweenState through With, which does nothing once
 * the tween has ended. Step turns frame time into a position, Seek turns the position into loops
 * and callbacks, and Show eases it and drives either the value or the items of a sequence. An item
 * leaves the list and is moved by its sequence alone. Callbacks may move, kill or add tweens at
 * any point, so the loops here check for that after running them.
 */
#include "engine/scene/Tween.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/scene/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace velkars {

// A tween is a function of its position in time, so playing, completing and rewinding are all one Seek.
struct TweenState {
  // Skip moves a tween without its start, update, loop and complete callbacks, as when going
  // backwards, rewinding or jumping.
  enum class Calls { Run, Skip };

  struct Item {
    double at;
    std::shared_ptr<TweenState> tween;
  };

  // Frame times are floats: without it, thirty sixtieths may fall short of half a second.
  static constexpr double kAllowance = 1e-5;

  Lifetime owner;
  Lifetime ownerNode;
  // The owner's node, read while ownerNode lives: where the tween belongs when its scene is left or unloaded.
  const Node* node = nullptr;
  std::string id;
  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::function<float(float)> curve;
  float speed = 1;
  Tween::Options options;
  std::function<Tween::Apply(Tween::Options)> begin;
  Tween::Apply apply;
  Callback<> onStart, onUpdate, onLoop, onComplete, onKill;

  bool isSequence = false;
  std::vector<Item> items;  // By starting time.
  double lastAppendedAt = 0;
  // How far the items have been played. It is -1 before the first, so that an edge at 0 still lies
  // ahead.
  double itemTime = -1;

  double waited = 0;
  double position = 0;
  int loop = 0;
  bool unscaled = false;
  bool keepAlive = false;
  bool nested = false;
  bool started = false;
  bool complete = false;
  bool paused = false;
  bool held = false;  // Apart from paused, so that one its owner paused stays so when its scene shows again.
  bool backwards = false;
  bool killed = false;

  // An empty slot means that no owner was given, and such a tween lives until it is killed or
  // completes.
  bool HasOwner() const { return !owner.slot || owner.IsAlive(); }
  bool IsActive() const { return !killed && HasOwner(); }
  double Total() const { return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops; }
  const Scene* GetScene() const { return ownerNode.IsAlive() ? node->GetScene() : nullptr; }
  bool IsReversed(int index) const { return loopType == LoopType::Yoyo && index % 2 == 1; }

  // By value, because a callback may replace itself.
  void Fire(Callback<> call, Calls calls) const {
    if (call && calls == Calls::Run && IsActive()) Guard("tween callback", call);
  }

  // The flag is set before the callback runs, so a callback that kills the tween again does
  // nothing.
  void Kill() {
    if (std::exchange(killed, true)) return;
    if (onKill && HasOwner()) Guard("tween callback", onKill);
  }

  // Calls begin on the first drive only, which is when the start value is read; later drives and
  // restarts reuse the same apply.
  void Drive(float progress) {
    if (!begin || !IsActive()) return;
    const bool succeeded = Guard("tween", [&] {
      if (!apply) apply = begin(options);
      apply(progress);
    });
    // Set directly and not through Kill, so a tween that failed ends without its kill callback.
    if (!succeeded) killed = true;
  }

  void RewindItems(double time) {
    // The last item is undone first: where two items change the same value, the start of the
    // earlier one is what remains.
    for (const Item& item : items | std::views::reverse) {
      if (!item.tween->started) continue;
      item.tween->Seek(time - item.at, Calls::Skip);
      // An item that now lies ahead counts as new, so its start callback runs again. With a time
      // of -1 this holds even for an item at 0.
      if (time < item.at) item.tween->started = item.tween->complete = false;
    }
    itemTime = time;
  }

  // Stops wherever an item starts or ends, so that callbacks run in the order of their times.
  void AdvanceItems(double time, Calls calls) {
    // With items at 0 to 1 and 1 to 2, a step from 0.9 to 1.5 stops at 1, where the first
    // completes and the second starts, and then goes on to 1.5.
    while (itemTime < time && IsActive()) {
      double next = time;
      for (const Item& item : items) {
        for (double edge : {item.at, item.at + item.tween->Total()}) {
          if (edge > itemTime) next = std::min(next, edge);
        }
      }
      itemTime = next;
      for (std::size_t i = 0; i < items.size() && IsActive() && itemTime == next; ++i) {
        // A copy, because a callback may insert into items and move the vector's storage.
        const Item item = items[i];
        if (item.at <= next + kAllowance && !item.tween->complete) item.tween->Seek(next - item.at, calls);
      }
      if (itemTime != next) return;  // A callback moved the sequence.
    }
  }

  void Show(double fraction, Calls calls) {
    // Yoyo plays its odd loops from the end: a fraction of 0.25 becomes 0.75.
    if (IsReversed(loop)) fraction = 1 - fraction;
    const auto progress = static_cast<float>(fraction);
    const float eased = curve ? curve(progress) : ApplyEase(ease, progress);
    // Incremental adds the loops already done, so halfway through the third loop a linear tween
    // gets 2.5.
    if (!isSequence) return Drive(eased + (loopType == LoopType::Incremental ? static_cast<float>(loop) : 0));
    // A linear sequence uses the fraction itself, which has not been rounded to float.
    const double time = duration * (curve || ease != Ease::Linear ? eased : fraction);
    if (time < itemTime) return RewindItems(time);
    AdvanceItems(time, calls);
  }

  // Moves to a time counted over all loops, without the delay. For three loops of 0.5, a step to
  // 1.2 finishes loops 0 and 1 with their callbacks and shows loop 2 at 0.4.
  void Seek(double target, Calls calls) {
    if (!IsActive()) return;
    if (!std::exchange(started, true)) Fire(onStart, calls);
    const bool reachesEnd = target + kAllowance >= Total();
    // destination remembers what this call set; a different position later means that a callback
    // moved the tween, and this call must stop.
    const double destination = position = reachesEnd ? Total() : std::max(target, 0.0);
    int targetLoop = duration > 0 ? FloorToInt((position + kAllowance) / duration) : 0;
    // At the very end the position divides into one loop too many, so the last loop is kept and
    // shown as finished.
    if (loops > 0) targetLoop = reachesEnd ? loops - 1 : std::min(targetLoop, loops - 1);

    for (; loop < targetLoop && IsActive(); ++loop) {
      Show(1, calls);
      Fire(onLoop, calls);
      if (position != destination) return;
      // A forward loop starts with its items undone. A reversed one starts from their end, so they
      // are left as they are.
      if (isSequence && !IsReversed(loop + 1)) RewindItems(-1);
    }
    loop = targetLoop;
    Show(reachesEnd || duration <= 0 ? 1 : std::clamp(position / duration - loop, 0.0, 1.0), calls);
    Fire(onUpdate, calls);
    if (position != destination) return;  // A callback moved the tween.

    // Goes on only when the end is newly reached, so the complete callback does not run again
    // while the tween stays there.
    if (std::exchange(complete, reachesEnd) || !reachesEnd) return;
    Fire(onLoop, calls);
    Fire(onComplete, calls);
    // A callback that restarted the tween has cleared complete, and the tween lives on. An item is
    // also kept, for its sequence may loop or rewind.
    if (complete && !keepAlive && !nested) Kill();
  }

  void Rewind() {
    // With no duration, a seek to 0 would count as reaching the end.
    if (started && duration > 0) Seek(0, Calls::Skip);
    if (isSequence) RewindItems(-1);
    position = waited = 0;
    complete = backwards = false;
  }

  void Step() {
    // A completed tween that was kept alive moves again only backwards or after a rewind.
    if (nested || paused || held || !IsActive() || (complete && !backwards)) return;
    double seconds = (unscaled ? Time::UnscaledDelta() : Time::Delta()) * speed;
    if (backwards) {
      Seek(position - seconds, Calls::Skip);
      // Playing backwards ends in a pause at the start, not in a kill.
      paused = position <= 0;
      return;
    }
    if (waited < delay) {
      waited += seconds;
      if (waited < delay) return;
      // Time left over from the delay is played: with 0.4 of 0.5 waited, a step of 0.2 leaves 0.1.
      seconds = waited - delay;
    }
    Seek(position + seconds, Calls::Run);
  }
};

namespace {

using StatePtr = std::shared_ptr<TweenState>;

std::vector<StatePtr>& AllTweens() {
  // Never deleted, so the list outlasts static destruction; the shutdown hook below empties it.
  static auto* all = new std::vector<StatePtr>;
  return *all;
}

void StepAll() {
  // Goes by index up to the count at the start: callbacks may add tweens and move the storage, and
  // the new ones wait for the next step.
  for (std::size_t i = 0, count = AllTweens().size(); i < count; ++i) AllTweens()[i]->Step();
  // The only removal during a run, so the loops over the list need not expect it to shrink. A
  // nested tween is then held by its sequence.
  std::erase_if(AllTweens(), [](const StatePtr& state) { return state->nested || !state->IsActive(); });
}

[[maybe_unused]] const bool kHooked =
    Application::AddHook(Phase::Tweens, StepAll) && Application::AddShutdownHook([] { AllTweens().clear(); });

// Passes over nested tweens, so a sequence is acted on as a whole and counts as one.
template <class Filter>
int ForEach(Filter filter, void (*action)(TweenState&)) {
  int reached = 0;
  for (std::size_t i = 0, count = AllTweens().size(); i < count; ++i) {
    TweenState& state = *AllTweens()[i];
    if (state.nested || !state.IsActive() || !filter(state)) continue;
    action(state);
    ++reached;
  }
  return reached;
}

// A component matches only its own tweens, a node also those of its components. A null owner
// matches none, not the tweens without an owner.
auto OwnedBy(const Object* owner) {
  return [owner](const TweenState& state) {
    return owner && (state.owner == owner->GetLifetime() || state.ownerNode == owner->GetLifetime());
  };
}

auto WithId(std::string_view id) {
  return [id](const TweenState& state) { return !id.empty() && state.id == id; };
}

void KillOne(TweenState& state) { state.Kill(); }
void PauseOne(TweenState& state) { state.paused = true; }
void HoldOne(TweenState& state) { state.held = true; }
void ReleaseOne(TweenState& state) { state.held = false; }
void EndOne(TweenState& state) { state.killed = true; }
void PlayOne(TweenState& state) { state.paused = false; }

void CompleteOne(TweenState& state) {
  // The total of an endless tween is infinite and gives no last loop to seek to.
  if (state.loops >= 0 && !state.complete) state.Seek(state.Total(), TweenState::Calls::Run);
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
  // The lock keeps the state alive while change runs, even if that ends the tween.
  if (const StatePtr state = state_.lock(); state && state->IsActive()) change(*state);
  return *this;
}

Tween Tween::Custom(const Object* owner, float seconds, std::function<Apply(Options)> begin) {
  const StatePtr& state = AllTweens().emplace_back(std::make_shared<TweenState>());
  if (owner) state->owner = owner->GetLifetime();
  if (const auto* component = dynamic_cast<const Component*>(owner); component && component->GetNode()) {
    state->node = component->GetNode();
  } else {
    // Null for an owner that is neither a component nor a node; HoldIn and EndIn then pass the
    // tween by.
    state->node = dynamic_cast<const Node*>(owner);
  }
  if (state->node) state->ownerNode = state->node->GetLifetime();
  state->duration = seconds > 0 ? seconds : 0;
  state->begin = std::move(begin);
  Tween tween;
  tween.state_ = state;
  return tween;
}

Tween Tween::DelayedCall(const Object* owner, float seconds, Callback<> call) {
  return Custom(owner, seconds, nullptr).OnComplete(std::move(call));
}

Tween Tween::Sequence(const Object* owner) {
  // Linear replaces the default OutQuad, which would warp the times of the items. The duration
  // starts at 0 and grows with each insert.
  return Custom(owner, 0, nullptr).Ease(Ease::Linear).With([](TweenState& state) { state.isSequence = true; });
}

int Tween::KillAll(const Object* owner) { return ForEach(OwnedBy(owner), KillOne); }
int Tween::CompleteAll(const Object* owner) { return ForEach(OwnedBy(owner), CompleteOne); }
int Tween::PauseAll(const Object* owner) { return ForEach(OwnedBy(owner), PauseOne); }
int Tween::PlayAll(const Object* owner) { return ForEach(OwnedBy(owner), PlayOne); }
int Tween::KillId(std::string_view id) { return ForEach(WithId(id), KillOne); }
int Tween::CompleteId(std::string_view id) { return ForEach(WithId(id), CompleteOne); }
int Tween::PauseId(std::string_view id) { return ForEach(WithId(id), PauseOne); }
int Tween::PlayId(std::string_view id) { return ForEach(WithId(id), PlayOne); }
void Tween::KillEverything() {
  ForEach([](const TweenState&) { return true; }, KillOne);
}

int Tween::HoldIn(const Scene* scene, bool held) {
  return ForEach([scene](const TweenState& state) { return scene && state.GetScene() == scene; },
                 held ? HoldOne : ReleaseOne);
}

int Tween::EndIn(const Scene* scene) {
  // As the end of their owners, which follows on the next frame: without their kill callbacks.
  return ForEach([scene](const TweenState& state) { return scene && state.GetScene() == scene; }, EndOne);
}

int Tween::RunningCount() {
  return ForEach([](const TweenState&) { return true; }, [](TweenState&) {});
}

bool Tween::IsTweening(const Object* owner) {
  // Paused and held tweens count; one that was kept alive after completing does not.
  return ForEach([&](const TweenState& state) { return !state.complete && OwnedBy(owner)(state); },
                 [](TweenState&) {}) > 0;
}

Tween Tween::Ease(enum Ease ease) const {
  return With([&](TweenState& state) { state.ease = ease; });
}
Tween Tween::Ease(std::function<float(float)> curve) const {
  return With([&](TweenState& state) { state.curve = std::move(curve); });
}
Tween Tween::Delay(float seconds) const {
  return With([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::Loops(int count, LoopType type) const {
  return With([&](TweenState& state) {
    state.loops = count == 0 ? 1 : count;
    state.loopType = type;
  });
}

Tween Tween::Unscaled(bool unscaled) const {
  return With([&](TweenState& state) { state.unscaled = unscaled; });
}
Tween Tween::Speed(float timeScale) const {
  return With([&](TweenState& state) { state.speed = timeScale; });
}
Tween Tween::Id(std::string id) const {
  return With([&](TweenState& state) { state.id = std::move(id); });
}

Tween Tween::From() const {
  return With([](TweenState& state) {
    state.options.from = true;
    // Drives at once, which fixes the options and the start value, so Relative has to be called
    // before From.
    state.Drive(0);
  });
}

Tween Tween::Relative() const {
  return With([](TweenState& state) { state.options.relative = true; });
}
Tween Tween::KeepAlive() const {
  return With([](TweenState& state) { state.keepAlive = true; });
}
Tween Tween::OnStart(Callback<> call) const {
  return With([&](TweenState& state) { state.onStart = std::move(call); });
}
Tween Tween::OnUpdate(Callback<> call) const {
  return With([&](TweenState& state) { state.onUpdate = std::move(call); });
}
Tween Tween::OnLoop(Callback<> call) const {
  return With([&](TweenState& state) { state.onLoop = std::move(call); });
}
Tween Tween::OnComplete(Callback<> call) const {
  return With([&](TweenState& state) { state.onComplete = std::move(call); });
}
Tween Tween::OnKill(Callback<> call) const {
  return With([&](TweenState& state) { state.onKill = std::move(call); });
}

Tween Tween::Append(const Tween& tween) const {
  // Marks the present end as the place for this tween and for later Joins: after a tween of 1
  // second, both go in at 1.
  return With([&](TweenState& state) { state.lastAppendedAt = state.duration; }).Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
  return With([&](TweenState& state) { Insert(static_cast<float>(state.lastAppendedAt), tween); });
}

Tween Tween::Insert(float at, const Tween& tween) const {
  return With([&](TweenState& state) {
    const StatePtr child = tween.state_.lock();
    // A tween can belong to one sequence only, and not to itself.
    if (!child || child->nested || child.get() == &state || !state.isSequence) return;
    child->nested = true;
    if (child->loops < 0) child->loops = 1;
    // The delay becomes part of the starting time, because Step, which counts delays, passes over
    // nested tweens. Inserted at 1 with a delay of 0.5, the tween starts at 1.5.
    const double start = std::max(at, 0.0f) + child->delay;
    // upper_bound puts a tween after those with the same start, so they run in the order of
    // insertion.
    state.items.insert(std::ranges::upper_bound(state.items, start, {}, &TweenState::Item::at), {start, child});
    state.duration = std::max(state.duration, start + child->Total());
  });
}

Tween Tween::AppendInterval(float seconds) const {
  return With([&](TweenState& state) {
    state.lastAppendedAt = state.duration;
    state.duration += std::max(seconds, 0.0f);
  });
}

Tween Tween::PrependInterval(float seconds) const {
  return With([&](TweenState& state) {
    for (TweenState::Item& item : state.items) item.at += seconds;
    state.lastAppendedAt += seconds;
    state.duration += seconds;
  });
}

Tween Tween::AppendCallback(Callback<> call) const { return InsertCallback(Duration(), std::move(call)); }

Tween Tween::InsertCallback(float at, Callback<> call) const {
  // The call is made inside With, so an ended handle creates no loose tween that would fire by
  // itself.
  return With([&](TweenState&) { Insert(at, DelayedCall(nullptr, 0, std::move(call))); });
}

Tween Tween::Play() const { return With(PlayOne); }
Tween Tween::Pause() const { return With(PauseOne); }
void Tween::PlayForward() const {
  Play().With([](TweenState& state) { state.backwards = false; });
}
void Tween::PlayBackwards() const {
  Play().With([](TweenState& state) { state.backwards = true; });
}
void Tween::Restart() const {
  Play().With([](TweenState& state) { state.Rewind(); });
}
void Tween::Rewind() const {
  Pause().With([](TweenState& state) { state.Rewind(); });
}

void Tween::Goto(float seconds) const {
  With([&](TweenState& state) {
    // Counts the delay as over, or the next step would still wait for it.
    state.waited = state.delay;
    state.Seek(seconds, TweenState::Calls::Skip);
  });
}

void Tween::Complete() const { With(CompleteOne); }
void Tween::Kill() const { With(KillOne); }

bool Tween::IsActive() const {
  const StatePtr state = state_.lock();
  return state && state->IsActive();
}

bool Tween::IsPlaying() const {
  return IsActive() && !state_.lock()->paused && (!IsComplete() || state_.lock()->backwards);
}
// An ended tween counts as complete, so a routine that awaits one goes on after a kill too.
bool Tween::IsComplete() const { return !IsActive() || state_.lock()->complete; }
float Tween::Duration() const { return IsActive() ? static_cast<float>(state_.lock()->duration) : 0; }
// Runs over all loops, unlike Duration: three loops of 0.5 go up to 1.5.
float Tween::Elapsed() const { return IsActive() ? static_cast<float>(state_.lock()->position) : 0; }

Wait Tween::operator co_await() const {
  // Captures a copy of the handle, since the awaited one may be a temporary. Being weak, it does
  // not keep the tween alive.
  return Until([tween = *this] { return tween.IsComplete(); });
}

}  // namespace velkars
