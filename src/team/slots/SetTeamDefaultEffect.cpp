/*
 * Drops an image from double size to its normal size while fading it in, and can hide it again
 * afterwards. Each enabling starts the routine anew from the hidden pose.
 */
#include "app/Game.h"

namespace velkars {

namespace {

// Stamps its image in whenever it is shown.
class SetTeamDefaultEffect : public Component {
 public:
  void Bind(Binder& bind) override { BIND(bind, time, AutoClose, NeedWait); }

 private:
  void OnEnable() override { StartRoutine(Appear()); }

  Routine Appear() {
    const Ref<Image> image = GetNode()->Require<Image>();
    Tween::KillAll(GetNode());
    GetNode()->SetLocalScale(2);
    image->SetAlpha(0);
    if (NeedWait) co_await Seconds(0.5f);
    Tween::Scale(this, 1.0f, time);
    Tween::Fade(image, 1, time);
    // Counted from the start of the tweens: with a time of 0.3 the image rests for about 1.7
    // seconds before AutoClose hides it.
    co_await Seconds(2);
    if (AutoClose) SetVisible(false);
  }

  float time = 0.3f;
  bool AutoClose = false;
  bool NeedWait = true;
};

}  // namespace

REGISTER_COMPONENT(SetTeamDefaultEffect);

}  // namespace velkars
