/*
 * Shows the selected unit with its portrait, skill panel and card list, in a touch or a joystick
 * layout. SelectPiece stores the unit in CurPiece, picks the layout and fills the parts; ShowSkill
 * then follows changes of the skill for that unit, so it comes after SelectPiece. ShowMoreInfoMode
 * turns the screen into a backdrop for one unit's details by fading out the lists, and CloseList
 * fades the whole away. initialization has to run first, because it deals out the cards and builds
 * the tween that MyCpInfo plays.
 */
#include "battle/hud/PlayerList_Single.h"

#include <algorithm>

#include "app/Game.h"
#include "app/UnitLabels.h"
#include "battle/field/Piece.h"
#include "battle/field/PlayerController.h"
#include "battle/hud/BuffIconRow.h"
#include "battle/hud/HudWidgets.h"
#include "battle/hud/JoyUI_DollList.h"
#include "battle/hud/PlayerList_All.h"
#include "battle/hud/SkillInfoBox.h"
#include "battle/hud/UnitCard.h"

namespace velkars {

REGISTER_COMPONENT(PlayerList_Single_Avatar);
REGISTER_COMPONENT(PlayerList_Single_CP);
REGISTER_COMPONENT(PlayerList_Single_LineEffect);
REGISTER_COMPONENT(PlayerList_Single);

void PlayerList_Single_Avatar::Bind(Binder& bind) {
  BIND(bind, isEnemy, AnimSpeed, NamePost, NamePost_B, Group, NameBox, Picture, ArmsInfo, DollImage, BulletTypeImage,
       DollType, DollWeight, MixType, MixWeight, BulletText, CharName, CharType, Weight, BuffRoot);
}

void PlayerList_Single_Avatar::SetAndShow(float waitTime, const Piece& piece, bool isMoreInfo) {
  SetVisible(true);
  const std::string& skin = piece.CharData->SkinId;
  if (piece.isEnemy) {
    // The picture comes through OnPicture, and the image stays transparent until ChangeSkillMode
    // fades it in.
    ResMgr::GetEnemyResource(skin, EnemyResourceType::Battle, {this, &PlayerList_Single_Avatar::OnPicture});
  } else {
    ResMgr::GetArmResource(skin, ArmResourceType::Battle, {this, &PlayerList_Single_Avatar::OnPicture});
    ShowArms(piece);
  }
  DollImage->GetNode()->SetAnchoredPosition(ResMgr::GetTextureOffest(skin));
  ArmsInfo->SetActive(!piece.isEnemy);
  // The face stays clear of the panels in front.
  const bool isRaised = isMoreInfo || hud::Controller().CurMode() == PlayerController::kJoystickMode;
  Picture->SetAnchoredPosition({0, isRaised ? 120 : 0});
  // With isMoreInfo the name box is hidden by ChangeSkillMode below, so there is nothing to fill.
  if (!isMoreInfo) FillNameBox(piece);

  const bool slides = waitTime != 0;
  Group->SetAlpha(slides ? 0 : 1);
  // A wait of 0 puts the portrait in place at once; otherwise it starts 250 to the side and
  // transparent, an enemy from the right and an own unit from the left.
  hud::PlaceX(this, !slides ? 0 : isEnemy ? 250 : -250);
  hud::Renew(ShowAnim, this)
      .Insert(waitTime, Tween::Fade(Group, 1, AnimSpeed))
      .Insert(waitTime, Tween::AnchorPosX(this, 0, AnimSpeed));
  DollImage->SetAlpha(0);
  Picture->SetLocalScale(1);
  ChangeSkillMode(waitTime, isMoreInfo || piece.UseSkill, true);
}

void PlayerList_Single_Avatar::OnPicture(SpritePtr picture) {
  DollImage->SetSprite(std::move(picture));
  // The size is taken from the sprite, so it is set after the new one is in place.
  DollImage->SetNativeSize();
}

void PlayerList_Single_Avatar::ShowArms(const Piece& piece) {
  const int bullet = piece.CharData->BulletType;
  const std::vector<std::string> names = Split(CodeText("provak_BT_25"), ',');
  BulletTypeImage->SetSprite(hud::BulletIcon(bullet));
  // The text holds the names separated by commas; four names allow the types 0 to 3, and -1 or 4
  // shows the question marks. cmp_less compares the signed type with the unsigned size by their
  // true values.
  BulletText->SetText(bullet >= 0 && std::cmp_less(bullet, names.size()) ? names[bullet] : "?????");
  DollType->SetSprite(hud::TypeIcon(piece));
  DollWeight->SetSprite(ResMgr::GetIcon(ChangeUnitWeightforIconName(piece.CharUnitWeight)));
}

void PlayerList_Single_Avatar::FillNameBox(const Piece& piece) {
  CharName->SetText(piece.CharData->ArmsName);
  MixType->SetSprite(hud::TypeIcon(piece));
  MixWeight->SetSprite(ResMgr::GetIcon(ChangeUnitWeightSmallforIconName(piece.CharUnitWeight)));
  CharType->SetText(GetArmType(piece.CharTypeIndex, piece.CharUnitWeight));
  BuffRoot->Show(piece);
  Weight->Show(piece);
}

void PlayerList_Single_Avatar::ChangeSkillMode(float waitTime, bool isSkill, bool isSet) {
  // The name box is visible exactly when no skill is shown, so its visibility tells the current
  // mode. A repeated call for the same mode ends here, unless isSet asks for a fresh start.
  if (!isSet && NameBox->IsVisible() != isSkill) return;
  // After a wait the change begins when the slide of SetAndShow ends: a wait of 0.5 gives 0.5 plus
  // AnimSpeed. With no wait it begins at once.
  const float at = waitTime == 0 ? 0 : AnimSpeed + waitTime;
  hud::Renew(ChangeAnim, this)
      .Insert(at, Tween::Scale(Picture, isSkill ? 0.7f : 0.8f, AnimSpeed))
      .Insert(at, Tween::Fade(DollImage, 1, AnimSpeed));
  NameBox->SetVisible(!isSkill);
  if (isSkill) return;
  const Vec2 home = hud::Controller().CurMode() == PlayerController::kJoystickMode ? NamePost_B : NamePost;
  NameBox->SetAlpha(0);
  NameBox->GetNode()->SetAnchoredPosition(home + Vec2(52.9f, 0));
  ChangeAnim.Insert(at, Tween::Fade(NameBox, 1, AnimSpeed)).Insert(at, Tween::AnchorPosX(NameBox, home.x, AnimSpeed));
}

void PlayerList_Single_CP::Bind(Binder& bind) { BIND(bind, Group, BackGround_Chang, BackGround_Duan, LineEffect); }

void PlayerList_Single_CP::initialization() {
  LineEffect->SetAlpha(0);
  LineEffect->GetNode()->SetAnchoredPosition({0, 0});
  // Built once and left paused; ChangeStatus plays it without a skill and pauses it with one.
  LineAnim = Tween::Sequence(this)
                 .Insert(0, Tween::AnchorPosY(LineEffect, -165, 2))
                 .Insert(0, Tween::Fade(LineEffect, 1, 0.5f))
                 .Loops(-1)
                 .Pause();
}

void PlayerList_Single_CP::ChangeStatus(bool isSkill, bool isAnim) {
  // An unchanged status is skipped for animated calls alone, so ShowCPStatus can force both
  // backgrounds into a known state.
  if (isAnim && isSkill == isKuanGao) return;
  isKuanGao = isSkill;
  isSkill ? LineAnim.Pause() : LineAnim.Play();
  const auto& coming = isSkill ? BackGround_Duan : BackGround_Chang;
  const auto& going = isSkill ? BackGround_Chang : BackGround_Duan;
  coming->SetVisible(true);
  coming->SetAlpha(0);
  hud::Renew(ChangeAnim, this)
      .Append(Tween::Fade(going, 0, 0.25f))
      .Append(Tween::Fade(coming, 1, 0.25f))
      .OnComplete(this, [going] { going->SetVisible(false); });
  if (!isAnim) ChangeAnim.Complete();
}

void PlayerList_Single_CP::ShowCPStatus(float waitTime, bool isSkill, float useTime) {
  // The background is settled without animation, so the later fade-in shows the right one from its
  // start.
  ChangeStatus(isSkill, false);
  Group->SetAlpha(0);
  hud::Renew(fade_, this).Insert(waitTime, Tween::Fade(Group, 1, useTime));
}

void PlayerList_Single_CP::HidePlane(float useTime) { hud::Renew(fade_, this).Append(Tween::Fade(Group, 0, useTime)); }

void PlayerList_Single_LineEffect::Bind(Binder& bind) { BIND(bind, Seconds); }

void PlayerList_Single_LineEffect::OnStart() {
  // The travel is the parent's height plus its own: 600 and 100 end at -700. The linear pace keeps
  // the speed even through the loop.
  Tween::AnchorPosY(this, -(GetNode()->Parent()->Height() + GetNode()->Height()), Seconds).Ease(Ease::Linear).Loops(-1);
}

void PlayerList_Single::Bind(Binder& bind) {
  BIND(bind, AvatarInfo_Player, AvatarInfo_Enemy, MyCanvasGroup, CG_TouchMode, CG_ButtonMode, CardList_Root,
       MySkillInfo, MySkillInfo_B, MyCpInfo, CardList, TitleImage, CardList_Mode_B, SkillPost, NullPost);
}

void PlayerList_Single::initialization() {
  MyCanvasGroup->interactable = false;
  MyCanvasGroup->SetAlpha(0);
  SetVisible(false);
  MyCpInfo->initialization();
  const std::vector<Piece*> dolls = hud::FieldedDolls();
  for (size_t slot = 0; slot < CardList.size(); ++slot) {
    CardList[slot]->CreateCard(slot < dolls.size() ? dolls[slot] : nullptr);
  }
  CardList_Mode_B->initialization();
}

bool PlayerList_Single::ShowLayout() {
  const bool isJoystick = hud::Controller().CurMode() == PlayerController::kJoystickMode;
  CG_TouchMode->SetVisible(!isJoystick);
  CG_ButtonMode->SetVisible(isJoystick);
  return isJoystick;
}

void PlayerList_Single::SelectPiece(Piece* select, bool isChange, bool isTouch, Callback<> callback) {
  // CurPiece is kept for ShowSkill, which gets no unit of its own. select must not be null, as it
  // is dereferenced further on.
  CurPiece = select;
  AvatarInfo_Enemy->SetVisible(false);
  SetVisible(true);
  if (isChange) MyCanvasGroup->SetAlpha(0);
  // Without a change the fade still runs, for 0.01 seconds, because the touch layout hangs the
  // callback on its end.
  hud::Renew(ChangeAnim, this).Append(Tween::Fade(MyCanvasGroup, 1, isChange ? 0.3f : 0.01f));
  const bool isJoystick = ShowLayout();
  UpdateListStatus();
  if (isJoystick) {
    // ShowMoreInfoMode switches the layout's input off, so a selection has to switch it on again.
    CG_ButtonMode->interactable = true;
    if (isChange) {
      CG_ButtonMode->SetAlpha(0);
      hud::Renew(JoyUIAlphaAnim, this).Insert(0.25f, Tween::Fade(CG_ButtonMode, 1, 0.3f));
    }
    CardList_Mode_B->SelectPiece(select, !isChange, !isTouch, callback);
  } else {
    CG_TouchMode->interactable = true;
    ShowStrip(*select, isChange);
    ChangeAnim.OnComplete(callback);
  }
  (isJoystick ? MySkillInfo_B : MySkillInfo)->showSkillinfo(select->UseSkill, select);
  MyCanvasGroup->interactable = true;
  AvatarInfo_Player->SetAndShow(0, *select, false);
}

void PlayerList_Single::ShowStrip(const Piece& selected, bool isChange) {
  for (const auto& title : TitleImage) title->SetActive(false);
  int position = 0;
  // The strip copies the order of MyAllList, titles included, by sibling index: title, two cards,
  // title, card become 0 to 4. Cards are matched by unit, since the slots of CardList are not
  // sorted. MyAllList must have been initialized first.
  for (const auto& item : hud::Controller().MyAllList->SetList()) {
    if (!item.card) {
      const Ref<Node>& title = TitleImage.at(item.isSkyTitle ? 0 : 1);
      title->SetActive(true);
      title->SetSiblingIndex(position++);
    } else if (Ref<Piece> piece = item.card->PieceData()) {
      const auto card = std::ranges::find_if(CardList, [&](const auto& each) { return each->PieceData() == piece; });
      if (card != CardList.end()) (*card)->GetNode()->SetSiblingIndex(position++);
    }
  }
  for (const auto& card : CardList) card->CheckSelect(&selected);

  const bool hasSkill = selected.UseSkill != nullptr;
  const float x = hasSkill ? SkillPost : NullPost;
  hud::Renew(stripSlide_, this).Insert(isChange ? 0.4f : 0, Tween::AnchorPosX(CardList_Root, x, 0.3f));
  // For the same selection the strip slides from where it is; below, a new one starts 100 to the
  // right and transparent.
  if (!isChange) return MyCpInfo->ChangeStatus(hasSkill, true);
  hud::PlaceX(CardList_Root, x + 100);
  CardList_Root->SetAlpha(0);
  hud::Renew(ChangeCardRootAlphaAnim, this).Insert(0.4f, Tween::Fade(CardList_Root, 1, 0.3f));
  MyCpInfo->ShowCPStatus(0.6f, hasSkill, 0.3f);
}

void PlayerList_Single::ShowMoreInfoMode(bool wait, Piece* showPiece) {
  SetVisible(true);
  MyCanvasGroup->SetAlpha(0);
  hud::Renew(ChangeAnim, this).Append(Tween::Fade(MyCanvasGroup, 1, 0.5f));
  (showPiece->isEnemy ? AvatarInfo_Player : AvatarInfo_Enemy)->SetVisible(false);
  (showPiece->isEnemy ? AvatarInfo_Enemy : AvatarInfo_Player)->SetAndShow(wait ? 0.5f : 0, *showPiece, true);
  if (ShowLayout()) {
    CG_ButtonMode->interactable = false;
    MySkillInfo_B->HidePlane(0.5f);
    hud::Renew(JoyUIAlphaAnim, this).Append(Tween::Fade(CG_ButtonMode, 0, 0.5f));
  } else {
    CG_TouchMode->interactable = false;
    MyCpInfo->HidePlane(0.5f);
    MySkillInfo->HidePlane(0.5f);
    hud::Renew(ChangeCardRootAlphaAnim, this).Append(Tween::Fade(CardList_Root, 0, 0.5f));
  }
}

void PlayerList_Single::ShowSkill(const Skill* skill) {
  if (hud::Controller().CurMode() == PlayerController::kJoystickMode) {
    MySkillInfo_B->showSkillinfo(skill, CurPiece.Get());
  } else {
    hud::Renew(stripSlide_, this).Append(Tween::AnchorPosX(CardList_Root, skill ? SkillPost : NullPost, 0.5f));
    MySkillInfo->showSkillinfo(skill, CurPiece.Get());
    MyCpInfo->ChangeStatus(skill != nullptr, true);
  }
  // isSet is false, so the portrait does not restart when the skill changes but the mode stays the
  // same.
  AvatarInfo_Player->ChangeSkillMode(0, skill != nullptr, false);
}

void PlayerList_Single::CloseList() {
  CardList_Mode_B->CloseList();
  MyCanvasGroup->interactable = false;
  hud::Renew(ChangeAnim, this).Append(Tween::Fade(MyCanvasGroup, 0, 0.5f)).OnComplete(this, [this] {
    SetVisible(false);
  });
}

void PlayerList_Single::UpdateListStatus() {
  // Both lists are refreshed whichever layout is on, so a change of control mode finds current
  // cards.
  CardList_Mode_B->UpdateListStatus();
  for (const auto& card : CardList) card->UpdatePieceStatus();
}

}  // namespace velkars
