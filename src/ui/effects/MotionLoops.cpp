// Decorations that turn or move their node without end. Only templates name them.

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"

namespace velkars {

namespace {

Tween Endless(const Tween& tween) { return tween.Ease(Ease::Linear).Loops(-1); }

// Turns about y, by degrees a step.
class Rotation : public Component {
  void Bind(Binder& bind) override { BIND(bind, Speed); }
  void OnFixedStep() override { GetNode()->SetLocalEuler(GetNode()->LocalEuler() + Vec3(0, Speed, 0)); }

  float Speed = 0;
};

// Turns about z, by degrees a second.
class RotateScript : public Component {
  void Bind(Binder& bind) override { BIND(bind, Speed, dir); }
  void OnFixedStep() override { GetNode()->Rotate({0, 0, (dir ? Speed : -Speed) * Time::Delta()}); }

  float Speed = 0;
  bool dir = false;
};

// Turns about one of its own axes, by degrees a second.
class Rotate_3D : public Component {
  void Bind(Binder& bind) override { BIND(bind, axis, speed, clockwise); }
  void OnFixedStep() override {
    GetNode()->Rotate(Vec3(axis == 0, axis == 1, axis == 2) * (clockwise ? -speed : speed) * Time::Delta());
  }

  int axis = 0;
  float speed = 0;
  bool clockwise = false;
};

// Drifts to and fro along one axis, around where it began.
class Drift : public Component {
 protected:
  explicit Drift(int axis) : axis_(axis) {}
  void TakeStart() { start_ = GetNode()->LocalPosition()[axis_]; }

 private:
  void Bind(Binder& bind) override { BIND(bind, Range, Speed, Direction); }
  void OnFixedStep() override {
    Vec3 position = GetNode()->LocalPosition();
    position[axis_] += Speed * Direction * Time::Delta();
    GetNode()->SetLocalPosition(position);
    if (position[axis_] > start_ + Range) Direction = -1;
    if (position[axis_] < start_ - Range) Direction = 1;
  }

  float Range = 0, Speed = 0, Direction = 1;
  int axis_;
  float start_ = 0;
};

// Up and down.
class MovePingpong : public Drift {
 public:
  MovePingpong() : Drift(1) {}
  void OnWake() override { TakeStart(); }
};

// Left and right.
class MoveXPingpong : public Drift {
 public:
  MoveXPingpong() : Drift(0) {}
  void OnEnable() override { TakeStart(); }
};

// Laps to an anchored position.
class Loop_BG_UGUI : public Component {
  void Bind(Binder& bind) override { BIND(bind, MovePost, A_Lap_Time); }
  void OnStart() override { Endless(Tween::AnchorPos(this, MovePost, A_Lap_Time)); }

  Vec2 MovePost;
  float A_Lap_Time = 1;
};

// Laps to a local position.
class MoveLoop : public Component {
  void Bind(Binder& bind) override { BIND(bind, Move_Post, A_Lap_Time); }
  void OnStart() override { Endless(Tween::LocalMove(this, Move_Post, A_Lap_Time)); }

  Vec3 Move_Post;
  float A_Lap_Time = 1;
};

// Laps to an anchored position, from the beginning each time that it is shown.
class MoveLoopAn : public Component {
  void Bind(Binder& bind) override { BIND(bind, RectRoot, Move_Post, A_Lap_Time); }
  void OnWake() override { start_ = RectRoot->AnchoredPosition(); }
  void OnEnable() override {
    RectRoot->SetAnchoredPosition(start_);
    lap_ = Endless(Tween::AnchorPos(RectRoot, Move_Post, A_Lap_Time));
  }
  void OnDisable() override { lap_.Kill(); }

  Ref<Node> RectRoot;
  Vec2 Move_Post, start_;
  float A_Lap_Time = 1;
  Tween lap_;
};

// Laps a wide strip to the left.
class MoveLoopObj : public Component {
  void Bind(Binder& bind) override { BIND(bind, UseTime); }
  void OnWake() override { Endless(Tween::AnchorPosX(this, -2655, UseTime)); }

  int UseTime = 10;
};

// Goes out, stays, and comes back.
class MovePingpongTween : public Component {
  void Bind(Binder& bind) override { BIND(bind, Range, MoveTime, StayTime, EaseType); }
  void OnWake() override {
    const Vec3 start = GetNode()->LocalPosition();
    Tween::Sequence(this)
        .Append(Tween::LocalMove(this, start + Range, MoveTime).Ease(EaseType))
        .Insert(MoveTime + StayTime, Tween::LocalMove(this, start, MoveTime).Ease(EaseType))
        .Loops(-1);
  }

  Vec3 Range;
  float MoveTime = 1, StayTime = 0;
  Ease EaseType = Ease::Linear;
};

}  // namespace

REGISTER_COMPONENT(Rotation);
REGISTER_COMPONENT(RotateScript);
REGISTER_COMPONENT(Rotate_3D);
REGISTER_COMPONENT(MovePingpong);
REGISTER_COMPONENT(MoveXPingpong);
REGISTER_COMPONENT(Loop_BG_UGUI);
REGISTER_COMPONENT(MoveLoop);
REGISTER_COMPONENT(MoveLoopAn);
REGISTER_COMPONENT(MoveLoopObj);
REGISTER_COMPONENT(MovePingpongTween);

}  // namespace velkars
