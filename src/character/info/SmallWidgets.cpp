#include "app/Game.h"

namespace velkars {
namespace {

// Moves and resizes an element back and forth, moves an arrow back and forth, and pulses a light every two seconds.
class CharacterMovePingpong : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND(bind, Target, TargetPos, ArrowTarget, time, timeArrow, m_trans, m_ArrowTrans, ImageLght);
  }

 private:
  void OnEnable() override {
    MoveElement(m_trans->AnchoredPosition().y, m_trans->SizeDelta(), Target, TargetPos);
    MoveArrow(m_ArrowTrans->AnchoredPosition(), ArrowTarget);
    pulse_ = Every(2, 2, [this] { Pulse(); }, "pulse");
  }
  void OnDisable() override { pulse_.Stop(); }

  void MoveElement(float fromY, Vec2 fromSize, float toY, Vec2 toSize) {
    Tween::SizeDelta(m_trans, toSize, time);
    Tween::AnchorPosY(m_trans, toY, time).OnComplete(this, [this, fromY, fromSize, toY, toSize] {
      MoveElement(toY, toSize, fromY, fromSize);
    });
  }

  void MoveArrow(Vec2 from, Vec2 to) {
    Tween::AnchorPos(m_ArrowTrans, to, timeArrow).OnComplete(this, [this, from, to] { MoveArrow(to, from); });
  }

  void Pulse() {
    Node& light = *ImageLght->GetNode();
    light.SetLocalScale({1, 1, 1});
    ImageLght->SetColor(Color::White());
    Tween::Scale(&light, {2, 2, 1}, 0.8f);
    Tween::Fade(ImageLght, 0, 0.5f);
  }

  float Target = 0;
  Vec2 TargetPos{0, 0}, ArrowTarget{0, 0};
  float time = 1, timeArrow = 1;
  Ref<Node> m_trans, m_ArrowTrans;
  Ref<Image> ImageLght;
  RoutineHandle pulse_;
};

// Scrolls a text that is too long for its box sideways, pausing a second at both ends.
class TextScroll : public Component {
 public:
  void Bind(Binder& bind) override { BIND_OPTIONAL(bind, rect); }

 private:
  void OnWake() override {
    if (!rect) rect = Get<ScrollView>();
  }
  void OnEnable() override { inWait = true; }
  void OnFrame() override { ScrollValue(); }

  void ScrollValue() {
    const float delta = Time::Delta();
    float position = rect->HorizontalPosition();
    // The scroll view stops at its end, so reaching it counts as passing it.
    if (!inWait) {
      if (position >= 1) {
        inWait = true;
        waitTime = 0;
      }
      rect->SetHorizontalPosition(position + delta * 0.2f);
      return;
    }
    waitTime += delta;
    if (waitTime < 1) return;
    if (position >= 1) {
      rect->SetHorizontalPosition(0);
      waitTime = 0;
    } else {
      inWait = false;
    }
  }

  Ref<ScrollView> rect;
  float waitTime = 0;
  bool inWait = true;
};

REGISTER_COMPONENT(CharacterMovePingpong);
REGISTER_COMPONENT(TextScroll);

}  // namespace
}  // namespace velkars
