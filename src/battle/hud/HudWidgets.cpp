/*
 * Holds the helpers and small widgets that the battle's displays share. The free functions reach
 * the current battle, format names and icons, and restart tweens; the widgets draw hit points,
 * action points, skill icons and target weight from the data handed to Show. The pulse and bob
 * widgets run by themselves, from being enabled until being disabled.
 */
#include "battle/hud/HudWidgets.h"

#include "app/Game.h"
#include "app/UnitLabels.h"
#include "battle/core/BattleScene.h"
#include "battle/field/HUD.h"
#include "battle/field/Piece.h"
#include "battle/field/PlayerController.h"
#include "engine/core/Utf8.h"
#include "model/skill/Skill.h"

namespace velkars {

REGISTER_COMPONENT(HudPulse);
REGISTER_COMPONENT(HudBob);
REGISTER_COMPONENT(HpGauge);
REGISTER_COMPONENT(ActionPips);
REGISTER_COMPONENT(SkillEmblem);
REGISTER_COMPONENT(TargetWeightBadge);

namespace hud {

// Neither this nor Controller checks for null, so both may be called only while a battle scene and
// its controller exist.
BattleScene& Director() { return *BattleScene::Instance; }

PlayerController& Controller() { return *Director().MyPlayerController; }

std::vector<Piece*> FieldedDolls() {
  constexpr size_t kTeamSize = 6;
  std::vector<Piece*> dolls;
  // The scene list's order is kept, and visible units after the sixth are left out. The pointers
  // do not own the units.
  for (const auto& piece : Director().DollsSceneList) {
    if (piece->IsVisible() && dolls.size() < kTeamSize) dolls.push_back(piece.Get());
  }
  return dolls;
}

std::string Shortened(const std::string& name, int limit) {
  // Length is counted in characters, not bytes, so a multibyte name is not cut inside a character.
  // "abcdef" with limit 4 becomes "abcd..", while a four-character name stays whole.
  return std::cmp_greater(Utf8::Length(name), limit) ? Utf8::Substring(name, 0, limit) + ".." : name;
}

void ShowFirst(NodeArg parent, int count) {
  // When there are fewer children than `count`, all are shown and none is added.
  for (int index = 0; index < parent->ChildCount(); ++index) parent->Child(index)->SetActive(index < count);
}

void PlaceX(NodeArg node, float x) { node->SetAnchoredPosition({x, node->AnchoredPosition().y}); }

SpritePtr BulletIcon(int bulletType) { return ResMgr::GetIcon(fmt::format("BulletType_{}", Clamp(bulletType, 0, 3))); }

SpritePtr TypeIcon(const Piece& piece) {
  return ResMgr::GetIcon(piece.isEnemy ? ChangeUnitTypeforIconName(piece.CharTypeIndex, piece.EnemyResistance)
                                       : ChangeUnitTypeforIconName(piece.CharTypeIndex));
}

bool ActsBefore(const Piece& first, const Piece& second) {
  // Equal reaction and equal tag give false in both directions, as a sort comparator requires.
  return first.Reac() != second.Reac() ? first.Reac() > second.Reac() : first.CharData->Tag < second.CharData->Tag;
}

// The part before the comma names the colour. Without a comma, find returns npos and substr takes
// the whole string.
Color SkillColor(const Skill& skill) { return BattleScene::GetSkillColor(skill.Icon.substr(0, skill.Icon.find(','))); }

std::string PoseKey(int charType, int pose) {
  // Each pose other than 1 counts as 2, so kSky with pose 3 gives "hud.pose.sky2".
  return fmt::format("hud.pose.{}{}", charType == field::kSky ? "sky" : "ground", pose == 1 ? 1 : 2);
}

Tween Renew(Tween& running, const Object* owner) {
  running.Kill();
  // Callers chain their steps onto the returned tween, while `running` keeps hold of it for the
  // next Kill.
  return running = Tween::Sequence(owner);
}

}  // namespace hud

void HudPulse::Bind(Binder& bind) { BIND(bind, Low, HalfSeconds, Unscaled); }

void HudPulse::OnEnable() {
  auto* graphic = GetNode()->Require<Graphic>();
  // Each run starts at full alpha and reaches Low after HalfSeconds, so a full cycle takes twice
  // that. It loops without end, so OnDisable has to kill it.
  pulse_ = Tween::Value(this, 1.0f, Low, HalfSeconds, [graphic](float alpha) { graphic->SetAlpha(alpha); })
               .Loops(-1, LoopType::Yoyo)
               .Unscaled(Unscaled);
}

void HudBob::Bind(Binder& bind) { BIND(bind, By, HalfSeconds); }

// Noted once, not at each enabling: a bob stopped halfway would otherwise make its stopping place
// the new home, and the node would drift.
void HudBob::OnWake() { home_ = GetNode()->AnchoredPosition(); }

void HudBob::OnEnable() {
  bob_ = Tween::Value(this, home_, home_ + By, HalfSeconds, [this](Vec2 at) { GetNode()->SetAnchoredPosition(at); })
             .Ease(Ease::InOutSine)
             .Loops(-1, LoopType::Yoyo);
}

void HpGauge::Bind(Binder& bind) { BIND(bind, HP_Bar_Cur, HP_Bar_Old, HP_Line, HP_Color); }

void HpGauge::Show(const Piece& piece, bool isQuick) {
  const BattleCharInfo& unit = *piece.CharData;
  // Zero full hit points count as an empty bar and avoid a division by zero.
  const float ratio = unit.FullHp > 0 ? static_cast<float>(unit.NowHp) / static_cast<float>(unit.FullHp) : 0;
  // 29 of 100 takes the first colour, 30 of 100 the second, and only a full bar the third. The
  // colour changes at once, even when the bar itself drains slowly.
  HP_Bar_Cur->SetColor(HP_Color.at(ratio < 0.3f ? 0 : ratio < 1 ? 1 : 2));
  hud::ShowFirst(HP_Line, unit.FullStack);
  // An earlier drain must end in both cases, or it would go on moving the bars after the quick
  // path has set them.
  drain_.Kill();
  if (isQuick) {
    HP_Bar_Cur->SetFillAmount(ratio);
    HP_Bar_Old->SetFillAmount(ratio);
    return;
  }
  // The front bar moves during the first half second; the old bar waits until 1 s and arrives at
  // 1.5 s, which leaves the loss visible between them.
  drain_ = Tween::Sequence(this)
               .Insert(0, Tween::Fill(HP_Bar_Cur, ratio, 0.5f))
               .Insert(1, Tween::Fill(HP_Bar_Old, ratio, 0.5f));
}

void ActionPips::Bind(Binder& bind) { BIND(bind, Lit, Spent); }

void ActionPips::Show(int available, int total) {
  // One available of three shows one lit pip and two spent. Three available of two shows three,
  // all lit, because the larger number sets the row's length.
  hud::ShowFirst(this, std::max(available, total));
  for (Node* pip : GetNode()->Children())
    pip->Require<Image>()->SetColor(pip->SiblingIndex() < available ? Lit : Spent);
}

void SkillEmblem::Bind(Binder& bind) { BIND(bind, SkillIcon_BG, SkillIcon_Icon); }

void SkillEmblem::Show(const Skill& skill, const std::string& prefix) {
  const std::vector<std::string> parts = Split(skill.Icon, ',');
  // An icon must be exactly two names, background then picture. Otherwise both images are hidden,
  // so that the last skill's icon does not remain.
  SkillIcon_BG->SetVisible(parts.size() == 2);
  SkillIcon_Icon->SetVisible(parts.size() == 2);
  if (parts.size() != 2) return;
  SkillIcon_BG->SetSprite(ResMgr::GetIconOther(prefix + parts[0]));
  SkillIcon_Icon->SetSprite(ResMgr::GetIconOther(prefix + parts[1]));
}

void TargetWeightBadge::Bind(Binder& bind) { BIND(bind, AttackSelect_Image, AttackSelect); }

void TargetWeightBadge::Show(const Piece& piece) {
  SetVisible(static_cast<bool>(piece.MyHUD));
  if (!piece.MyHUD) return;
  // One band picks both the sprite and the text colour, so the two lists in the unit's HUD must
  // have matching order.
  const int band = HUD::WeightBand(piece.TargetWeight());
  AttackSelect_Image->SetSprite(piece.MyHUD->AttackSelectList.at(band));
  AttackSelect->SetText(std::to_string(piece.TargetWeight()));
  AttackSelect->SetColor(piece.MyHUD->AttackTextColor.at(band));
}

}  // namespace velkars
