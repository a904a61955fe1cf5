/*
 * Animates damage numbers and an attack marker on nodes borrowed from a pool. The node's parent at
 * the time of the call is taken as its pool, so it must still be there when shown; the sequence's
 * completion puts it back. Digits come from sprite lists, chosen by the kind of damage, with a
 * separate list for negative values.
 */
#include "battle/stage/DamageText.h"

#include "battle/stage/AnimStage.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "engine/world/SpriteRenderer.h"

namespace velkars {

REGISTER_COMPONENT(DamageText_Mix);
REGISTER_COMPONENT(DamageText);
REGISTER_COMPONENT(AttackIndicator);

namespace {

// As many digits as there are slots: anything larger shows as nines.
std::string DigitsOf(int value, size_t slots) {
  // Widened before abs, because the lowest int has no positive counterpart in int.
  const std::string digits = std::to_string(std::abs(static_cast<int64_t>(value)));
  // With four slots 12345 shows as 9999.
  return digits.size() > slots ? std::string(slots, '9') : digits;
}

// Start and landing are the same place, so the image hops where it stands while it fades in.
void Hop(const Tween& sequence, float at, Image& image, Vec2 place) {
  image.SetEnabled(true);
  image.GetNode()->SetAnchoredPosition(place);
  sequence.Insert(at, Tween::LocalJump(image, Vec3(place, 0), 30, 1, 0.4f)).Insert(at, Tween::Fade(&image, 1, 0.2f));
}

}  // namespace

void DamageText_Mix::Bind(Binder& bind) {
  BIND(bind, Miss, Critical, Number, NumberList_Normal, NumberList_HE, NumberList_AP, NumberList_FI, NumberList_Fix,
       Spacing);
}

void DamageText_Mix::ShowDamageText(NodeArg target, Vec3 offset, int damage, int flag, int bulletType, int layer) {
  constexpr float kRestScale = 0.65f;
  Node& node = *GetNode();
  const Ref<Node> pool = node.Parent();
  node.SetLayerRecursively(layer);
  node.SetParent(target);
  // The stage's cameras look straight ahead; the field's is tilted.
  const Camera* fieldCamera = node.GetInParents<AnimStage>() ? nullptr : Camera::Main();
  // World rotation is set after the change of parent, so that the target's own rotation does not
  // tilt the text. The quaternion with w first is the identity.
  node.SetRotation(fieldCamera ? fieldCamera->GetNode()->Rotation() : glm::quat(1, 0, 0, 0));

  for (const auto& digit : Number) digit->SetEnabled(false);
  Critical->SetEnabled(flag == kCritical);
  Miss->SetEnabled(flag == kMiss);
  if (flag != kMiss) ShowDigits(damage, bulletType);

  node.SetLocalPosition(offset + Vec3(0, 0.5f, 0));
  node.SetLocalScale(kRestScale);
  const Vec3 landing = offset + Vec3(Random::Shared().Range(-0.5f, 0.5f), 0.3f, 0);
  // The text swells within 0.06 s and shrinks for 0.74 s, so it reaches its resting size just as
  // the jump lands at 0.8 s.
  Tween::Sequence(this)
      .Insert(0, Tween::LocalJump(node, landing, 0.5f, 1, 0.8f).Ease(Ease::OutQuad))
      .Insert(0, Tween::Scale(node, flag == kCritical ? 1.5f : 1.1f, 0.06f))
      .Insert(0.06f, Tween::Scale(node, kRestScale, 0.74f))
      .OnComplete(this, [this, pool] { GetNode()->SetParent(pool); });
}

// A damage of 250 with bulletType 2 takes NumberList_AP and shows sprite 10, the mark, followed by
// 2, 5 and 0. Negative damage and other bullet types get no mark.
void DamageText_Mix::ShowDigits(int damage, int bulletType) {
  constexpr int kFirstMark = 10;
  const bool hasKindMark = damage >= 0 && bulletType >= 1 && bulletType <= 3;
  const std::array byKind{&NumberList_Normal, &NumberList_HE, &NumberList_AP, &NumberList_FI};
  const auto& sprites = damage < 0 ? NumberList_Fix : *byKind[hasKindMark ? bulletType : 0];
  // One slot is held back for the mark, so digits and mark together fit into Number.
  const std::string digits = DigitsOf(damage, Number.size() - 1);
  const float step = Spacing + 0.24f;
  for (size_t slot = 0; slot < digits.size() + hasKindMark; ++slot) {
    const bool isMark = hasKindMark && slot == 0;
    Number[slot]->SetSprite(sprites.at(isMark ? kFirstMark : digits[slot - hasKindMark] - '0'));
    Number[slot]->SetEnabled(true);
    // Centred on the digit count alone: three digits stand at -1, 0 and 1 steps, while a mark
    // takes -1 and moves them to 0, 1 and 2.
    Number[slot]->GetNode()->SetLocalPosition({step * slot - step * (digits.size() - 1) / 2, 0, 0});
  }
  // In lists with a kind mark the critical sprite comes after it, at 11 instead of 10.
  if (damage >= 0) Critical->SetSprite(sprites.at(kFirstMark + hasKindMark));
}

void DamageText::Bind(Binder& bind) {
  BIND(bind, Spacing, NumberList_red, NumberList_white, NumberList_green, NumberList_fix, Text_Miss, Text_ImageList,
       BJ_Text);
}

// Undoes what a showing leaves behind, including the final growth and fade of the whole node, so
// that the next use starts from full alpha and normal scale.
void DamageText::Reset() {
  for (const auto& image : Text_ImageList) {
    image->SetAlpha(0);
    image->SetEnabled(false);
  }
  BJ_Text->SetAlpha(0);
  GetNode()->Require<CanvasGroup>()->SetAlpha(1);
  GetNode()->SetLocalScale(1);
}

void DamageText::ShowDamageText(Vec2 place, int damage, int kind, float waitTime) {
  Node& node = *GetNode();
  const Ref<Node> pool = node.Parent();
  node.SetParent(pool->Parent());
  node.SetAnchoredPosition(place + Vec2(0, kind >= kShield ? 80 : 0));

  std::vector<SpritePtr> glyphs = Text_Miss;
  if (kind >= kNormal) {
    const std::array byKind{&NumberList_white, &NumberList_red, &NumberList_green};
    // Kinds above kShield share its list.
    const auto& sprites = damage < 0 ? NumberList_fix : *byKind[std::min<int>(kind, kShield)];
    glyphs.clear();
    for (const char digit : DigitsOf(damage, Text_ImageList.size())) glyphs.push_back(sprites.at(digit - '0'));
  }
  const float count = glyphs.size();
  const float step = Spacing + (kind < kNormal ? 30 : 36);
  // Digits are centred by their count, so three start one step to the left. The miss glyphs start
  // two steps left, which centres five.
  const float left = -step * (kind < kNormal ? 2 : (count - 1) / 2);
  // A critical hit's label hops first and the digits follow 0.1 s later.
  const float start = kind == kCritical ? 0.1f : 0;

  const Tween sequence = Tween::Sequence(this);
  if (kind == kCritical) Hop(sequence, 0, *BJ_Text, {0, -36.5f});
  for (size_t index = 0; index < glyphs.size(); ++index) {
    Image& image = *Text_ImageList.at(index);
    image.SetSprite(glyphs[index]);
    // The size comes from the sprite, so it is set after it.
    image.SetNativeSize();
    Hop(sequence, start + 0.1f * index, image, {left + step * index, 0});
  }
  // Longer numbers stay longer: four digits with a waitTime of 0.5 start to fade at 1.3 s.
  const float end = count * 0.2f + waitTime;
  sequence.Insert(end, Tween::Scale(node, 2, 0.5f))
      .Insert(end, Tween::Fade(node.Require<CanvasGroup>(), 0, 0.5f))
      .OnComplete(this, [this, pool] {
        Reset();
        GetNode()->SetParent(pool);
      });
}

// The marker arrives after duration and then fades for 0.5 s, so it returns to its pool half a
// second after the hit point is reached.
void AttackIndicator::PlayeIndicatorEffect(Vec3 start, Vec3 target, float duration, float jumpPower) {
  Node& node = *GetNode();
  const Ref<Node> pool = node.Parent();
  auto* image = node.Require<Image>();
  node.SetParent(pool->Parent());
  node.SetLocalPosition(start);
  image->SetAlpha(0);
  Tween::Sequence(this)
      .Insert(0, Tween::Fade(image, 1, 0.1f))
      .Insert(0, Tween::LocalJump(node, target, jumpPower, 1, duration).Ease(Ease::Linear))
      .Insert(duration, Tween::Fade(image, 0, 0.5f))
      .OnComplete(this, [this, pool] { GetNode()->SetParent(pool); });
}

}  // namespace velkars
