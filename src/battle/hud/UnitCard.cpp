/*
 * Shows the state of an own unit on a card, in variants for different panels. CreateCard ties a
 * slot to a unit or empties it, and UpdatePieceStatus refreshes it from the unit's data. The base
 * class fixes the sequence, and the variants add their parts by overriding the virtual steps. The
 * Death node doubles as state: ShowDead turns it on, and refreshing then stops until CreateCard
 * turns it off.
 */
#include "battle/hud/UnitCard.h"

#include "app/Game.h"
#include "battle/core/BattleScene.h"
#include "battle/field/Piece.h"
#include "battle/field/PlayerController.h"
#include "battle/hud/HudWidgets.h"
#include "battle/hud/MoreCharacter.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "model/skill/Skill.h"

namespace velkars {

REGISTER_COMPONENT(PlayerList_Card_A);
REGISTER_COMPONENT(PlayerList_Card_B);
REGISTER_COMPONENT(JoyUI_DollCard);

void UnitCard::Bind(Binder& bind) {
  BIND(bind, Frame, CardObject, Death, SkillNull, Avatar, Order, Bar_HP, Text_Stack, SelectCard, ShowMoreInfo);
  BIND_OPTIONAL(bind, AP_Cur);
}

Ref<Piece> UnitCard::PieceData() const { return ItemData; }

void UnitCard::CreateCard(Piece* piece) {
  ItemData = piece;
  Frame->SetInteractable(piece != nullptr);
  CardObject->SetActive(piece != nullptr);
  // Must come before the refresh below, because UpdatePieceStatus does nothing while Death is
  // active. A unit that is already dead gets the mark back within this same call.
  Death->SetActive(false);
  if (!piece) return;
  LoadAvatar();
  UpdatePieceStatus();
}

void UnitCard::LoadAvatar() {
  ResMgr::ShowArmPicture(Avatar.Get(), ItemData->CharData->SkinId, ArmResourceType::Avatar_D);
}

void UnitCard::UpdatePieceStatus() {
  if (!ItemData || Death->IsActive()) return;
  const BattleCharInfo& unit = *ItemData->CharData;
  Text_Stack->SetText(fmt::format("{}/{}", unit.NowStack, unit.FullStack));
  // AP_Cur is bound as optional, so a card may lack it.
  if (AP_Cur) AP_Cur->Show(unit.ActionPoint, ItemData->APRC());
  UpdateSkill();
  Bar_HP->Show(*ItemData);
  // Comes last so that ShowDead can hide the order UpdateSkill may just have shown.
  if (unit.NowHp <= 0 && !ItemData->isInvincible) ShowDead();
}

// Needs a unit in the slot. UpdatePieceStatus checks that before calling, and the overrides rely
// on it too.
void UnitCard::UpdateSkill() {
  const Skill* skill = ItemData->UseSkill;
  Order->SetVisible(skill != nullptr);
  SkillNull->SetActive(!skill && ItemData->UseIdle);
  if (skill) Order->Show(*skill, "L_");
}

void UnitCard::ShowDead() {
  Death->SetActive(true);
  Order->SetVisible(false);
  SkillNull->SetActive(false);
  Frame->SetInteractable(false);
}

void UnitCard::SelectCard() { hud::Controller().SelectPiece(ItemData.Get(), false); }

void UnitCard::ShowMoreInfo() { hud::Director().MyCharacterMore->ShowSkillInfo(ItemData.Get()); }

void PlayerList_Card_A::Bind(Binder& bind) {
  UnitCard::Bind(bind);
  BIND(bind, MyUI, BulletImage, OrderPanel, UseSkill_Null, UseSkillName, OrderShownY);
}

void PlayerList_Card_A::CreateCard(Piece* piece) {
  // The order panel starts closed and takes no input until ChangeSelectSkill has raised it.
  MyUI->interactable = false;
  OrderPanel->SetActive(false);
  UnitCard::CreateCard(piece);
  if (piece) BulletImage->SetSprite(hud::BulletIcon(piece->CharData->BulletType));
}

void PlayerList_Card_A::UpdateSkill() {
  UnitCard::UpdateSkill();
  const Piece& piece = *PieceData();
  // Completes a set of three: a skill shows Order, UseIdle without a skill shows SkillNull, and
  // neither shows this node.
  UseSkill_Null->SetActive(!piece.UseSkill && !piece.UseIdle);
  UseSkillName->SetText(piece.UseSkill ? hud::Shortened(piece.UseSkill->Name, 7) : "");
}

void PlayerList_Card_A::ShowDead() {
  UnitCard::ShowDead();
  OrderPanel->SetActive(false);
}

void PlayerList_Card_A::ChangeSelectSkill(bool show, float waitTime) {
  if (!PieceData() || PieceData()->isDeath) return;
  hud::Renew(AnimShowEffect, this);
  if (show) {
    OrderPanel->SetAnchoredPosition({0, 0});
    OrderPanel->SetActive(true);
    AnimShowEffect.Insert(waitTime, Tween::AnchorPosY(OrderPanel, OrderShownY, 0.3f)).OnComplete(this, [this] {
      MyUI->interactable = true;
    });
    return;
  }
  // Input stops before the panel starts down, and the panel is switched off once it has arrived.
  MyUI->interactable = false;
  AnimShowEffect.Append(Tween::AnchorPosY(OrderPanel, 0, 0.3f)).OnComplete(this, [this] {
    OrderPanel->SetActive(false);
  });
}

bool PlayerList_Card_A::SelectOver() const {
  Ref<Piece> piece = PieceData();
  return piece && (piece->isDeath || piece->UseSkill || piece->UseIdle || piece->CharData->ActionPoint == 0);
}

// Unlike SelectOver, this is true for an empty slot, and also for a unit that is not visible.
bool PlayerList_Card_A::UseOver() const { return !PieceData() || !PieceData()->IsVisible() || SelectOver(); }

void PlayerList_Card_B::Bind(Binder& bind) {
  UnitCard::Bind(bind);
  BIND(bind, BackGround, BackGroundList, FrameList, MySelectEffect, SetSkill);
}

void PlayerList_Card_B::CreateCard(Piece* piece) {
  MySelectEffect->GetNode()->SetActive(false);
  // Picture 2 stays on an empty slot. A filled one keeps it until CheckSelect chooses 0 or 1.
  BackGround->SetSprite(BackGroundList.at(2));
  Frame->Background()->SetSprite(FrameList.at(0));
  if (piece) {
    // The glow rises up the card and fades in and out again, while the card is the chosen one.
    Image* glow = MySelectEffect.Get();
    glow->SetAlpha(0);
    glow->GetNode()->SetLocalScale({1, 0.5f, 1});
    const auto setAlpha = [glow](float alpha) { glow->SetAlpha(alpha); };
    SelectEffectAnim.Kill();
    // One pass lasts 0.9 seconds: alpha climbs to 1 by 0.45 and is back at 0 by 0.9, while the
    // height grows from half to full. It is built paused and ShowSelected starts it.
    SelectEffectAnim =
        Tween::Sequence(this)
            .Insert(0, Tween::Value(glow, 0.0f, 1.0f, 0.45f, setAlpha))
            .Insert(0.45f, Tween::Value(glow, 1.0f, 0.0f, 0.45f, setAlpha))
            .Insert(0, Tween::Value(glow, 0.5f, 1.0f, 0.9f,
                                    [glow](float height) { glow->GetNode()->SetLocalScale({1, height, 1}); }))
            .Loops(-1)
            .Pause();
  }
  // Runs after the animation is built, because a dead unit reaches ShowDead from here, which has
  // to kill that animation and set the final pictures.
  UnitCard::CreateCard(piece);
}

void PlayerList_Card_B::CheckSelect(const Piece* selected) {
  // An empty slot is left as it is, so it keeps the picture for empty.
  if (PieceData()) ShowSelected(PieceData() == selected);
}

void PlayerList_Card_B::ShowSelected(bool isSelected) {
  MySelectEffect->GetNode()->SetActive(isSelected);
  Frame->Background()->SetSprite(FrameList.at(isSelected ? 1 : 0));
  BackGround->SetSprite(BackGroundList.at(isSelected ? 1 : 0));
  isSelected ? SelectEffectAnim.Play() : SelectEffectAnim.Pause();
}

void PlayerList_Card_B::UpdateSkill() {
  UnitCard::UpdateSkill();
  // Marks a unit that has its order, whether that is a skill or staying idle.
  SetSkill->SetActive(PieceData()->UseSkill || PieceData()->UseIdle);
}

void PlayerList_Card_B::ShowDead() {
  UnitCard::ShowDead();
  SetSkill->SetActive(false);
  MySelectEffect->GetNode()->SetActive(false);
  Frame->Background()->SetSprite(FrameList.at(0));
  BackGround->SetSprite(BackGroundList.at(2));
  SelectEffectAnim.Kill();
}

void JoyUI_DollCard::LoadAvatar() {
  // CreateCard reaches this through the virtual call, so the row gets its own kind of picture
  // without a CreateCard of its own.
  ResMgr::ShowArmPicture(Avatar.Get(), PieceData()->CharData->SkinId, ArmResourceType::Avatar_Battle);
}

void JoyUI_DollCard::SelectCard() { hud::Controller().SelectPiece(PieceData().Get(), true); }

}  // namespace velkars
