/*
 * Shows the three list tabs of the friend scene and their cards: friends, applications, and
 * recommendations with a search. A tab opens transparent, sends a request for what the tables
 * lack, and builds its cards when the reply comes in through FriendSceneRoot; with everything at
 * hand it builds them at once. Buttons that change a relation or a gift just send a notification,
 * and the view changes when the reply leads to a refresh. FriendDicAll holds the relations and
 * FriendInfoDic the cards with names and levels, so a relation can be there before its card.
 */
#include "social/friends/FriendTabs.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "model/BaseDataLibrary.h"
#include "model/config/GameConfig.h"
#include "model/player/PlayerDataProxy.h"
#include "model/social/FriendDataProxy.h"
#include "social/friends/FriendCardView.h"
#include "social/friends/FriendLooks.h"
#include "social/friends/FriendSceneRoot.h"

namespace velkars {

namespace {

using namespace friend_looks;

constexpr float kSeconds = 0.3f, kOpenScale = 1.2f, kCloseScale = 0.9f;
constexpr size_t kMostFriendsToAccept = 50;

FriendDataProxy& FriendTabsFriends() { return *Model().FriendData(); }
// Null while no friend scene is shown, so callers test it before use.
FriendSceneRoot* FriendTabsRoot() { return GameMediator::Shown<FriendSceneRoot>(); }

void ShowNoFriends(bool isEmpty) {
  if (auto* root = FriendTabsRoot()) root->ShowEmpty(isEmpty);
}
const FriendInfo* CardFor(const std::string& uid) { return Lookup(FriendTabsFriends().FriendInfoDic, uid); }
// The player's Uid is a number and card ids are text, so the id is parsed before the two are
// compared.
bool IsPlayer(const std::string& uid) { return TryParseInt(uid) == Model().PlayerData()->Uid; }

// The ids in the order of the table. The views keep them as cardlist, to tell later whether the
// same people are still listed.
std::vector<std::string> TabIdsOf(const std::vector<std::shared_ptr<UserFriend>>& relations) {
  std::vector<std::string> ids;
  for (const auto& relation : relations) ids.push_back(relation->FriendID);
  return ids;
}

// Those of the relations whose cards have not come yet.
std::vector<std::string> WithoutCards(const std::vector<std::shared_ptr<UserFriend>>& relations) {
  std::vector<std::string> ids;
  for (const auto& relation : relations) {
    if (!CardFor(relation->FriendID)) ids.push_back(relation->FriendID);
  }
  return ids;
}

// The parts of a card that every list shows alike.
void ShowCommon(const FriendInfo& card, Image& avatar, Text& level, Text& name, Text& autograph, Text& lastLogin) {
  ShowAvatar(avatar, card);
  level.SetText(fmt::format("LV.{}", card.UserLevel));
  name.SetText(card.Nick);
  autograph.SetText(card.Autograph);
  lastLogin.SetText(LastLogin(card));
}

// The card opens without a ChangeState, so the root's CurrentState still names the tab it was
// opened from.
void OpenCardOf(FriendTabView& from, const std::string& uid) {
  from.CloseView();
  if (auto* root = FriendTabsRoot()) root->CardView->OpenView(uid);
}

}  // namespace

REGISTER_COMPONENT(FriendListCard);
REGISTER_COMPONENT(FriendListView);
REGISTER_COMPONENT(FriendApplicationCard);
REGISTER_COMPONENT(FriendAppView);
REGISTER_COMPONENT(RecFriendCard);
REGISTER_COMPONENT(FriendRecommandView);

void FriendTabView::Bind(Binder& bind) {
  BIND(bind, RootCG);
  BIND_OPTIONAL(bind, CardRoot);
}

// Makes the view visible but fully transparent and at 1.2 times its size, so that cards can be
// built before PlayOpen brings it in. The running sequence is killed first: a closing still under
// way would hide the view again at its end.
void FriendTabView::BeginOpen() {
  sq.Kill();
  RootCG->SetAlpha(0);
  SetVisible(true);
  GetNode()->SetLocalScale(kOpenScale);
}

// Fade and scale run side by side for 0.3 seconds, starting from the values BeginOpen has set.
void FriendTabView::PlayOpen() {
  sq = Tween::Sequence(this).Append(Tween::Fade(RootCG, 1, kSeconds)).Join(Tween::Scale(GetNode(), 1, kSeconds));
}

void FriendTabView::ShowView() {
  BeginOpen();
  PlayOpen();
}

// The view is hidden and OnClosed called only when the 0.3 seconds are over. Opening it again
// before then kills the sequence, so neither happens.
void FriendTabView::CloseView() {
  sq.Kill();
  sq = Tween::Sequence(this)
           .Append(Tween::Fade(RootCG, 0, kSeconds))
           .Join(Tween::Scale(GetNode(), kCloseScale, kSeconds))
           .OnComplete(this, [this] {
             SetVisible(false);
             OnClosed();
           });
}

void FriendListCard::Bind(Binder& bind) {
  BIND(bind, ImgAvatar, DollCollectionFill, TxtDollCollection, TxtLv, TxtNickName, TxtAutograph, TxtUID, TxtLastLogin,
       BtnGet, BtnGive, OnBtnGet, OnBtnGive, OnBtnCard, OnBtnRemove);
}

void FriendListCard::SetData(const UserFriend& relation) {
  uid = relation.FriendID;
  GetNode()->SetName("Friend" + uid);
  // The card may not have come yet; the UID and the gift buttons need no more than the relation.
  if (const FriendInfo* card = CardFor(uid)) {
    ShowCommon(*card, *ImgAvatar, *TxtLv, *TxtNickName, *TxtAutograph, *TxtLastLogin);
    // The rate is a percentage and the fill a fraction: 45 fills 0.45 of the bar.
    DollCollectionFill->SetFillAmount(static_cast<float>(card->CollectionRate) / 100);
    TxtDollCollection->SetText(fmt::format("{}%", card->CollectionRate));
  }
  TxtUID->SetText("UID:" + uid);
  const int gift = FriendTabsFriends().CheckGiftGet(uid);
  // 1 means a gift waits to be collected and 2 that it has been. Any other value turns the button
  // off but keeps the collect text.
  BtnGet->SetInteractable(gift == 1);
  BtnGet->SetText(CodeText(gift == 2 ? "friends.collected" : "friends.collect"));
  const bool canGive = FriendTabsFriends().CheckGiftSend(uid);
  BtnGive->SetInteractable(canGive);
  BtnGive->SetText(CodeText(canGive ? "friends.give" : "friends.given"));
}

// Reads the relation again by uid; if it has left the table, the card stays as it is.
void FriendListCard::UpdateData() {
  if (const UserFriend* relation = Lookup(FriendTabsFriends().FriendDicAll, uid)) SetData(*relation);
}

// The notification takes a list of ids, as the button for all friends sends it, so one friend goes
// as a list of one.
void FriendListCard::OnBtnGet() { NotificationHandler::Send("GetFriendPoint", {std::vector<std::string>{uid}}); }
void FriendListCard::OnBtnGive() { NotificationHandler::Send("GiveFriendPoint", {std::vector<std::string>{uid}}); }
void FriendListCard::OnBtnCard() {
  if (auto* root = FriendTabsRoot()) OpenCardOf(*root->ListView, uid);
}

void FriendListCard::OnBtnRemove() {
  // The id is copied into the callback, because by the time the player confirms, this card may
  // show someone else.
  ShowConfirm("", TableText("9"), [id = uid] { NotificationHandler::Send("RemoveFriend", {id}); });
}

void FriendListView::Bind(Binder& bind) {
  FriendTabView::Bind(bind);
  BIND(bind, BtnGiveGetAll, TodayCount, FriendCount, OnBtnGetAll);
}

void FriendListView::OpenView() {
  ShowNoFriends(false);
  BeginOpen();
  // The old cards go before any data is checked. The empty cardlist also makes the next
  // RefreshPlayerList see a different set of friends and build the cards, which the wait for
  // missing cards relies on.
  cardlist.clear();
  CardRoot->Show<FriendListCard>(0, [](FriendListCard&, int) {});
  // An empty table may mean that nothing has been loaded yet, so it is asked for. The reply ends
  // in RefreshPlayerList, which shows the empty marker if there are still no friends.
  if (FriendTabsFriends().FriendDicAll.empty()) {
    NotificationHandler::Send("RefreshFriendData");
  } else {
    const std::vector<std::string> missing = WithoutCards(FriendTabsFriends().GetFriendList());
    if (missing.empty()) {
      GenerateFriendCards();
    } else {
      // Only the ids without a card are asked for; OpenFriendInfosBack then leads to
      // RefreshPlayerList.
      NotificationHandler::Send("OpenFriendInfos", {missing});
    }
    UpdateNum();
    ShowAllButton();
  }
  PlayOpen();
}

void FriendListView::GenerateFriendCards() {
  const auto friends = FriendTabsFriends().GetFriendList();
  cardlist = TabIdsOf(friends);
  // The fill function holds its own copy of the list, so it does not depend on the local one if it
  // is called later.
  CardRoot->Show<FriendListCard>(static_cast<int>(friends.size()),
                                 [friends](FriendListCard& card, int index) { card.SetData(*friends.at(index)); });
  ShowNoFriends(friends.empty());
  UpdateNum();
}

void FriendListView::ReloadData() {
  GenerateFriendCards();
  ShowAllButton();
}

// The same friends keep their cards where they stand, in whatever order the table now lists them.
void FriendListView::RefreshPlayerList() {
  const std::vector<std::string> current = TabIdsOf(FriendTabsFriends().GetFriendList());
  // Equal sizes and every old id found again mean the same set in any order, given that ids do not
  // repeat: 7, 9 matches 9, 7 but not 7, 8.
  const bool isSameFriends = current.size() == cardlist.size() && std::ranges::all_of(cardlist, [&](const auto& id) {
                               return std::ranges::count(current, id) > 0;
                             });
  if (isSameFriends) {
    CardRoot->Refresh();
    // Opening hid the marker; a first refresh that brings no friends must show it again.
    if (cardlist.empty()) ShowNoFriends(true);
  } else {
    GenerateFriendCards();
  }
  UpdateNum();
  ShowAllButton();
}

void FriendListView::UpdateNum() {
  const GameConfig& config = *BaseDataLibrary::Instance().GameConfig;
  FriendCount->SetText(fmt::format("{}/{}", FriendTabsFriends().GetFriendList().size(), config.MaxFriendCount));
  const int remain = FriendTabsFriends().GiftNumRemain();
  TodayCount->SetNumber(remain);
  // White while at least one gift remains today, red from 0 down.
  TodayCount->SetColor(remain >= 1 ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1});
}

// Chooses whom to collect from and whom to give to in one pass and sends nothing, so the button's
// state and its click follow the same choice. A friend can land in both lists.
FriendListView::Exchange FriendListView::GiveAndCollectAll() {
  Exchange exchange;
  // Without PlayerInfo the count starts at 0.
  int count = FriendTabsFriends().PlayerInfo ? FriendTabsFriends().PlayerInfo->GiftNum : 0;
  const int cap = BaseDataLibrary::Instance().GameConfig->MaxGiftNum;
  for (const auto& relation : FriendTabsFriends().GetFriendList()) {
    const std::string& id = relation->FriendID;
    if (count <= cap && FriendTabsFriends().CheckGiftGet(id) == 1) {
      exchange.collect.push_back(id);
      ++count;
    }
    if (FriendTabsFriends().CheckGiftSend(id)) exchange.give.push_back(id);
  }
  return exchange;
}

bool FriendListView::CheckGetAllStatus() const {
  const Exchange exchange = GiveAndCollectAll();
  return !exchange.collect.empty() || !exchange.give.empty();
}

void FriendListView::ShowAllButton() { BtnGiveGetAll->SetInteractable(CheckGetAllStatus()); }

void FriendListView::OnBtnGetAll() {
  // Chosen anew at the click, as the tables may have changed since the button was last drawn. A
  // list that comes out empty is not sent.
  const Exchange exchange = GiveAndCollectAll();
  if (!exchange.give.empty()) NotificationHandler::Send("GiveFriendPoint", {exchange.give});
  if (!exchange.collect.empty()) NotificationHandler::Send("GetFriendPoint", {exchange.collect});
}

void FriendApplicationCard::Bind(Binder& bind) {
  BIND(bind, ImgAvatar, TxtLv, TxtNickName, TxtUID, TxtLastLogin, TxtAutograph, OnBtnAccept, OnBtnDecline, OnBtnCard);
}

void FriendApplicationCard::SetData(const UserFriend& relation) {
  uid = relation.FriendID;
  GetNode()->SetName("Applicant" + uid);
  if (const FriendInfo* card = CardFor(uid)) {
    ShowCommon(*card, *ImgAvatar, *TxtLv, *TxtNickName, *TxtAutograph, *TxtLastLogin);
  }
  TxtUID->SetText("UID:" + uid);
}

void FriendApplicationCard::OnBtnAccept() {
  // The player is turned away here before any request goes out: with 49 friends it is still sent,
  // with 50 it is not.
  if (FriendTabsFriends().GetFriendList().size() >= kMostFriendsToAccept) return Toast(TableText("8"));
  NotificationHandler::Send("MakeFriend", {uid});
}

// Declining sends the same notification as removing a friend, but without asking for confirmation.
void FriendApplicationCard::OnBtnDecline() { NotificationHandler::Send("RemoveFriend", {uid}); }
void FriendApplicationCard::OnBtnCard() {
  if (auto* root = FriendTabsRoot()) OpenCardOf(*root->AppView, uid);
}

void FriendAppView::OpenView() {
  ShowNoFriends(false);
  BeginOpen();
  cardlist.clear();
  CardRoot->Show<FriendApplicationCard>(0, [](FriendApplicationCard&, int) {});
  const std::vector<std::string> missing = WithoutCards(FriendTabsFriends().GetApplicationList());
  // No applications also means no missing cards, so an empty list goes straight to building, which
  // shows the empty marker.
  if (missing.empty()) {
    GenerateFriendCards();
  } else {
    NotificationHandler::Send("OpenFriendInfos", {missing});
  }
  PlayOpen();
}

void FriendAppView::GenerateFriendCards() {
  const auto applications = FriendTabsFriends().GetApplicationList();
  cardlist = TabIdsOf(applications);
  CardRoot->Show<FriendApplicationCard>(
      static_cast<int>(applications.size()),
      [applications](FriendApplicationCard& card, int index) { card.SetData(*applications.at(index)); });
  ShowNoFriends(applications.empty());
}

void FriendAppView::RefreshPlayerList() {
  const std::vector<std::string> current = TabIdsOf(FriendTabsFriends().GetApplicationList());
  const bool hasGone = std::ranges::any_of(
      cardlist, [&](const std::string& id) { return std::ranges::find(current, id) == current.end(); });
  // Rebuilds whenever there are applications. When the last one goes, the current list is empty
  // but hasGone is true, so its card is cleared and the marker shown; with none before and none
  // now, nothing is redrawn.
  if (!current.empty() || hasGone) ReloadData();
}

void RecFriendCard::Bind(Binder& bind) {
  BIND(bind, ImgAvatar, TxtNickName, TxtUID, TxtAutograph, TxtLastLogin, TxtLv, TxtState, StateRoot, ImgState, BtnAdd,
       BtnCard, OnBtnAction, OnBtnAdd, OnBtnCard);
}

void RecFriendCard::SetData(std::shared_ptr<FriendInfo> card) {
  // Set before UpdateState, which leaves the state alone on the player's own card.
  state = -1;
  uid = card->UserID;
  GetNode()->SetName("User" + uid);
  // The player can turn up here through a search, since OnSearch does not filter the result as
  // GenerateRecommandCards does.
  selfsearch = IsPlayer(uid);
  ShowCommon(*card, *ImgAvatar, *TxtLv, *TxtNickName, *TxtAutograph, *TxtLastLogin);
  TxtUID->SetText("UID:" + uid);
  UpdateState();
}

void RecFriendCard::UpdateState() {
  // The player's own card offers nothing to do: no badge, no add button, and no way to open it.
  if (selfsearch) {
    ImgState->SetVisible(false);
    BtnAdd->SetVisible(false);
    StateRoot->SetActive(false);
    BtnCard->SetInteractable(false);
    return;
  }
  BtnCard->SetInteractable(true);
  if (const UserFriend* relation = Lookup(FriendTabsFriends().FriendDicAll, uid)) {
    state = relation->FriendState;
    // The badge tells the relation; only an application to the player can be answered from it.
    constexpr const char* kBadges[] = {"Icons/team", "Icons/clock", "Icons/check"};
    ImgState->SetVisible(true);
    ImgState->SetInteractable(state == UserFriend::kReceived);
    // The badges cover states 0 to 2; the range check keeps any other value from reading past the
    // array.
    if (Image* badge = ImgState->Icon(); badge && state >= 0 && state < std::ssize(kBadges)) {
      badge->SetSprite(kBadges[state]);
    }
    BtnAdd->SetVisible(false);
  } else {
    // Set here for a user who has no relation to the player: the state text is hidden and the add
    // button offered.
    state = 3;
    ImgState->SetVisible(false);
    BtnAdd->SetVisible(true);
  }
  StateRoot->SetActive(state != 3);
  // States 0, 1 and 2 take the table's texts 4, 5 and 6.
  if (state != 3) TxtState->SetText(TableText(std::to_string(state + 4)));
}

void RecFriendCard::OnBtnAction() {
  // Holds the same rule as the badge, which reacts to a click only for an application the player
  // has received.
  if (state == UserFriend::kReceived) NotificationHandler::Send("MakeFriend", {uid});
}

void RecFriendCard::OnBtnAdd() { NotificationHandler::Send("AddFriend", {uid}); }
void RecFriendCard::OnBtnCard() {
  if (auto* root = FriendTabsRoot()) OpenCardOf(*root->RecommandView, uid);
}

void FriendRecommandView::Bind(Binder& bind) {
  FriendTabView::Bind(bind);
  BIND(bind, SearchField, BtnSearch, BtnCancel, BtnRefresh, TxtCounter, TxtTitle, OnBtnSearch, OnBtnCancel,
       OnBtnRefresh);
}

void FriendRecommandView::OnWake() {
  SearchField->Changed.Connect(this, [this](const std::string& text) { OnValueChange(text); });
}

// Cuts characters off the end until an id is left: 12a4 becomes 12, 007 stays, and 00 ends up
// empty.
std::string FriendRecommandView::AcceptedId(std::string text) {
  // Digits only, not all of them zeros.
  const auto isId = [](std::string_view id) {
    return std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; }) && id.find_first_not_of('0') != id.npos;
  };
  while (!text.empty() && !isId(text)) text.pop_back();
  return text;
}

void FriendRecommandView::OnValueChange(const std::string& text) {
  const std::string accepted = AcceptedId(text);
  // Written back without notifying, or the correction would call this method again.
  if (accepted != text) SearchField->SetTextWithoutNotify(accepted);
  BtnCancel->SetVisible(!accepted.empty());
  BtnSearch->SetInteractable(!accepted.empty());
}

void FriendRecommandView::OpenView() {
  ShowNoFriends(false);
  BeginOpen();
  SearchField->SetTextWithoutNotify("");
  BtnSearch->SetInteractable(false);
  BtnCancel->SetVisible(false);
  BtnRefresh->SetVisible(true);
  // 0 stands for recommendations and 1 for a search result; OnBtnCancel reads it to know whether
  // the list must be switched back.
  state = 0;
  TxtTitle->SetText(CodeText("friends.recommended"));
  // While the pause runs, the recommendations already stored are shown again with the countdown.
  // Otherwise new ones are requested, and the countdown starts when they arrive.
  if (FriendSceneCounter::Instance->RecLock) {
    GenerateRecommandCards();
    BtnRefresh->SetInteractable(false);
    enablecounter = true;
    TxtCounter->SetVisible(true);
  } else {
    NotificationHandler::Send("GetRecommandFriends");
    BtnRefresh->SetInteractable(true);
    enablecounter = false;
    TxtCounter->SetVisible(false);
  }
  PlayOpen();
}

void FriendRecommandView::ShowCards(std::vector<std::shared_ptr<FriendInfo>> cards) {
  CardRoot->Show<RecFriendCard>(static_cast<int>(cards.size()),
                                [cards](RecFriendCard& card, int index) { card.SetData(cards.at(index)); });
}

void FriendRecommandView::GenerateRecommandCards() {
  std::vector<std::shared_ptr<FriendInfo>> cards;
  for (const auto& card : FriendTabsFriends().RecommandList) {
    if (!IsPlayer(card->UserID)) cards.push_back(card);
  }
  ShowCards(cards);
  ShowNoFriends(cards.empty());
}

void FriendRecommandView::OnGetRecommandCards() {
  // The pause starts with the successful reply and not with the request, so after a failure the
  // player can ask again at once.
  FriendSceneCounter::Instance->StartRec();
  enablecounter = true;
  BtnRefresh->SetInteractable(false);
  TxtCounter->SetVisible(true);
  GenerateRecommandCards();
}

void FriendRecommandView::OnFrame() {
  if (!enablecounter) return;
  const float left = FriendSceneCounter::Instance->recCount;
  // The countdown lives in the counter and not in this view, so it goes on while the tab is
  // closed; the view only follows it and ends when the lock or the time is gone.
  if (left <= 0 || !FriendSceneCounter::Instance->RecLock) return OnEndCounter();
  // The cast drops the fraction: 29.8 seconds show as 29, and the last second as 0.
  TxtCounter->SetText(FormatText(TableText("7"), static_cast<int>(left)));
}

void FriendRecommandView::OnEndCounter() {
  enablecounter = false;
  TxtCounter->SetVisible(false);
  BtnRefresh->SetInteractable(true);
}

void FriendRecommandView::OnBtnRefresh() {
  if (!FriendSceneCounter::Instance->RecLock) NotificationHandler::Send("GetRecommandFriends");
}

void FriendRecommandView::OnBtnSearch() {
  // Set with the request, so that cancelling leads back to the recommendations even if no result
  // has come.
  state = 1;
  TxtTitle->SetText(CodeText("friends.searchResult"));
  BtnRefresh->SetVisible(false);
  NotificationHandler::Send("SearchUser", {SearchField->GetText()});
}

void FriendRecommandView::OnSearch(const std::shared_ptr<FriendInfo>& card) {
  ShowCards(card ? std::vector{card} : std::vector<std::shared_ptr<FriendInfo>>{});
  ShowNoFriends(false);
}

void FriendRecommandView::OnBtnCancel() {
  // This write does notify, unlike the one in OpenView, so OnValueChange hides the cancel button
  // and turns off the search.
  SearchField->SetText("");
  // Without a search the recommendations are still on show, and emptying the field is enough.
  if (state != 1) return;
  // Built from the stored list, so going back costs no request and does not touch the pause.
  GenerateRecommandCards();
  state = 0;
  TxtTitle->SetText(CodeText("friends.recommended"));
  BtnRefresh->SetVisible(true);
}

void FriendRecommandView::ClearCard() {
  ShowCards({});
  ShowNoFriends(true);
}

void FriendRecommandView::UpdateAllCardStates() {
  // Only the relation's state is read again; the cards keep their places and their other texts.
  for (const auto& [index, node] : CardRoot->ShownItems()) {
    if (node) node->Require<RecFriendCard>()->UpdateState();
  }
}

}  // namespace velkars
