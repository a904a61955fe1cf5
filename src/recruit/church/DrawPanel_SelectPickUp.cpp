/*
 * Lets the player choose the target doll of a pick-up pool group and confirm the choice. OpenView
 * resets the selection, builds one card per target id and starts the opening animation, which
 * picks the first card. A card reports its state through PickUpHandle, and the view then unpicks
 * the former card, stores the new doll id and swaps the large picture. Confirming reads that
 * stored id and either asks for a plain confirmation or shows the reset price. Card index,
 * listDollIds and ListDollCard must stay in step, as one index is used for all of them.
 */
#include "recruit/church/DrawPanel_SelectPickUp.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "recruit/church/ChurchSceneController.h"
#include "recruit/church/DrawPanelController.h"
#include "recruit/draw/ChurchPops.h"
#include "recruit/draw/PopCard_PreChar.h"

namespace velkars {

namespace {

ChurchSceneController* PickUpChurch() { return GameMediator::Shown<ChurchSceneController>(); }

constexpr char kDrawPanelSelectPickUpBundle[] = "game_icon_drawpanel";
// A picture starts at x -66 and slides to kDollShown, -116, so it moves 50 units left while it
// fades in.
constexpr Vec2 kDollRest{-66, 0};
constexpr float kDollShown = -116;

}  // namespace

REGISTER_COMPONENT(DrawPanel_SelectPickUp_DollCard);
REGISTER_COMPONENT(DrawPanel_SelectPickUp);

void DrawPanel_SelectPickUp_DollCard::Bind(Binder& bind) {
  BIND(bind, TrfUnPick, TrfPick, ImgUnPick, ImgPick, BtnPick, BtnDollInfo, OnBtnPickClick, OnBtnDollInfoClick);
}

void DrawPanel_SelectPickUp_DollCard::SetData(DrawPanel_SelectPickUp* view, const CharPoolGroup& group,
                                              const std::string& id, int index) {
  selectCtr = view;
  // PickIndex stays -1 until the card is picked, and the view ignores reports with -1. The card's
  // real place waits in tmpIndex.
  PickIndex = -1;
  tmpIndex = index;
  dollId = id;
  BtnPick->GetNode()->SetName(fmt::format("Pick{}", index));
  ImgUnPick->SetSprite(ResMgr::GetIconOther(fmt::format("DrawPanel_PickUp_CardInActive_{}_{}", id, group.PoolGroup),
                                            kDrawPanelSelectPickUpBundle));
  ImgPick->SetSprite(ResMgr::GetIconOther(fmt::format("DrawPanel_PickUp_CardActive_{}_{}", id, group.PoolGroup),
                                          kDrawPanelSelectPickUpBundle));
  // Set directly rather than through SetIsPick, so that filling in a card does not call back into
  // the view.
  isPick = false;
  TrfPick->SetActive(false);
  TrfUnPick->SetActive(true);
}

// The early return matters: without it, pressing the picked card again would reach the view's
// CancelPick with the same index and unpick that very card. isPick changes before the view is
// told, because the view reads it during the callback.
void DrawPanel_SelectPickUp_DollCard::SetIsPick(bool pick) {
  if (pick == isPick) return;
  isPick = pick;
  SetPickState(pick);
}

void DrawPanel_SelectPickUp_DollCard::SetPickState(bool pick) {
  TrfPick->SetActive(pick);
  TrfUnPick->SetActive(!pick);
  if (selectCtr) selectCtr->PickUpHandle(PickIndex, pick);
}

// The index is cleared first, so the view gets -1 and leaves its own selection alone.
void DrawPanel_SelectPickUp_DollCard::CancelPick() {
  PickIndex = -1;
  SetIsPick(false);
}

void DrawPanel_SelectPickUp_DollCard::OnBtnPickClick() {
  PickIndex = tmpIndex;
  SetIsPick(true);
}

void DrawPanel_SelectPickUp_DollCard::OnBtnDollInfoClick() {
  if (ChurchSceneController* church = PickUpChurch()) church->ScpPopCard_PreChar()->OpenPop(dollId, 1, 1);
}

void DrawPanel_SelectPickUp::Bind(Binder& bind) {
  BIND(bind, CvgRoot, PickScrollRect, ImgBg, ImgTitle, ImgDoll, TrfLeftArrow, TrfRightArrow, TrfCardRoot, BtnConfirm,
       BtnInfo, ObjCard);
}

void DrawPanel_SelectPickUp::Init() {
  CvgRoot->SetAlpha(0);
  BtnConfirm->Clicked.Set(this, &DrawPanel_SelectPickUp::OnBtnConfirmClick);
  BtnInfo->Clicked.Set(this, &DrawPanel_SelectPickUp::OnBtnInfoClick);
  PickScrollRect->Changed.Connect(this, [this](Vec2) { OnScrollRectValueChanged(); });
}

void DrawPanel_SelectPickUp::OpenView(const std::shared_ptr<CharPoolGroup>& group) {
  for (const Ref<Image>& image : ImgDoll) {
    image->SetColor({1, 1, 1, 0});
    image->GetNode()->SetAnchoredPosition(kDollRest);
  }
  // Forgets the former group's index, which would otherwise point CancelPick at an unrelated new
  // card.
  TmpPickUpIndex = -1;
  isFirstPick = true;
  CurGroup = group;
  // The target ids are taken from the group's first pool; at() throws if the group has none.
  listDollIds = SplitList(group->CharPoolList.at(0)->TargetCharIds);
  PickDollId.clear();
  ImgBg->SetSprite(ResMgr::GetIconOther("DrawPanel_Bg2_" + group->PoolGroup, kDrawPanelSelectPickUpBundle));
  ImgTitle->SetSprite(ResMgr::GetIconOther("DrawPanel_Title", kDrawPanelSelectPickUpBundle));
  GenerateDollCard();
  // Three cards or fewer do not scroll; from the fourth on, the right arrow shows at once because
  // the list starts at its left end.
  const bool scrolls = listDollIds.size() >= 4;
  PickScrollRect->horizontal = scrolls;
  TrfLeftArrow->SetActive(false);
  TrfRightArrow->SetActive(scrolls);
  PickScrollRect->SetHorizontalPosition(0);
  OpenAnim();
}

void DrawPanel_SelectPickUp::DestroyAllDollCards() {
  for (auto card = ListDollCard.rbegin(); card != ListDollCard.rend(); ++card) {
    if (*card) (*card)->GetNode()->DestroyNow();
  }
  ListDollCard.clear();
}

// Old cards go first, so that list positions again match listDollIds from 0.
void DrawPanel_SelectPickUp::GenerateDollCard() {
  DestroyAllDollCards();
  for (int i = 0; i < static_cast<int>(listDollIds.size()); ++i) {
    auto* card = ObjCard.Instantiate<DrawPanel_SelectPickUp_DollCard>(TrfCardRoot.Get());
    card->GetNode()->SetLocalScale({1, 1, 1});
    card->SetData(this, *CurGroup, listDollIds[i], i);
    ListDollCard.emplace_back(card);
  }
}

void DrawPanel_SelectPickUp::OpenAnim() {
  Tween::CompleteId("DrawPanel_PickUp_OpenAnim");
  Tween::Sequence(this)
      .Id("DrawPanel_PickUp_OpenAnim")
      .Insert(0, Tween::Fade(CvgRoot, 1, 0.3f))
      .InsertCallback(0.01f, this, [this] {
        if (!ListDollCard.empty() && ListDollCard.front() && !ListDollCard.front()->IsPick()) {
          // Does by hand what a press does: with PickIndex still -1 the view would drop the
          // report, and no doll would be chosen.
          ListDollCard.front()->PickIndex = 0;
          ListDollCard.front()->SetIsPick(true);
        }
      });
}

// Unpicks the card at TmpPickUpIndex, if there is one, then remembers the new index. Going from
// card 0 to card 2 clears card 0 and stores 2.
void DrawPanel_SelectPickUp::CancelPick(int index) {
  if (TmpPickUpIndex != -1 && TmpPickUpIndex < static_cast<int>(ListDollCard.size())) {
    DrawPanel_SelectPickUp_DollCard& card = *ListDollCard[TmpPickUpIndex];
    card.PickIndex = -1;
    if (card.IsPick()) card.SetIsPick(false);
  }
  TmpPickUpIndex = index;
}

void DrawPanel_SelectPickUp::PickUpHandle(int index, bool isPick) {
  // Ends the nested call that comes when CancelPick unpicks the former card, whose index is
  // already -1 by then.
  if (index == -1) return;
  CancelPick(index);
  if (!isPick) return;
  PickDollId = listDollIds.at(index);
  SetShowImgDoll(index);
}

void DrawPanel_SelectPickUp::SetShowImgDoll(int index) {
  // Stops a swap still running, so that two sequences do not drive the same pictures.
  Tween::KillId("DrawPanel_PickUp_SelectDoll");
  const auto picture = ResMgr::GetIconOther(
      fmt::format("DrawPanel_PickUp_{}_{}", listDollIds.at(index), CurGroup->PoolGroup), kDrawPanelSelectPickUpBundle);
  Tween sequence = Tween::Sequence(this).Id("DrawPanel_PickUp_SelectDoll");
  // Both pictures are transparent after OpenView, so the first pick has nothing to fade out and
  // uses picture 0 whatever its index.
  if (isFirstPick) {
    isFirstPick = false;
    Image& image = *ImgDoll.at(0);
    image.SetSprite(picture);
    image.GetNode()->SetAnchoredPosition(kDollRest);
    sequence.Insert(0, Tween::Fade(ImgDoll.at(0), 1, 0.3f))
        .Insert(0.1f, Tween::AnchorPosX(ImgDoll.at(0), kDollShown, 0.3f));
    return;
  }
  // Two pictures take turns by parity: index 3 shows in picture 1 while picture 0 fades out. Going
  // from 0 to 2 stays on picture 0, whose sprite changes at once.
  const int shown = index % 2, other = (index + 1) % 2;
  ImgDoll.at(shown)->SetSprite(picture);
  ImgDoll.at(shown)->GetNode()->SetAnchoredPosition(kDollRest);
  sequence.Insert(0, Tween::Fade(ImgDoll.at(other), 0, 0.1f))
      .Insert(0.05f, Tween::Fade(ImgDoll.at(shown), 1, 0.3f))
      .Insert(0.15f, Tween::AnchorPosX(ImgDoll.at(shown), kDollShown, 0.3f));
}

void DrawPanel_SelectPickUp::OnScrollRectValueChanged() {
  // Same limit as in OpenView, so the arrows stay hidden for a list that cannot scroll.
  if (listDollIds.size() <= 3) return;
  const float position = PickScrollRect->HorizontalPosition();
  TrfLeftArrow->SetActive(position > 0);
  TrfRightArrow->SetActive(position < 1);
}

void DrawPanel_SelectPickUp::OnBtnInfoClick() {
  if (ChurchSceneController* church = PickUpChurch()) church->ScpPopSePickDec()->OpenPop();
}

void DrawPanel_SelectPickUp::OnBtnConfirmClick() {
  if (PickDollId.empty()) return Log::Debug("未选中任何目标Doll");
  ChurchSceneController* church = PickUpChurch();
  if (!church) return;
  // Copied so that the pop-up's action works on the choice as it was when confirm was pressed.
  const std::string poolId = CurGroup->CharPoolList.at(0)->ID, dollId = PickDollId;
  if (!CurGroup->IsShowResetCost()) {
    const std::string name = Model().DollData()->getDolls(dollId).CharName;
    const std::string info = KeltoHelper::ReplaceSpaceAndSlash(CodeText("tarmeln_0145", name));
    // The action closes the pop-up too, so that a second press cannot send the choice again.
    return church->ScpPopTipInfo()->OpenPop(info, "", {this, [poolId, dollId] {
                                                         ChurchSceneController* shown = PickUpChurch();
                                                         if (!shown) return;
                                                         shown->ScpDrawPanelCtr()->ResetCharPool(poolId, dollId);
                                                         shown->ScpPopTipInfo()->ClosePop();
                                                       }});
  }
  if (CurGroup->ResetCostName != "tokenMoney") return Log::Debug("reset price in {}", CurGroup->ResetCostName);
  const int held = Model().PlayerData()->TokenMoney;
  // The count is taken when the pop-up opens, and the action tests this copy. With 500 held and a
  // cost of 300, the pop-up is given 500 and 200.
  const int resetsLeft = CurGroup->ResetNum;
  church->ScpPopResetCost()->OpenPop(CodeText("tarmeln_0144", CurGroup->ResetCostCount, CodeText("tarmeln_0057")),
                                     CodeText("tarmeln_0143", CurGroup->ResetNum, CurGroup->ResetLimit), "Icon_Res_6_7",
                                     held, held - CurGroup->ResetCostCount,
                                     {this, [poolId, dollId, resetsLeft] {
                                        if (ChurchSceneController* shown = PickUpChurch())
                                          shown->ScpPopResetCost()->ClosePop();
                                        // With no resets left the player gets only the message and
                                        // no request is sent. The pop-up has been closed before
                                        // this in either case.
                                        if (resetsLeft == 0) return Toast(CodeText("tarmeln_0146"));
                                        NotificationHandler::Send("CharPoolSetUp", {poolId, dollId});
                                      }});
}

}  // namespace velkars
