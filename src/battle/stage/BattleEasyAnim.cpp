/*
 * Fills and slides the cards that describe the units in an action, with one detailed card and one
 * group of small cards for each side. BattleEasyAnim picks the side from isEnemy, closes whatever
 * card would clash and fades the placeholder behind the new one. The cards inherit their unit
 * handling, and UpdateHUD extends from the shared bars to the texts of each kind. Call
 * initialization once to hide everything, then ShowEasyMode before cards are shown.
 */
#include "battle/stage/BattleEasyAnim.h"

#include "app/Game.h"
#include "app/UnitLabels.h"
#include "battle/core/BattleScene.h"
#include "battle/field/Piece.h"
#include "battle/hud/BuffIconRow.h"
#include "battle/hud/HudWidgets.h"
#include "battle/stage/UnitPicture.h"

namespace velkars {

REGISTER_COMPONENT(BattleEasyAnim_Single);
REGISTER_COMPONENT(BattleEasyAnim_AOE_Card);
REGISTER_COMPONENT(BattleEasyAnim_AOE);
REGISTER_COMPONENT(BattleEasyAnim);

void EasyUnitCard::Bind(Binder& bind) { BIND(bind, AvatarImage, Shield_Bar, Gauge); }

// Cards without a unit are skipped. UpdateHUD is virtual, so the derived cards refresh their texts
// as well.
void EasyUnitCard::UpdateHeroData() {
  if (MyPiece) UpdateHUD(false);
}

void EasyUnitCard::UpdateHUD(bool isQuick) {
  const BattleCharInfo& unit = *MyPiece->CharData;
  Gauge->Show(*MyPiece, isQuick);
  // A unit without a shield hides the bar's parent, and the same test below avoids dividing by
  // zero. The cast matters: 30 of 120 gives 0.25, where integer division would give 0.
  Shield_Bar->GetNode()->Parent()->SetActive(unit.MaxShield > 0);
  if (unit.MaxShield > 0) Shield_Bar->SetFillAmount(static_cast<float>(unit.NowShield) / unit.MaxShield);
}

void BattleEasyAnim_Single::Bind(Binder& bind) {
  EasyUnitCard::Bind(bind);
  BIND(bind, isEnemy, EffectLine, Character_Job, AP_List, BuffList, NameText, MaxStack, CurStack, Text_CurHP,
       Text_CurHD);
}

// The line slides for two seconds and fades during the second one, then starts over without end.
// OnDisable must kill the loop, as it does not finish by itself.
void BattleEasyAnim_Single::OnEnable() {
  hud::PlaceX(EffectLine, 0);
  EffectLine->SetAlpha(1);
  AnimEffect = Tween::Sequence(this)
                   .Insert(0, Tween::AnchorPosX(EffectLine, 600, 2))
                   .Insert(1, Tween::Fade(EffectLine, 0, 1))
                   .Loops(-1);
}

// The same unit gets a quick refresh in place and false, so ShowPieceInfo does not slide the card
// in again.
bool BattleEasyAnim_Single::CreateSingleHUD(Piece* unit) {
  if (MyPiece.Get() == unit) {
    UpdateHUD(true);
    return false;
  }
  ResetHUD();
  SetUnit(unit);
  return true;
}

void BattleEasyAnim_Single::ShowIdentity() {
  const BattleCharInfo& unit = *MyPiece->CharData;
  ShowBattleThumbnail(*AvatarImage, unit);
  // Enemies show an icon for their type and resistance, others one for their bullet type. The
  // clamp keeps the name within the four icons: 5 gives BulletType_3.
  Character_Job->SetSprite(
      ResMgr::GetIcon(MyPiece->isEnemy ? ChangeUnitTypeforIconName(MyPiece->CharTypeIndex, MyPiece->EnemyResistance)
                                       : fmt::format("BulletType_{}", Clamp(unit.BulletType, 0, 3))));
  NameText->SetText(unit.ArmsName);
  MaxStack->SetText(fmt::format("/{}", unit.FullStack));
  BuffList->Show(*MyPiece);
}

void BattleEasyAnim_Single::UpdateHUD(bool isQuick) {
  EasyUnitCard::UpdateHUD(isQuick);
  const BattleCharInfo& unit = *MyPiece->CharData;
  CurStack->SetText(std::to_string(unit.NowStack));
  Text_CurHP->SetText(AmountText(unit.NowHp) + "/" + AmountText(unit.FullHp));
  Text_CurHD->SetText(fmt::format("{}/{}", unit.NowShield, unit.MaxShield));
  // Points above the unit's maximum are cut off: 7 points with a maximum of 5 show as 5 of 5.
  AP_List->Show(std::min(unit.ActionPoint, MyPiece->APRC()), MyPiece->APRC());
}

void BattleEasyAnim_Single::ResetHUD() { slide_.Reset(*this, isEnemy); }

void BattleEasyAnim_Single::ShowHUD() { slide_.Show(*this); }

void BattleEasyAnim_Single::CloseHUD() {
  slide_.Close(*this, isEnemy);
  // Forgetting the unit makes CreateSingleHUD rebuild and slide in the card even if the same unit
  // comes next, and makes UpdateHeroData skip it meanwhile.
  MyPiece = nullptr;
}

void BattleEasyAnim_AOE_Card::Bind(Binder& bind) {
  EasyUnitCard::Bind(bind);
  BIND(bind, Stack);
}

void BattleEasyAnim_AOE_Card::ShowIdentity() {
  ShowUnitPicture(*AvatarImage, *MyPiece->CharData, ArmResourceType::Avatar_D, EnemyResourceType::Avatar);
}

void BattleEasyAnim_AOE_Card::UpdateHUD(bool isQuick) {
  EasyUnitCard::UpdateHUD(isQuick);
  Stack->SetText(fmt::format("{}/{}", MyPiece->CharData->NowStack, MyPiece->CharData->FullStack));
}

void BattleEasyAnim_AOE::Bind(Binder& bind) { BIND(bind, isEnemy, MyList); }

// The number of cards is fixed: spare ones are hidden, and units beyond the last card are not
// shown.
void BattleEasyAnim_AOE::CreateHUD(const std::vector<Ref<Piece>>& units) {
  ResetHUD();
  for (size_t index = 0; index < MyList.size(); ++index) {
    MyList[index]->SetVisible(index < units.size());
    if (index < units.size()) MyList[index]->CreateAvatar(units[index].Get());
  }
}

void BattleEasyAnim::Bind(Binder& bind) { BIND(bind, BackGround, NullImage, SingeleUI, AOEUI, AnimTime); }

void BattleEasyAnim::initialization() {
  for (const auto& placeholder : NullImage) placeholder->SetEnabled(false);
  for (const auto& card : SingeleUI) card->ResetHUD();
  for (const auto& card : AOEUI) card->ResetHUD();
  BackGround->SetAlpha(0);
  SetVisible(false);
}

// Index 0 is the enemy side's placeholder although its tween is kept in ChangeAnim_Player. The
// former fade is killed first, or two would work on the same alpha.
Tween BattleEasyAnim::FadePlaceholder(int index, float alpha) {
  Tween& fade = index == 0 ? ChangeAnim_Player : ChangeAnim_Enemy;
  fade.Kill();
  return fade = Tween::Fade(NullImage.at(index), alpha, AnimTime);
}

void BattleEasyAnim::ShowEasyMode(bool show) {
  // An earlier closing fade carries a callback that hides the panel, so it must not run on into a
  // new showing.
  ShowAnim.Kill();
  ShowAnim = Tween::Fade(BackGround, show ? 1 : 0, 0.5f);
  for (const int index : {0, 1}) {
    NullImage.at(index)->SetAlpha(0);
    NullImage[index]->SetEnabled(show);
    FadePlaceholder(index, show ? 1 : 0);
  }
  if (show) return SetVisible(true);
  CloseCards();
  // The panel stays visible until the background has faded, or the fade would not be seen.
  ShowAnim.OnComplete(this, [this] { SetVisible(false); });
}

bool BattleEasyAnim::ShowPieceInfo(Piece* unit, bool moveCamera) {
  BattleEasyAnim_Single& card = *SingeleUI.at(unit->isEnemy);
  if (card.CreateSingleHUD(unit)) card.ShowHUD();
  // The other side's area card goes, since that side's targets come next.
  FadePlaceholder(!unit->isEnemy, 0);
  AOEUI.at(!unit->isEnemy)->CloseHUD();
  // Without moveCamera the scene mode is left alone and the answer is false.
  return moveCamera && unit->SceneScript->ChangeSceneMode(unit->CharData->CharType + 2, 0.5f);
}

// The first unit decides the side for the whole list, and an empty list throws. The single card of
// that side closes to make room.
void BattleEasyAnim::ShowAoeCard(const std::vector<Ref<Piece>>& units) {
  const bool isEnemy = units.at(0)->isEnemy;
  AOEUI.at(isEnemy)->CreateHUD(units);
  AOEUI[isEnemy]->ShowHUD();
  FadePlaceholder(!isEnemy, 0);
  SingeleUI.at(isEnemy)->CloseHUD();
}

void BattleEasyAnim::CloseCards() {
  for (const auto& card : SingeleUI) card->CloseHUD();
  for (const auto& card : AOEUI) card->CloseHUD();
}

void BattleEasyAnim::CloseInfo() {
  FadePlaceholder(0, 1);
  FadePlaceholder(1, 1);
  CloseCards();
}

void BattleEasyAnim::UpdateData() {
  // Both kinds of card derive from EasyUnitCard, so one search finds single and area cards.
  for (EasyUnitCard* card : GetNode()->GetAllInChildren<EasyUnitCard>()) card->UpdateHeroData();
}

void BattleEasyAnim::ChangeNew() {
  for (EasyUnitCard* card : GetNode()->GetAllInChildren<EasyUnitCard>()) card->ResetChangeNew();
}

}  // namespace velkars
