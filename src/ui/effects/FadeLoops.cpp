// Decorations that breathe, blink or flip through pictures. Only templates name them.

#include <cmath>

#include "engine/render/RenderAttributes.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "ui/effects/Paintable.h"

namespace velkars {

namespace {

// Swings between `lowest` and 1 with the game's clock.
float SwingingAlpha(float lowest, float speed) {
  // With lowest 0.5 the span is 0.5, so Now * speed at 0, 0.5 and 0.75 gives 0.5, 1 and 0.75; a
  // full swing takes 2 * span / speed. A lowest of 1 or more leaves no span to swing in, so the
  // alpha stays 1.
  const double span = 1 - lowest;
  return span > 0 ? 1 - std::abs(std::fmod(Time::Now() * speed, 2 * span) - span) : 1;
}

// Swings the alpha, and keeps the colour.
class AlphaEffect : public Component {
  void Bind(Binder& bind) override { BIND(bind, mix, Speed); }
  void OnFixedStep() override { paintable::SetAlpha(this, SwingingAlpha(mix, Speed)); }

  float mix = 0, Speed = 2;
};

// Swings the alpha of a colour of its own.
class FadeEffect : public Component {
  void Bind(Binder& bind) override { BIND(bind, MixAlpha, Speed, SetColor); }
  // The whole colour is written each frame, so the alpha bound with SetColor never shows.
  void OnFrame() override { paintable::SetColor(this, SetColor.WithAlpha(SwingingAlpha(MixAlpha, Speed))); }

  float MixAlpha = 0, Speed = 1;
  Color SetColor;
};

// A button's light, which rises and falls between two alphas given in hundredths.
template <int kLowest, int kHighest>
class Breathe : public Component {
  void Bind(Binder& bind) override { BIND(bind, LgtImg, Speed); }
  void OnEnable() override { color_ = LgtImg->GetColor(); }
  void OnFixedStep() override {
    color_.a += (isRising_ ? Speed : -Speed) * Time::Delta();
    // The limit is tested after the alpha has moved, and the step that reaches it only turns the
    // direction, without painting.
    if (isRising_ ? color_.a >= kHighest / 100.0f : color_.a <= kLowest / 100.0f) {
      isRising_ = !isRising_;
    } else if (color_.a > 0 && color_.a < 1) {
      LgtImg->SetColor(color_);
    }
  }

  Ref<Graphic> LgtImg;
  float Speed = 1;
  Color color_;
  bool isRising_ = true;
};

using BtnBreathe = Breathe<0, 100>;
using BtnBreathe2 = Breathe<50, 100>;
using BtnBreathe2Rev = Breathe<0, 50>;

// Fades to a target, stays, and fades back, after a delay.
class HalfBreath : public Component {
  void Bind(Binder& bind) override {
    BIND(bind, AlpType, initial, target, breathTime, remainTime, delayStartTime);
    BIND_OPTIONAL(bind, img, SptRenderer);
  }

  void OnWake() override {
    if (AlpType != 0 && AlpType != 1) return SetEnabled(false);
    // Type 0 drives img and type 1 SptRenderer, or this node itself when that one is not bound.
    shown_ = AlpType == 0 ? img : SptRenderer;
    if (!shown_) shown_ = GetNode();
    paintable::SetColor(shown_, Color::White().WithAlpha(initial));
    // Counts in steps of 1/50 s: 0.1 s gives 5. The 0.001 keeps a product just above a whole
    // number from costing one more step.
    stepsLeft_ = CeilToInt(delayStartTime * 50 - 0.001);
  }

  void OnFixedStep() override {
    if (--stepsLeft_ > 0) return;
    // The sequence must start just once, so the steps end here while the tween runs on. With
    // breathTime 1 and remainTime 0.5 it fades until 1, stays until 1.5 and is back at 2.5.
    SetEnabled(false);
    Tween::Sequence(this)
        .Append(paintable::Fade(shown_, target, breathTime))
        .Insert(breathTime + remainTime, paintable::Fade(shown_, initial, breathTime))
        .Loops(-1);
  }

  Ref<Node> img, SptRenderer, shown_;
  int AlpType = 0, stepsLeft_ = 0;
  float initial = 0, target = 1, breathTime = 1, remainTime = 0, delayStartTime = 0;
};

// Shows its frames in turn.
class SpriteAnimator : public Component {
  void Bind(Binder& bind) override { BIND(bind, Container, frames, FramesPerSeconds); }
  // Without frames the component turns itself off, so OnFrame does not take a remainder by a size
  // of zero.
  void OnWake() override { frames.empty() ? SetEnabled(false) : Container->SetSprite(frames.front()); }
  void OnFrame() override {
    elapsed_ += Time::Delta();
    if (elapsed_ * FramesPerSeconds < 1) return;
    // The surplus is dropped, so a slow frame advances one picture, not several.
    elapsed_ = 0;
    frame_ = (frame_ + 1) % frames.size();
    Container->SetSprite(frames[frame_]);
  }

  Ref<Image> Container;
  std::vector<SpritePtr> frames;
  float FramesPerSeconds = 12, elapsed_ = 0;
  size_t frame_ = 0;
};

// Fades in, shows its pictures in turn and, unless it loops, fades out.
class EasyAnim : public Component {
  static constexpr float kFadeSeconds = 0.2f;

  void Bind(Binder& bind) override { BIND(bind, SpriteList, Speed, isLoop, SetEffect); }

  void OnEnable() override {
    isRunning_ = !SpriteList.empty();
    // Without SetEffect next_ is kept, so the pictures go on from where they stopped.
    if (!SetEffect) return;
    next_ = 0;
    paintable::SetColor(this, Color::White().WithAlpha(0));
    FadeTo(1, kFadeSeconds);
  }

  void OnDisable() override {
    if (SetEffect) FadeTo(0, kFadeSeconds);
  }

  void OnFixedStep() override {
    if (!isRunning_ || (elapsed_ += Time::Delta()) < Speed) return;
    elapsed_ = 0;
    paintable::SetPicture(this, SpriteList[next_]);
    next_ = (next_ + 1) % SpriteList.size();
    // next_ is back at 0 right after the last picture was set, which ends a run that does not
    // loop.
    isRunning_ = next_ != 0 || isLoop;
    if (!isRunning_) FadeTo(0, Speed);
  }

  void FadeTo(float alpha, float seconds) {
    // The old fade must end first, or two would drive the same alpha.
    fade_.Kill();
    fade_ = paintable::Fade(this, alpha, seconds);
  }

  std::vector<SpritePtr> SpriteList;
  float Speed = 0.1f, elapsed_ = 0;
  bool isLoop = false, SetEffect = true, isRunning_ = false;
  size_t next_ = 0;
  Tween fade_;
};

}  // namespace

REGISTER_COMPONENT(AlphaEffect);
REGISTER_COMPONENT(FadeEffect);
REGISTER_COMPONENT(BtnBreathe);
REGISTER_COMPONENT(BtnBreathe2);
REGISTER_COMPONENT(BtnBreathe2Rev);
REGISTER_COMPONENT(HalfBreath);
REGISTER_COMPONENT(SpriteAnimator);
REGISTER_COMPONENT(EasyAnim);

}  // namespace velkars
