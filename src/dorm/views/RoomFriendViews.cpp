/*
 * Lists friends or a like ranking as cards and runs the screen of the room being visited. The list
 * works in two steps: ChangeState sends a request, and LoadFriendList or GenerateLikeRankCard
 * separately replaces the cards under the one content node they share. Pressing a card sends its
 * owner's id as a visit request. The visit view takes the owner, floors and likes from
 * VisitRoomData in the dorm model, so that record must be filled before the view loads.
 */
#include "dorm/views/RoomFriendViews.h"

#include "app/Game.h"
#include "dorm/DormSceneRoot.h"
#include "dorm/room/RoomController.h"
#include "dorm/views/RoomMainView.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/dorm/DormDataProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/social/Friend.h"
#include "model/social/FriendDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(RoomFriendCard);
REGISTER_COMPONENT(RoomFriendView);
REGISTER_COMPONENT(RoomVisitView);

namespace {

DormDataProxy& RoomFriendViewsDorm() { return *Model().RoomData(); }
RoomController& RoomFriendRoom() { return *RoomController::Instance; }

bool IsRelated(const std::string& uid) { return Model().FriendData()->FriendDicAll.Find(uid) != nullptr; }

}  // namespace

// A card.

void RoomFriendCard::Bind(Binder& bind) {
  BIND(bind, ImgAvatar, TxtName, TxtAutograph, TxtDressUpValue, TxtLikeCount, BtnCard, OnBtnCard);
}

// With no head id the middle part stays empty: icon 3 gives "Icon_Friend__3". A head item whose
// SpriteId is "12" gives "Icon_Friend_12_3". An id that is unknown, or is not an ItemAppearance,
// falls back to the empty middle part as well.
std::string RoomFriendCard::AvatarIcon(const std::string& headId, int headIcon) {
  if (headId.empty()) return fmt::format("Icon_Friend__{}", headIcon);
  const auto* look = dynamic_cast<const ItemAppearance*>(Model().ItemData()->GetItem(headId));
  return fmt::format("Icon_Friend_{}_{}", look ? look->SpriteId : "", headIcon);
}

void RoomFriendCard::SetData(const UserFriend& entry) {
  Uid = entry.FriendID;
  const FriendInfo* card = Lookup(Model().FriendData()->FriendInfoDic, Uid);
  if (!card) return;
  ImgAvatar->SetSprite(ResMgr::GetIcon(AvatarIcon(card->HeadID, card->HeadIcon)));
  TxtName->SetText(card->Nick);
  TxtAutograph->SetText(card->Autograph);
  // A friend's card shows neither number, so the parent nodes go, with whatever else they hold.
  TxtDressUpValue->GetNode()->Parent()->SetActive(false);
  TxtLikeCount->GetNode()->Parent()->SetActive(false);
}

// The parents of the two numbers are not switched on again here, so a card filled from a
// UserFriend must not be reused for a ranking entry. AddCard makes a new one each time.
void RoomFriendCard::SetData(const LikeInfo& info) {
  Uid = info.UserID;
  ImgAvatar->SetSprite(ResMgr::GetIcon(AvatarIcon(info.HeadID, ParseInt(info.Icon.empty() ? "0" : info.Icon))));
  TxtName->SetText(info.UserName);
  TxtAutograph->SetText(info.Autograph);
  TxtDressUpValue->SetText(std::to_string(info.DressUpValue));
  TxtLikeCount->SetText(std::to_string(info.LikeCount));
}

void RoomFriendCard::OnBtnCard() { NotificationHandler::Send("RoomVisit", {Uid}); }

// The friend view.

void RoomFriendView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Root, ContentRoot, EmptyObj, FriendCardObj, ImgBtnList, ImgBtnRank, BtnSprites, OnBtnList, OnBtnRank,
       OnBtnRandomVisit);
}

void RoomFriendView::LoadPanel() {
  NotificationHandler::Send("RefreshFriendData");
  Root->SetActive(true);
  SetVisible(true);
  ChangeState(ViewState);
  ReportLoaded();
}

// Init matches neither branch and draws nothing, so ViewState has to be set to a real list before
// LoadPanel re-enters it; RoomMainView::OnBtnFriend does that. Sprite 1 marks the chosen tab and
// sprite 0 the other.
void RoomFriendView::ChangeState(RoomFriendViewState state) {
  if (state == RoomFriendViewState::LikeRank) {
    LoadLikeRankList();
    ImgBtnList->SetSprite(BtnSprites.at(0));
    ImgBtnRank->SetSprite(BtnSprites.at(1));
  } else if (state == RoomFriendViewState::FriendList) {
    ContentRoot->DestroyChildren();
    std::vector<std::string> ids;
    for (const auto& [id, entry] : Model().FriendData()->FriendDicAll) ids.push_back(entry->FriendID);
    EmptyObj->SetActive(ids.empty());
    // With no friends there is nothing to ask for, and the empty sign is already up.
    if (!ids.empty()) NotificationHandler::Send("OpenFriendInfos", {ids});
    ImgBtnList->SetSprite(BtnSprites.at(1));
    ImgBtnRank->SetSprite(BtnSprites.at(0));
  }
  ViewState = state;
}

RoomFriendCard& RoomFriendView::AddCard() { return *FriendCardObj.Instantiate<RoomFriendCard>(ContentRoot.Get()); }

// Counts the cards under ContentRoot, so it belongs after the loop that adds them.
void RoomFriendView::ShowEmptyWhenBare() { EmptyObj->SetActive(ContentRoot->ChildCount() == 0); }

void RoomFriendView::LoadFriendList() {
  // Friend details may come in when the player has already changed to the ranking; without this
  // check they would replace its cards.
  if (ViewState != RoomFriendViewState::FriendList) return;
  ContentRoot->DestroyChildren();
  for (const auto& entry : Model().FriendData()->GetFriendList()) AddCard().SetData(*entry);
  ShowEmptyWhenBare();
}

void RoomFriendView::LoadLikeRankList() { NotificationHandler::Send("RoomLikeRank"); }

void RoomFriendView::GenerateLikeRankCard(const std::vector<LikeInfo>& ranking) {
  ContentRoot->DestroyChildren();
  for (const LikeInfo& info : ranking) AddCard().SetData(info);
  ShowEmptyWhenBare();
}

void RoomFriendView::OnBtnList() {
  if (ViewState != RoomFriendViewState::FriendList) ChangeState(RoomFriendViewState::FriendList);
}

void RoomFriendView::OnBtnRank() {
  if (ViewState != RoomFriendViewState::LikeRank) ChangeState(RoomFriendViewState::LikeRank);
}

// Without an id the request names no owner; a card's request carries one.
void RoomFriendView::OnBtnRandomVisit() { NotificationHandler::Send("RoomVisit"); }

void RoomFriendView::HideList() { Root->SetActive(false); }

void RoomFriendView::OnPanelClose() {
  UIPanel::OnPanelClose();
  Root->SetActive(false);
  SetVisible(false);
}

// The visit view.

void RoomVisitView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Root, BtnLike, BtnFriend, BtnBack, TxtLikeCount, TxtDecValue, FloorGroup, OnBtnLike, OnBtnFriend,
       OnBtnBack);
}

void RoomVisitView::LoadPanel() {
  SetVisible(true);
  LoadFriendRoom();
  ReportLoaded();
}

// Uid has to be taken from the visit data first, because CheckFriend tests it and the like and
// friend buttons send it.
void RoomVisitView::LoadFriendRoom() {
  Uid = RoomFriendViewsDorm().VisitRoomData.UserID;
  RoomFriendRoom().State = RoomController::kVisiting;
  RoomFriendRoom().LoadFriendRoom();
  CheckFriend();
  Root->SetActive(true);
  SetLikeInfo();
  FloorGroup->UpdateVisit();
}

void RoomVisitView::SetLikeInfo() {
  const LikeInfo& likes = RoomFriendViewsDorm().VisitRoomData.Likeinfo;
  TxtLikeCount->SetText(std::to_string(likes.LikeCount));
  // A visited room shows MaxDressUpValue, whereas the own room's view shows DressUpValue.
  TxtDecValue->SetText(std::to_string(likes.MaxDressUpValue));
}

// Looks the owner up once and does not follow later changes, so call it again when the friend
// dictionary or Uid changes.
void RoomVisitView::CheckFriend() { BtnFriend->SetInteractable(!IsRelated(Uid)); }

void RoomVisitView::OnBtnLike() { NotificationHandler::Send("RoomLikeUser", {Uid}); }

void RoomVisitView::OnBtnFriend() { NotificationHandler::Send("AddFriend", {Uid}); }

void RoomVisitView::OnBtnBack() { PanelManager::Instance().PanelBack(); }

void RoomVisitView::OnPanelClose() {
  UIPanel::OnPanelClose();
  RoomFriendRoom().HideAvatar(true);
  RoomFriendRoom().ActivateAvatars(false);
  Root->SetActive(false);
  SetVisible(false);
}

}  // namespace velkars
