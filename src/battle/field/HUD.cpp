/*
 * Draws one unit's bars, marks and estimates from the state held in its Piece. CreateHUD stores
 * that unit and puts each mark in its starting state, so it has to run before the methods that
 * read MyPiece. After that the caller pushes changes: UpdateHUD copies health, shield and stack,
 * and ShowActionPoint derives the order marks from the chosen skill, the idle flag and the points
 * left. The melee tip and the attack estimates exclude each other through ShowMelee, and the
 * reaction marks run on their own tweens.
 */
#include "battle/field/HUD.h"

#include "battle/core/BattleScene.h"
#include "battle/field/FieldEffects.h"
#include "battle/field/Piece.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"

namespace velkars {
namespace {

// Distance in AttackSelectList from a band's badge to its threat icon: band 1 has its badge at 1
// and its icon at 4.
constexpr int kWeightBands = 3;

// A unit without a shield has a maximum of 0, and its bar then reads empty instead of dividing by
// zero.
float Share(int part, int whole) { return whole > 0 ? static_cast<float>(part) / whole : 0; }

// Red below 30 percent, amber up to but not including full, green only at full: 99 of 100 is still
// amber.
Color HealthColor(float share) {
  if (share < 0.3f) return {0.89f, 0.01f, 0.13f, 1};
  return share < 1 ? Color{0.99f, 0.76f, 0, 1} : Color{0.68f, 1, 0, 1};
}

}  // namespace

REGISTER_COMPONENT(HUD_Point);
REGISTER_COMPONENT(HUD);

void HUD_Point::Bind(Binder& bind) { BIND(bind, BG, Cur); }

void HUD_Point::initialization() {
  // CreateHUD comes here again when the unit changes form, and the points keep the pulse they
  // have.
  if (!Anim) Anim = PausedPulse(BG, 0.4f, 0.5f);
}

void HUD_Point::SetPoint(bool have, bool isYL) {
  Cur->SetEnabled(have);
  if (!have && isYL) return Anim.Restart();
  // The pulse can stop midway, so the colour is put back to white after the pause.
  Anim.Pause();
  BG->SetColor(Color::White());
}

void HUD::Bind(Binder& bind) {
  BIND(bind, HUDStatus, OrderLamp, AP_Max, AttackInfo, Image_HP, Image_HD, Icon_SelectOver, LightBulb, JJ_Normal,
       JJ_InEffect, WeiXie, AttackSelect_Image, MeleeTip, DoubtImage, Text_Stack, JJ_Action, JJ_Count, AttackSelect,
       SidePlate, AP_Point, MeleeTipList, HitAndDK_Icon, HitAndDK_Text, AttackColor, DollColor, EnemyColor,
       AttackSelectList, AttackTextColor);
}

void HUD::CreateHUD(Piece* piece) {
  // A unit that changes form has made its entry already.
  if (!MyPiece) LightBulbAnim = PausedPulse(LightBulb, 0.6f, 1);
  // Set only after the test above, which takes an empty MyPiece as the sign of the first call.
  MyPiece = piece;
  SidePlate->SetColor(piece->isEnemy ? EnemyColor : DollColor);
  Image_HD->GetNode()->Parent()->SetActive(piece->CharData->MaxShield > 0);
  for (const auto& point : AP_Point) point->initialization();
  UpdateHUD();
  ShowLightBulb(false);
  ShowActionPoint(false, false);
  // The lamp waits for the unit's first turn.
  OrderLamp->SetActive(false);
  ShowJJ(false, 0);
  ShowAttackSelect(false);
  // The level is looked up even when hiding, so it has to be a valid one; 0 would ask for entry
  // -1.
  ShowMeleeTip(false, 1);
  ShowAttackInfo(false, nullptr);
  SetDoubt(false);
}

void HUD::UpdateHUD() {
  const BattleCharInfo& unit = *MyPiece->CharData;
  const float health = Share(unit.NowHp, unit.FullHp);
  Text_Stack->SetNumber(unit.NowStack);
  Image_HP->SetFillAmount(health);
  Image_HP->SetColor(HealthColor(health));
  Image_HD->SetFillAmount(Share(unit.NowShield, unit.MaxShield));
}

void HUD::ShowActionPoint(bool isShow, bool setReset) {
  // Still waiting for an order: no skill, no idling, and points left to spend.
  const bool waiting = !MyPiece->UseSkill && !MyPiece->UseIdle && MyPiece->CharData->ActionPoint != 0;
  HUDStatus->SetActive(setReset || (waiting && !isShow));
  // The mark lights up only where the player can do something about it.
  OrderLamp->SetActive(!setReset && !MyPiece->isEnemy);
  Icon_SelectOver->SetEnabled(!waiting && !isShow && !setReset);
  AP_Max->SetActive(isShow);
  WeiXie->SetSprite(AttackSelectList.at(WeightBand(MyPiece->TargetWeight()) + kWeightBands));
  if (isShow) UpdateActionPoint();
}

void HUD::UpdateActionPoint() {
  // With APRC 4 and 2 points left, points 0 and 1 are filled, 2 and 3 are empty and the rest are
  // hidden. Empty ones pulse only on a player's unit that has no skill chosen.
  for (int i = 0; i < static_cast<int>(AP_Point.size()); ++i) {
    AP_Point[i]->SetVisible(i < MyPiece->APRC());
    AP_Point[i]->SetPoint(i < MyPiece->CharData->ActionPoint, !MyPiece->UseSkill && !MyPiece->isEnemy);
  }
}

void HUD::ShowAttackInfo(bool isShow, Piece* attacker) {
  // The node's state stands for all three conditions, so the lines below run only with an attacker
  // to dereference.
  AttackInfo->SetActive(isShow && attacker && !ShowMelee);
  if (!AttackInfo->IsActive()) return;
  const float hit = BattleScene::Calculation_MingZhong(*attacker, *MyPiece);
  const float armour = BattleScene::Calculation_ZhuangJia(*attacker, *MyPiece);
  ShowEstimate(0, Clamp01(hit), 0.5f);
  ShowEstimate(1, armour, 0.45f);
}

void HUD::ShowEstimate(int index, float value, float poorBelow) {
  // Colour 2 is poor, 1 middling, 0 good. A value of 0.48 is poor as a hit chance (limit 0.5) but
  // middling as armour (limit 0.45). The text cuts decimals off, so 0.678 reads 67%.
  HitAndDK_Icon.at(index)->SetColor(AttackColor.at(value < poorBelow ? 2 : value < 0.7f ? 1 : 0));
  HitAndDK_Text.at(index)->SetText(fmt::format("{}%", TruncateToInt(value * 100)));
}

void HUD::SetDoubt(bool isDoubt) { DoubtImage->SetEnabled(isDoubt); }

void HUD::ShowAttackSelect(bool isShow) {
  const int band = WeightBand(MyPiece->TargetWeight());
  AttackSelect_Image->SetSprite(AttackSelectList.at(band));
  AttackSelect_Image->SetVisible(isShow);
  AttackSelect->SetNumber(MyPiece->TargetWeight());
  AttackSelect->SetColor(AttackTextColor.at(band));
}

void HUD::ShowLightBulb(bool isShow) {
  LightBulb->SetVisible(isShow);
  if (isShow) return LightBulbAnim.Restart();
  LightBulbAnim.Pause();
}

void HUD::ShowJJ(bool isShow, int jjCount) {
  JJ_Normal->SetVisible(isShow);
  JJ_Count->SetNumber(jjCount);
  // Hidden whatever isShow says; this is how the end of JJ_Attack takes its text away.
  JJ_InEffect->SetEnabled(false);
  JJ_Action->SetVisible(false);
}

void HUD::InJJ() {
  Anim_JJI.Kill();
  JJ_InEffect->SetEnabled(true);
  JJ_InEffect->SetColor(Color::White().WithAlpha(0));
  Anim_JJI = Tween::Sequence(this)
                 .Append(Tween::Fade(JJ_InEffect, 1, 0.3f))
                 .Join(Tween::Scale(JJ_Normal, 0.8f, 0.3f))
                 .Append(Tween::Fade(JJ_InEffect, 0, 0.3f))
                 .Join(Tween::Scale(JJ_Normal, 0.5f, 0.3f))
                 .OnComplete(this, [this] { JJ_InEffect->SetEnabled(false); });
}

void HUD::JJ_Attack(bool isOver, Callback<> callback) {
  Anim_JJA.Kill();
  JJ_Action->SetVisible(true);
  JJ_Normal->SetVisible(false);
  JJ_Action->GetNode()->SetAnchoredPosition({0, 55});
  JJ_Action->SetColor({1, 0.8f, 0, 0});
  Anim_JJA = Tween::Sequence(this)
                 .Append(Tween::Fade(JJ_Action, 1, 0.3f).Ease(Ease::Linear))
                 .Join(Tween::AnchorPosY(JJ_Action, 70, 0.3f).Ease(Ease::Linear))
                 .Append(Tween::AnchorPosY(JJ_Action, 60, 0.3f).Ease(Ease::Linear))
                 .AppendInterval(0.7f)
                 .OnComplete(this, [this, isOver, callback] {
                   // Reached after 1.3 seconds (0.3 + 0.3 + 0.7). UseJJ and JJ_Count are read now
                   // and not at the start, so a reaction closed meanwhile does not come back.
                   ShowJJ(!isOver && MyPiece->UseJJ, MyPiece->JJ_Count);
                   callback();
                 });
}

void HUD::ShowMeleeTip(bool isShow, int level) {
  // ShowAttackInfo reads this flag, so the melee tip has to be set first; estimates already on
  // show are not hidden here.
  ShowMelee = isShow;
  MeleeTip->SetEnabled(isShow);
  MeleeTip->SetSprite(MeleeTipList.at(level - 1));
}

void HUD::HideHUD(bool hide) {
  // Piece::StartInEffect fades the same CanvasGroup in, and a second fade would pull against it. A
  // call that comes too early is dropped, not kept for later.
  if (!InitOver) return;
  HideAnim.Kill();
  HideAnim = Tween::Fade(Get<CanvasGroup>(), hide ? 0 : 1, 0.2f);
}

}  // namespace velkars
