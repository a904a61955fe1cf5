#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ease.h"

namespace velkars {

struct TweenState;
class Scene;

// What would outlive the view that hands it to a tween: a function that is not a Callback, and so has no owner.
template <class Function>
concept BareFunction = !std::derived_from<std::decay_t<Function>, Callback<>>;

enum class LoopType { Restart, Yoyo, Incremental };
// How a rotation reaches its angles: by the shorter way, through the whole difference, or by adding them.
enum class RotateMode { Shortest, Full, Add };
enum class PathType { Linear, Curved };

// A handle to a running animation of a value, or to a sequence of them. It starts on the next tween step, reads its
// start value then, eases OutQuad, goes on while its node is hidden and ends with its owner. Every call on an
// empty or ended handle does nothing. A routine can `co_await` it.
class Tween {
 public:
  // Gets the eased progress; beyond 1 in incremental loops.
  using Apply = std::function<void(float progress)>;
  // What From and Relative ask of a tween's end value.
  struct Options {
    bool from = false;
    bool relative = false;
  };

  Tween() = default;

  // `begin` runs when the tween starts and answers the function that drives it. A null owner is the whole run.
  static Tween Custom(const Object* owner, float seconds, std::function<Apply(Options)> begin);
  // Any number, vector or colour.
  template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
  static Tween To(const Object* owner, Getter get, Setter set, std::type_identity_t<T> to, float seconds) {
    return Custom(owner, seconds, [=](Options options) mutable -> Apply {
      T start = get();
      T end = options.relative ? start + to : to;
      if (options.from) std::swap(start, end);
      return [=](float progress) mutable { set(progress == 1 ? end : Mix(start, end, progress)); };
    });
  }
  template <class T, class Setter>
  static Tween Value(const Object* owner, T from, std::type_identity_t<T> to, float seconds, Setter set) {
    return To(owner, [from] { return from; }, std::move(set), to, seconds);
  }
  static Tween DelayedCall(const Object* owner, float seconds, Callback<> call);
  // Linear by default. A tween in it whose own owner is gone still takes its time.
  static Tween Sequence(const Object* owner);

  static Tween Move(NodeArg node, Vec3 to, float seconds);  // In the world.
  static Tween MoveX(NodeArg node, float to, float seconds);
  static Tween MoveY(NodeArg node, float to, float seconds);
  static Tween MoveZ(NodeArg node, float to, float seconds);
  static Tween LocalMove(NodeArg node, Vec3 to, float seconds);
  static Tween LocalMoveX(NodeArg node, float to, float seconds);
  static Tween LocalMoveY(NodeArg node, float to, float seconds);
  static Tween LocalMoveZ(NodeArg node, float to, float seconds);
  static Tween AnchorPos(NodeArg node, Vec2 to, float seconds);
  static Tween AnchorPosX(NodeArg node, float to, float seconds);
  static Tween AnchorPosY(NodeArg node, float to, float seconds);
  static Tween SizeDelta(NodeArg node, Vec2 to, float seconds);
  static Tween Scale(NodeArg node, Vec3 to, float seconds);
  static Tween Scale(NodeArg node, float to, float seconds);
  static Tween ScaleX(NodeArg node, float to, float seconds);
  static Tween ScaleY(NodeArg node, float to, float seconds);
  static Tween Rotate(NodeArg node, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
  static Tween LocalRotate(NodeArg node, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
  static Tween Jump(NodeArg node, Vec3 to, float height, int jumps, float seconds);
  static Tween LocalJump(NodeArg node, Vec3 to, float height, int jumps, float seconds);
  // These three fade out and end where they began. `vibrato` is turns a second.
  static Tween Shake(NodeArg node, float seconds, Vec3 strength, int vibrato = 10);
  static Tween ShakeRotation(NodeArg node, float seconds, Vec3 strength, int vibrato = 10);
  static Tween PunchScale(NodeArg node, Vec3 punch, float seconds, int vibrato = 10);
  // From where the node is through the points, at an even speed.
  static Tween Path(NodeArg node, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear);
  static Tween LocalPath(NodeArg node, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear);

  // These take a pointer or Ref to any component with the methods they call.
  template <class Target>
  static Tween Tint(const Target& target, Color to, float seconds) {
    auto* self = &*target;
    return To(self, [self] { return self->GetColor(); }, [self](Color color) { self->SetColor(color); }, to, seconds);
  }
  template <class Target>
  static Tween Fade(const Target& target, float to, float seconds) {
    auto* self = &*target;
    return To(self, [self] { return self->Alpha(); }, [self](float alpha) { self->SetAlpha(alpha); }, to, seconds);
  }
  template <class Target>
  static Tween Fill(const Target& target, float to, float seconds) {
    auto* self = &*target;
    return To(
        self, [self] { return self->FillAmount(); }, [self](float fill) { self->SetFillAmount(fill); }, to, seconds);
  }
  // Types the text out from nothing; markup takes no time and is always closed.
  template <class Target>
  static Tween Type(const Target& target, std::string text, float seconds) {
    auto* self = &*target;
    return TypeText(self, std::move(text), seconds, [self](const std::string& shown) { self->SetText(shown); });
  }
  static Tween TypeText(const Object* owner, std::string text, float seconds,
                        std::function<void(const std::string&)> set);

  // By owner; a node also stands for its components. Each answers how many tweens it reached.
  static int KillAll(const Object* owner);
  static int CompleteAll(const Object* owner);
  static int PauseAll(const Object* owner);
  static int PlayAll(const Object* owner);
  static bool IsTweening(const Object* owner);
  static int KillId(std::string_view id);
  static int CompleteId(std::string_view id);
  static int PauseId(std::string_view id);
  static int PlayId(std::string_view id);
  static void KillEverything();
  // Those under way, for a count of what a run holds.
  static int RunningCount();
  // By the scene that the owner's node lies in. A scene that is left holds its tweens until it shows again, and one
  // that unloads ends them at once, so that a fade's end does not act for a scene that the player has left.
  static int HoldIn(const Scene* scene, bool held);
  static int EndIn(const Scene* scene);

  Tween Ease(enum Ease ease) const;
  Tween Ease(std::function<float(float)> curve) const;
  Tween Delay(float seconds) const;
  Tween Loops(int count, LoopType type = LoopType::Restart) const;  // -1 is without end.
  Tween Unscaled(bool unscaled = true) const;
  Tween Speed(float timeScale) const;
  Tween Id(std::string id) const;
  Tween From() const;       // Jumps to the given value at once and runs to the present one.
  Tween Relative() const;   // The given value is added to the start.
  Tween KeepAlive() const;  // Stays after completing, to be restarted or played backwards.
  // A callback ends with the owner given here, the component that sets it, which is not the tween's target: the
  // target often outlives the view that animates it. The owner is a pointer or Ref, or nullptr for a call that
  // touches nothing that can go. A Callback brings its own owner.
  template <class Owner, class Function>
  Tween OnStart(const Owner& owner, Function call) const {
    return OnStart(Bound(owner, std::move(call)));
  }
  template <class Owner, class Function>
  Tween OnUpdate(const Owner& owner, Function call) const {
    return OnUpdate(Bound(owner, std::move(call)));
  }
  template <class Owner, class Function>
  Tween OnLoop(const Owner& owner, Function call) const {
    return OnLoop(Bound(owner, std::move(call)));
  }
  template <class Owner, class Function>
  Tween OnComplete(const Owner& owner, Function call) const {
    return OnComplete(Bound(owner, std::move(call)));
  }
  // Also after completing; not when the tween's owner is gone.
  template <class Owner, class Function>
  Tween OnKill(const Owner& owner, Function call) const {
    return OnKill(Bound(owner, std::move(call)));
  }
  Tween OnStart(Callback<> call) const;
  Tween OnUpdate(Callback<> call) const;
  Tween OnLoop(Callback<> call) const;
  Tween OnComplete(Callback<> call) const;
  Tween OnKill(Callback<> call) const;
  // A bare function has no owner to end with: give one, as above.
  template <BareFunction Function>
  Tween OnStart(Function&&) const = delete;
  template <BareFunction Function>
  Tween OnUpdate(Function&&) const = delete;
  template <BareFunction Function>
  Tween OnLoop(Function&&) const = delete;
  template <BareFunction Function>
  Tween OnComplete(Function&&) const = delete;
  template <BareFunction Function>
  Tween OnKill(Function&&) const = delete;

  // For sequences. A tween put in one belongs to it; an endless one plays once there.
  Tween Append(const Tween& tween) const;
  Tween Join(const Tween& tween) const;  // Starts with the one appended last.
  Tween Insert(float at, const Tween& tween) const;
  Tween AppendInterval(float seconds) const;
  Tween PrependInterval(float seconds) const;
  template <class Owner, class Function>
  Tween AppendCallback(const Owner& owner, Function call) const {
    return AppendCallback(Bound(owner, std::move(call)));
  }
  template <class Owner, class Function>
  Tween InsertCallback(float at, const Owner& owner, Function call) const {
    return InsertCallback(at, Bound(owner, std::move(call)));
  }
  Tween AppendCallback(Callback<> call) const;
  Tween InsertCallback(float at, Callback<> call) const;
  template <BareFunction Function>
  Tween AppendCallback(Function&&) const = delete;
  template <BareFunction Function>
  Tween InsertCallback(float at, Function&&) const = delete;

  Tween Play() const;
  Tween Pause() const;
  void PlayForward() const;
  void PlayBackwards() const;
  void Restart() const;
  void Rewind() const;  // To the start, paused.
  void Goto(float seconds) const;
  // Jumps to the end and runs the callbacks on the way, in order. An endless tween is left alone.
  void Complete() const;
  void Kill() const;

  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  bool IsPlaying() const;
  bool IsComplete() const;
  float Duration() const;  // Of one loop.
  float Elapsed() const;
  Wait operator co_await() const;

 private:
  template <class T>
  static T Mix(const T& from, const T& to, float progress) {
    if constexpr (std::is_integral_v<T>) {
      return static_cast<T>(std::llround(from + (static_cast<double>(to) - from) * progress));
    } else {
      return from + (to - from) * progress;
    }
  }
  template <class Change>
  Tween With(Change change) const;
  template <class Owner, class Function>
  static Callback<> Bound(const Owner& owner, Function call) {
    if constexpr (std::is_null_pointer_v<Owner>) {
      return Callback<>(static_cast<const Object*>(nullptr), std::move(call));
    } else {
      return Callback<>(&*owner, std::move(call));
    }
  }

  std::weak_ptr<TweenState> state_;
};

}  // namespace velkars
