/*
 * Shows the units taking part in a close-up, either one in full or a row of targets, on panels
 * that slide in from the side. SetUnit draws a card in two steps: ShowIdentity for what depends on
 * the unit's form, and UpdateHUD for the figures that change in battle. UpdateHeroData refreshes
 * the figures after a hit and then runs the death check. HudSlide moves both kinds of panel and is
 * reset before a new unit or list is put in.
 */
#include "battle/hud/UnitsHUD.h"

#include "app/Game.h"
#include "battle/core/BattleScene.h"
#include "battle/field/Piece.h"
#include "battle/hud/BuffIconRow.h"
#include "battle/hud/HudWidgets.h"
#include "battle/stage/MiniField.h"
#include "model/skill/Job.h"

namespace velkars {
namespace {

// Enemy panels leave to the right and the player's to the left.
float HiddenX(bool isEnemy) { return isEnemy ? 500 : -500; }

// The unit's figure on the mini field is optional; the death check runs with or without it.
void CheckDeath(Piece& piece) {
  if (piece.MyMiniPiece) piece.MyMiniPiece->UpdateHUD();
  piece.DeathCheck(true);
}

}  // namespace

REGISTER_COMPONENT(UnitsHUD_Multiplayer_Avatar);
REGISTER_COMPONENT(UnitsHUD_Single);
REGISTER_COMPONENT(UnitsHUD_Multiplayer);

void UnitsHUD_Multiplayer_Avatar::Bind(Binder& bind) { BIND(bind, AvatarImage, Shield_Bar, Gauge, MaxStack, CurStack); }

// The unit is stored first, because both steps below read MyPiece. They are virtual, so a derived
// card draws its extra parts here too.
void SkinnedUnitCard::SetUnit(Piece* unit) {
  MyPiece = unit;
  UseResId = unit->CharData->SkinId;
  ShowIdentity();
  UpdateHUD(true);
}

void SkinnedUnitCard::ResetChangeNew() {
  // Measured against the skin the card was made for.
  if (!MyPiece || MyPiece->CharData->SkinId == UseResId) return;
  ShowIdentity();
  UpdateHUD(false);
}

void UnitsHUD_Multiplayer_Avatar::ShowIdentity() {
  const BattleCharInfo& unit = *MyPiece->CharData;
  if (MyPiece->isEnemy) {
    ResMgr::ShowEnemyPicture(AvatarImage.Get(), unit.SkinId, EnemyResourceType::Avatar_Card);
  } else {
    ResMgr::ShowArmPicture(AvatarImage.Get(), unit.SkinId, ArmResourceType::Avatar_A);
  }
  Shield_Bar->SetVisible(unit.MaxShield > 0);
  MaxStack->SetText(fmt::format("/{}", unit.FullStack));
}

void UnitsHUD_Multiplayer_Avatar::UpdateHUD(bool isQuick) {
  const BattleCharInfo& unit = *MyPiece->CharData;
  CurStack->SetText(std::to_string(unit.NowStack));
  Gauge->Show(*MyPiece, isQuick);
  // The check avoids a division by zero for units without a shield, whose bar ShowIdentity has
  // hidden. The cast keeps the fraction: 30 of 120 fills 0.25.
  if (unit.MaxShield > 0) Shield_Bar->SetFillAmount(static_cast<float>(unit.NowShield) / unit.MaxShield);
}

void UnitsHUD_Multiplayer_Avatar::UpdateHeroData() {
  if (!MyPiece) return;
  // The card shows the new figures before the death check acts on them.
  UpdateHUD(false);
  CheckDeath(*MyPiece);
}

void HudSlide::Reset(Component& panel, bool isEnemy) {
  // A slide still running would move and fade the panel after it has been put back.
  AnimSE.Kill();
  panel.Get<CanvasGroup>()->SetAlpha(0);
  hud::PlaceX(panel, (isEnemy ? waitingDistance_ : -waitingDistance_));
  panel.SetVisible(false);
}

void HudSlide::Show(Component& panel) {
  panel.SetVisible(true);
  hud::Renew(AnimSE, &panel)
      .Append(Tween::Fade(panel.Get<CanvasGroup>(), 1, 0.2f))
      .Join(Tween::AnchorPosX(panel, 0, 0.2f));
}

// Slides out by 500, then jumps to the waiting place, which may lie further off. A panel that is
// not visible is left alone.
void HudSlide::Close(Component& panel, bool isEnemy) {
  if (!panel.IsVisible()) return;
  hud::Renew(AnimSE, &panel)
      .Append(Tween::Fade(panel.Get<CanvasGroup>(), 0, 0.2f))
      .Join(Tween::AnchorPosX(panel, HiddenX(isEnemy), 0.2f))
      .OnComplete(&panel, [this, &panel, isEnemy] {
        hud::PlaceX(panel, (isEnemy ? waitingDistance_ : -waitingDistance_));
        panel.SetVisible(false);
      });
}

void UnitsHUD_Single::Bind(Binder& bind) {
  UnitsHUD_Multiplayer_Avatar::Bind(bind);
  BIND(bind, isEnemy, Job_BG, Character_Job, Side, Job_BGList, SideColors, NameText, Text_CurHP, AP_List, BuffList);
}

void UnitsHUD_Single::CreateSingleHUD(Piece* piece) {
  ResetHUD();
  CreateAvatar(piece);
  // Kept through a change of form.
  const Job* job = piece->isEnemy ? nullptr : piece->CharData->MyJob;
  // The condition serves as the index: 1 for an own unit whose Jobid is above 100, otherwise 0,
  // which covers enemies and units without a job.
  Job_BG->SetColor(Job_BGList.at(job && job->Jobid > 100));
}

void UnitsHUD_Single::ShowIdentity() {
  UnitsHUD_Multiplayer_Avatar::ShowIdentity();
  const BattleCharInfo& unit = *MyPiece->CharData;
  const Job* job = MyPiece->isEnemy ? nullptr : unit.MyJob;
  Character_Job->SetSprite(job ? BattleScene::GetJobIcon(job->Jobid) : hud::TypeIcon(*MyPiece));
  // Entry 0 is the player's colour and entry 1 the enemy's.
  Side->SetColor(SideColors.at(MyPiece->isEnemy));
  NameText->SetText(unit.ArmsName);
  BuffList->Show(*MyPiece);
}

void UnitsHUD_Single::UpdateHUD(bool isQuick) {
  UnitsHUD_Multiplayer_Avatar::UpdateHUD(isQuick);
  const BattleCharInfo& unit = *MyPiece->CharData;
  Text_CurHP->SetText(AmountText(unit.NowHp) + "/" + AmountText(unit.FullHp));
  // Filled pips are capped at the number there is room for: 5 points with an APRC of 3 show as 3
  // of 3.
  AP_List->Show(std::min(unit.ActionPoint, MyPiece->APRC()), MyPiece->APRC());
}

void UnitsHUD_Multiplayer::Bind(Binder& bind) { BIND(bind, isEnemy, MyList); }

void UnitsHUD_Multiplayer::CreateHUD(const std::vector<Ref<Piece>>& pieces) {
  ResetHUD();
  for (size_t slot = 0; slot < MyList.size(); ++slot) {
    MyList[slot]->SetVisible(slot < pieces.size());
    if (slot < pieces.size()) MyList[slot]->CreateAvatar(pieces[slot].Get());
  }
  // With 8 pieces and 6 slots the last 2 land here. With 4 pieces the start is held to the end of
  // the list, so nothing is left over.
  unshown_.assign(pieces.begin() + std::min(pieces.size(), MyList.size()), pieces.end());
}

void UnitsHUD_Multiplayer::UpdateHeroData() {
  for (const auto& slot : MyList) {
    // Hidden slots may still hold a unit from an earlier close-up, which must not be checked
    // again.
    if (slot->IsVisible()) slot->UpdateHeroData();
  }
  for (const auto& piece : unshown_) CheckDeath(*piece);
}

void UnitsHUD_Multiplayer::ResetChangeNew() {
  for (const auto& slot : MyList) slot->ResetChangeNew();
}

}  // namespace velkars
