// Decorations that swell and fade. Only templates name them.

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "ui/effects/Paintable.h"

namespace velkars {

namespace {

Tween Grow(NodeArg node, Vec3 scale, float seconds) { return Tween::Scale(node, scale, seconds).Ease(Ease::Linear); }

// One ring: it grows while it fades, and hides itself when it is gone.
class SpreadAndFade : public Component {
  void Bind(Binder& bind) override { BIND(bind, FadeSpeed, SpreadSpeed); }
  void OnFixedStep() override {
    const float alpha = paintable::ColorOf(this).a - FadeSpeed * Time::Delta();
    const bool isAlive = alpha >= 0;
    paintable::SetAlpha(this, isAlive ? alpha : 1);
    GetNode()->SetLocalScale(isAlive ? GetNode()->LocalScale() + Vec3(1, 1, 0) * SpreadSpeed * Time::Delta() : Vec3(1));
    SetVisible(isAlive);
  }

  float FadeSpeed = 1, SpreadSpeed = 1;
};

// Sends out rings at a fixed interval, five at most. `Target` lies outside `Root`.
class SpreadAndFadeGenerator : public Component {
  static constexpr int kRingCount = 5;

  void Bind(Binder& bind) override { BIND(bind, Root, Target, WaitTime); }

  void OnEnable() override {
    for (int index = 0; index < kRingCount; ++index) {
      Node* ring = Target->GetNode()->Clone(Root);
      ring->SetLocalScale(1);
      ring->SetLocalPosition(Vec3(0));
      ring->SetActive(false);
    }
    StartRoutine(Emit());
  }

  void OnDisable() override {
    StopAllRoutines();
    if (Root) Root->DestroyChildren();
  }

  Routine Emit() {
    while (true) {
      const auto idle = std::ranges::find(Root->Children(), false, &Node::IsActive);
      if (idle != Root->Children().end()) (*idle)->SetActive(true);
      co_await Seconds(WaitTime);
    }
  }

  Ref<Node> Root;
  Ref<SpreadAndFade> Target;
  float WaitTime = 1;
};

// A pulse: it swells while its image dims, then sinks while it brightens.
class SpreadEffect : public Component {
  void Bind(Binder& bind) override { BIND(bind, ImageSpread, targetScale, endTargetScale); }
  void OnWake() override {
    pulse_ = Tween::Sequence(this)
                 .Insert(0, Grow(this, targetScale, 0.4f))
                 .Insert(0, paintable::Fade(ImageSpread, 0.5f, 0.4f))
                 .Insert(0.4f, Grow(this, endTargetScale, 0.7f))
                 .Insert(0.4f, paintable::Fade(ImageSpread, 1, 0.5f))
                 .Loops(-1);
  }
  void OnEnable() override { pulse_.PlayForward(); }
  void OnDisable() override { pulse_.Pause(); }

  Ref<Node> ImageSpread;
  Vec3 targetScale{1.07f, 1.07f, 1}, endTargetScale{0.95f, 0.95f, 1};
  Tween pulse_;
};

// Two rings, the inner of which ends each lap where the outer begins.
class SpreadFullEffect : public Component {
  void Bind(Binder& bind) override { BIND(bind, Effect_N, Effect_W, Speed, MaxSize); }
  void OnStart() override {
    const float middle = (MaxSize - 1) / 2 + 1;
    paintable::SetColor(Effect_W, Color::White().WithAlpha(0.5f));
    Effect_W->SetLocalScale(middle);
    Tween::Sequence(this)
        .Append(paintable::Fade(Effect_N, 0.5f, Speed))
        .Join(Grow(Effect_N, Vec3(middle), Speed))
        .Join(paintable::Fade(Effect_W, 0, Speed))
        .Join(Grow(Effect_W, Vec3(MaxSize), Speed))
        .Loops(-1);
  }

  Ref<Node> Effect_N, Effect_W;
  float Speed = 1, MaxSize = 1.5f;
};

// After a wait, an image swells and fades again and again.
class SwellLoop : public Component {
 protected:
  void Bind(Binder& bind) override { BIND(bind, waitTime, speed); }
  void Begin(Vec3 scale) {
    Reset();
    loop_ = Tween::Sequence(this).Append(Grow(image_, scale, speed)).Join(paintable::Fade(image_, 0, speed));
    loop_.Delay(waitTime).Loops(-1);
  }

  Ref<Node> image_;
  float waitTime = 0, speed = 1;
  Tween loop_;

 private:
  void OnDisable() override {
    loop_.Kill();
    if (image_) Reset();
  }
  void Reset() {
    image_->SetLocalScale(1);
    image_->SetLocalPosition(Vec3(0));
    paintable::SetColor(image_, Color::White());
  }
};

// It also rises.
class SpreadLoop : public SwellLoop {
  void Bind(Binder& bind) override {
    SwellLoop::Bind(bind);
    bind.Field("Image", image_);
  }
  void OnEnable() override {
    Begin({1.1f, 1.1f, 1});
    loop_.Join(Tween::LocalMoveY(image_, 28, speed).Ease(Ease::Linear));
  }
};

// It stays in place.
class SpreadLoop_Remodel : public SwellLoop {
  void Bind(Binder& bind) override {
    SwellLoop::Bind(bind);
    bind.Field("Img", image_);
  }
  void OnEnable() override { Begin(Vec3(1.1f)); }
};

}  // namespace

REGISTER_COMPONENT(SpreadAndFade);
REGISTER_COMPONENT(SpreadAndFadeGenerator);
REGISTER_COMPONENT(SpreadEffect);
REGISTER_COMPONENT(SpreadFullEffect);
REGISTER_COMPONENT(SpreadLoop);
REGISTER_COMPONENT(SpreadLoop_Remodel);

}  // namespace velkars
