/*
 * Draws the vote scene's ranking and quest panels and its popups for casting votes, reading the
 * rules and listing the player's votes. The ranking filters the cached totals by tab, sorts them
 * and feeds them to a recycling list in rows of five, after which a routine plays the cards in one
 * by one. A click on a card opens the vote popup, which sends DoVote; the scene's mediator updates
 * the cache on success and calls back into the ranking to rebuild it. The views find their
 * activity through the scene root on show, so the helpers below must cope with there being none.
 */
#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/media/ArchiveBinder.h"
#include "engine/media/MovieView.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/RecyclingList.h"
#include "model/GameDataCache.h"
#include "model/activity/ActivityDataProxy.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/items/ItemsDataProxy.h"
#include "model/quest/QuestDataProxy.h"
#include "model/vote/Vote.h"
#include "ui/dolls/CharacterCard.h"
#include "ui/items/PoplItemSourceController.h"
#include "ui/quest/QuestCardScript.h"
#include "vote/VoteScene.h"

namespace velkars {

namespace {

constexpr char kCardTween[] = "CharacterCardGroup", kShowTween[] = "ShopItemShow", kArchive[] = "Vote";
constexpr int kStarTabs = 4, kEntranceRanks = 10;
// The tabs' heights over their row's foot, at rest and chosen: a chosen tab sinks onto the list.
constexpr float kStarTabRest = 300, kStarTabChosen = 290, kSchoolTabRest = 310, kSchoolTabChosen = 300;

VoteSceneController* VoteViewsRoot() { return GameMediator::Shown<VoteSceneController>(); }

// The scene's activity and its quests, none once the scene has been left.
std::string VoteActivityId() {
  const auto* root = VoteViewsRoot();
  return root ? root->ActityId : "";
}
std::string VoteQuestType() {
  const auto* root = VoteViewsRoot();
  return root ? root->QuestTypeId : "";
}
bool VoteIsOpen() {
  const auto* root = VoteViewsRoot();
  return root && root->ActityIsOpen;
}

// Null when the scene has been left or its activity is unknown; callers must test for it. The
// result points into the activity's own data.
const Votes* VoteOfScene() {
  const auto& activities = Model().ActivityData()->MainActivityDic;
  const std::string id = VoteActivityId();
  return activities.contains(id) ? &activities.at(id)->Votes : nullptr;
}

// A doll without an entry counts as 0 votes, as does every doll before any totals have been
// fetched.
int64_t CachedVotes(const std::string& dollId) {
  const auto& cache = GameDataCache::Instance().VoteDic;
  return cache && cache->contains(dollId) ? cache->at(dollId)->Counts : 0;
}

// Tabs 1 to 3 are rarities; 5 to 9 nationalities; 0 and 4 take every doll.
bool PassesTab(int type, const Doll& doll, const Arms& arms) {
  if (type == 0 || type == VoteInfoViewController::kSchoolAll) return true;
  if (type < kStarTabs) return doll.BaseRare == type;
  // Tabs of the second row are numbered on from kSchoolAll, so tab 7 takes nationality 7 - 4 = 3.
  return arms.Nationality() == type - VoteInfoViewController::kSchoolAll;
}

// Uses the same numbering as PassesTab: tab 2 gives "AoteFinishValue2", tab 6 gives
// "AoteFinishSchool2", and tab 4, for all, gives "AoteFinishSchool0".
std::string ResultPicture(int type) {
  return type < kStarTabs ? fmt::format("AoteFinishValue{}", type)
                          : fmt::format("AoteFinishSchool{}", type - VoteInfoViewController::kSchoolAll);
}

}  // namespace

REGISTER_COMPONENT(VoteInfoViewController);
REGISTER_COMPONENT(CharacterItemVote);
REGISTER_COMPONENT(CharacterVoteCardGroup);
REGISTER_COMPONENT(VoteEnterPop);
REGISTER_COMPONENT(VoteFaAnPop);
REGISTER_COMPONENT(VoteInfoPop);
REGISTER_COMPONENT(VoteQuestViewController);

// The ranking.

void VoteInfoViewController::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, CGRoot, MyPlayer, mLoopListView, BtnHelp, BtnHelpItem, BtnPlayerInfo, BtnTask, Tabs, TrfSelected,
       TrfNormalRoot, TrfEndRoot, TrfStarRoot, TrfSchoolRoot, ImageEnd, ImageIcon, TextResCount, SpriteArray);
}

// Wires the buttons and the list once per view; OpenView does the filling. The handlers ask for
// the activity and quest type when clicked, so they follow whatever the scene root holds at that
// moment.
void VoteInfoViewController::Init() {
  BtnTask->Clicked.Set(this, [this] {
    CloseView();
    NotificationHandler::Send("RefresgVoteActivityList", {VoteQuestType()});
  });
  BtnPlayerInfo->Clicked.Set(this, [] { NotificationHandler::Send("getUserVoteInfo", {VoteActivityId()}); });
  BtnHelp->Clicked.Set(this, [] {
    if (auto* root = VoteViewsRoot()) root->FaAnPop()->OpenView();
  });
  for (int type = 0; type < std::ssize(Tabs); ++type) {
    // The index is captured by value because it becomes the tab's CurrType; Tabs must therefore
    // stay in that order.
    Tabs[type]->Clicked.Set(this, [this, type] { OnTab(type); });
  }
  SetSortType();
  tempDollWithArmseList.clear();
  mLoopListView->SetSource([this](int row) { return OnGetItemByIndex(row); });
  mLoopListView->SetCount(0);
}

// Starts on the nationality row with all dolls. ShowSchool also decides the tab that OpenView
// returns to while the vote is open: kSchoolAll here, or 0 for the rarity row.
void VoteInfoViewController::SetSortType() {
  CurrType = kSchoolAll;
  ShowSchool = true;
  TrfSchoolRoot->SetActive(true);
  TrfStarRoot->SetActive(false);
}

void VoteInfoViewController::OpenView() {
  ResMgr::GetCriBinder(kArchive, {this, &VoteInfoViewController::OnMovieBound});
  SetVisible(true);
  Tween::Fade(CGRoot, 1, 0.4f);
  UpdateTopRes();
  const bool isOpen = VoteIsOpen();
  TrfNormalRoot->SetActive(isOpen);
  TrfEndRoot->SetActive(!isOpen);
  // An open vote starts again from its row's first tab at each opening. An ended one keeps
  // CurrType, because OnTab calls this method again just to change the result picture.
  if (isOpen) {
    IsFirst = true;
    UpdateShowTopState(ShowSchool ? kSchoolAll : 0);
  } else {
    SetTabLook();
    if (CurrType >= 0 && CurrType < kTabs)
      ImageEnd->SetSprite(ResMgr::GetIconOther(ResultPicture(CurrType), "game_icon_checkinad"));
  }
  ReportLoaded();
}

void VoteInfoViewController::OnMovieBound(ArchiveBinder* binder) {
  // The archive can arrive after the panel has been closed, and the movie must not start behind a
  // hidden panel.
  if (!binder || !IsVisible()) return;
  MyPlayer->SetVisible(true);
  MyPlayer->SetFile(*binder, "Vote.usm");
  MyPlayer->Start();
}

void VoteInfoViewController::UpdateTopRes() {
  const Votes* vote = VoteOfScene();
  if (!vote) return;
  const Item* item = Model().ItemData()->GetItem(vote->ItemId);
  if (!item) return;
  ImageIcon->SetSprite(ResMgr::GetIcon("Icon_Item_" + item->Icon));
  // The handler keeps a plain pointer to the item, so it relies on the item data outliving this
  // view. If the activity or item is missing, the method returns earlier and the last icon and
  // count stay.
  BtnHelpItem->Clicked.Set(this, [item] { PoplItemSourceController::Shared()->OpenView(*item); });
  TextResCount->SetNumber(Model().ItemData()->Count(item->ID));
}

void VoteInfoViewController::OnTab(int type) {
  // With the vote ended there is no list to fill, so choosing a tab just reopens the view with
  // that tab's picture.
  if (!VoteIsOpen()) {
    CurrType = type;
    return OpenView();
  }
  // A list still gliding from a swipe would carry the new tab away from its top, so it is halted
  // first. IsFirst then lets the new cards play their entrance.
  mLoopListView->StopMovement();
  IsFirst = true;
  UpdateShowTopState(type);
}

void VoteInfoViewController::SetTabLook() {
  const bool isStarRow = CurrType < kStarTabs;
  // Only the row that holds CurrType is touched: tabs 0 to 3, or 4 to 9. The loop is bounded by
  // Tabs, so TrfSelected needs at least as many entries.
  const int first = isStarRow ? 0 : kSchoolAll, last = isStarRow ? kStarTabs : kTabs;
  const float rest = isStarRow ? kStarTabRest : kSchoolTabRest, chosen = isStarRow ? kStarTabChosen : kSchoolTabChosen;
  for (int type = first; type < last && type < std::ssize(Tabs); ++type) {
    const bool isChosen = type == CurrType;
    TrfSelected[type]->SetActive(isChosen);
    Tween::AnchorPosY(Tabs[type]->GetNode(), isChosen ? chosen : rest, 0.2f);
  }
}

// Shows a tab from the top, and also serves to redraw the current one after a vote. FillList must
// come before Rebuild, which works out the number of rows from the filled list.
void VoteInfoViewController::UpdateShowTopState(int type) {
  CurrType = type;
  SetTabLook();
  tempDollWithArmseList.clear();
  mLoopListView->content->SetAnchoredPosition({0, 0});
  // Completing before killing brings a half-played entrance to its end values; killing alone would
  // leave the card faded and out of place.
  Tween::CompleteId(kCardTween);
  Tween::KillId(kCardTween);
  FillList();
  mLoopListView->Refresh();
  Rebuild();
}

void VoteInfoViewController::FillList() {
  tempDollWithArmseList.clear();
  // The list is emptied before its entries change, so no row is left asking for an entry that has
  // gone. Without a cache it simply stays empty.
  mLoopListView->SetCount(0);
  const auto& cache = GameDataCache::Instance().VoteDic;
  if (!cache) return;
  DollsDataProxy& dolls = *Model().DollData();
  for (const auto& [dollId, count] : *cache) {
    Doll* doll = dolls.GetDollData(dollId);
    Arms* arms = doll ? dolls.GetArmsData(doll->BaseArmsID) : nullptr;
    // Totals may name a doll that the doll data lacks, or one without arms; such entries are left
    // out of the ranking.
    if (doll && arms && PassesTab(CurrType, *doll, *arms)) {
      tempDollWithArmseList.push_back(std::make_shared<TempDollWithArms>(doll, arms));
    }
  }
  // Most votes first; of equal votes, the greater id.
  std::ranges::stable_sort(tempDollWithArmseList, [](const auto& a, const auto& b) {
    const int64_t left = CachedVotes(a->Doll->CharID), right = CachedVotes(b->Doll->CharID);
    // Ids are compared as text: with equal votes "1002" stands before "1001", but "9" also stands
    // before "10". The tie-break keeps the order the same from one rebuild to the next.
    return left != right ? left > right : a->Doll->CharID > b->Doll->CharID;
  });
  mListItemTotalCount = std::ssize(tempDollWithArmseList);
}

void VoteInfoViewController::Rebuild() {
  const int count = std::ssize(tempDollWithArmseList);
  // Rounds up so that a part-filled row still counts: 11 dolls give (11 + 4) / 5 = 3 rows, 10 give
  // 2, and none give 0.
  mLoopListView->SetCount((count + mItemCountPerRow - 1) / mItemCountPerRow);
  mLoopListView->content->SetAnchoredPosition({0, 0});
  // The earlier routine must end before a new one starts, or two would walk over the same recycled
  // cards.
  showCard_.Stop();
  Tween::CompleteId(kShowTween);
  Tween::KillId(kShowTween);
  if (count > 0) showCard_ = StartRoutine(ShowCard());
}

Node* VoteInfoViewController::OnGetItemByIndex(int row) {
  if (row < 0) return nullptr;
  auto* group = mLoopListView->NewItem<CharacterVoteCardGroup>("CharacterCardGroup");
  for (int k = 0; k < std::ssize(group->mItemList); ++k) {
    CharacterItemVote& card = *group->mItemList[k];
    // Entry is the place in the sorted list: row 2, card 1 gives 2 * 5 + 1 = 11. Rows are reused,
    // so cards past the end of the list are hidden, and must be shown again when a full row takes
    // them over.
    const int entry = row * mItemCountPerRow + k;
    const bool shown = entry < std::ssize(tempDollWithArmseList);
    card.SetVisible(shown);
    if (shown) card.SetItemData(tempDollWithArmseList[entry], entry, false);
  }
  return group->GetNode();
}

Routine VoteInfoViewController::ShowCard() {
  // The frame's wait gives the list time to put its rows in place before the cards on show are
  // gathered.
  co_await NextFrame();
  std::vector<CharacterItemVote*> cards;
  for (const auto& [row, node] : mLoopListView->ShownItems()) {
    if (!node) continue;
    for (CharacterItemVote* card : node->GetAllInChildren<CharacterItemVote>()) {
      if (card->IsVisible()) cards.push_back(card);
    }
  }
  // Sorted by rank so that the entrance runs from the first doll down, whatever order the list
  // returns its rows in. At 0.02 seconds apart, the tenth card starts about 0.18 seconds after the
  // first.
  std::ranges::sort(cards, {}, &CharacterItemVote::Index);
  for (CharacterItemVote* card : cards) {
    card->Show();
    co_await Seconds(0.02f);
  }
  // Rows scrolled into view from now on appear at rest; no routine is left to reveal them if they
  // started hidden.
  IsFirst = false;
}

// Hides the panel at once and lets go of its movie archive and entries. The task button calls it
// directly and OnPanelClose calls it too, so it also clears isClosing itself.
void VoteInfoViewController::CloseView() {
  CGRoot->SetAlpha(0);
  ResMgr::UnbindCpk(kArchive);
  showCard_.Stop();
  Tween::CompleteId(kShowTween);
  Tween::KillId(kShowTween);
  tempDollWithArmseList.clear();
  mLoopListView->SetCount(0);
  isClosing = false;
  SetVisible(false);
}

void VoteInfoViewController::OnPanelClose() {
  UIPanel::OnPanelClose();
  CloseView();
}

// A card.

void CharacterVoteCardGroup::Bind(Binder& bind) { BIND(bind, mItemList); }

void CharacterItemVote::Bind(Binder& bind) {
  BIND(bind, ImageNum123, TrfRoot, TrfNumOther, RectRoot, TextWei, TextPiao, CGRoot);
}

CharacterCard* CharacterItemVote::Card() {
  // The click is connected as the card is made, not in SetItemData, which runs again each time the
  // row is reused. OnClick reads entry_, so it acts on the doll shown at the time.
  return characterCard.Under(
      TrfRoot, [this](CharacterCard& made) { made.BtnCard->Clicked.Connect(this, &CharacterItemVote::OnClick); });
}

// Fills the card for one place in the ranking; index counts from 0. Whether it starts hidden is
// decided by the view's IsFirst, not by the last argument.
void CharacterItemVote::SetItemData(std::shared_ptr<TempDollWithArms> entry, int index, bool) {
  entry_ = std::move(entry);
  index_ = index;
  Card()->InitAsOffered(entry_);
  auto* root = VoteViewsRoot();
  const VoteInfoViewController* view = root ? root->InfoView() : nullptr;
  if (!view) return;
  if (view->IsFirst && index <= kEntranceRanks) {
    // The starting pose of the entrance: transparent, shifted and enlarged until ShowCard calls
    // Show. The other branch has to set each of these back, since a reused card may still be in
    // this pose.
    CGRoot->SetAlpha(0);
    RectRoot->SetAnchoredPosition({-20, 20});
    RectRoot->SetLocalScale(Vec3(1.2f, 1.2f, 1));
  } else {
    CGRoot->SetAlpha(1);
    RectRoot->SetAnchoredPosition({0, 0});
    RectRoot->SetLocalScale(Vec3(1, 1, 1));
  }
  // Indices 0 to 2 get the medals of ranks 1 to 3, provided the picture exists. Other cards show
  // their rank as a number, so index 3 reads as 4.
  const bool hasMedal = index < std::ssize(view->SpriteArray) && index < 3;
  ImageNum123->GetNode()->SetActive(hasMedal);
  TrfNumOther->SetActive(!hasMedal);
  if (hasMedal) {
    ImageNum123->SetSprite(view->SpriteArray[index]);
  } else {
    TextWei->SetText(CodeText("308", index + 1));
  }
  TextPiao->SetText(CodeText("309", CachedVotes(entry_->Doll->CharID)));
}

void CharacterItemVote::Show() {
  // The shared id lets UpdateShowTopState finish these tweens when the tab changes while they are
  // still running.
  Tween::Fade(CGRoot, 1, 0.5f).Id(kCardTween);
  Tween::AnchorPos(RectRoot, {0, -7}, 0.5f).Id(kCardTween);
  Tween::Scale(RectRoot, 1, 0.5f).Id(kCardTween);
}

void CharacterItemVote::OnClick() {
  auto* root = VoteViewsRoot();
  if (root && entry_) root->EnterPop()->OpenView(entry_);
}

// Casting votes.

void VoteEnterPop::Bind(Binder& bind) {
  GrowingPopup::Bind(bind);
  BIND(bind, BtnCancelMask, BtnEnter, ImageAdd, ImageSub, ImageMax, ImageMin, ImageIcon, TextValue, TextCount,
       TextCountDes, SpriteArray, OnBtnAddClick, OnBtnSubClick, OnBtnMaxClick, OnBtnMinClick, OnBtnEnterClick);
}

void VoteEnterPop::Init() {
  BtnCancelMask->Clicked.Set(this, [this] { CloseView(); });
}

// Prepares the popup for one doll. The item to spend comes from her cached totals, and the amount
// held is read once here, so the buttons work against that number until the next opening.
void VoteEnterPop::OpenView(const std::shared_ptr<TempDollWithArms>& doll) {
  Open();
  charId = doll->Doll->CharID;
  const std::string& name = doll->Arms->ArmsName;
  // The name is passed twice as two values for the text. The text holds a line break written as a
  // backslash and an n, which is turned into a real one here.
  TextValue->SetText(Replace(CodeText("310", name, name, CachedVotes(charId)), "\\n", "\n"));
  const auto& cache = GameDataCache::Instance().VoteDic;
  const std::string voteItem = cache && cache->contains(charId) ? cache->at(charId)->ItemId : "";
  const Item* item = Model().ItemData()->GetItem(voteItem);
  // An id without item data is kept as it stands, so the count and the request still use it; only
  // the icon is left alone.
  itemId = item ? item->ID : voteItem;
  if (item) ImageIcon->SetSprite(ResMgr::GetIcon("Icon_Item_" + item->Icon));
  MaxCount = Model().ItemData()->Count(itemId);
  CurrCount = MaxCount >= 1 ? 1 : 0;
  SetCountInfo();
}

void VoteEnterPop::OnBtnAddClick() {
  // Stops at the amount held or at kMostAtOnce: with 5 held, a count of 5 stays at min(6, 5) = 5.
  CurrCount = CurrCount + 1 > kMostAtOnce ? kMostAtOnce : std::min(CurrCount + 1, MaxCount);
  SetCountInfo();
}

void VoteEnterPop::OnBtnSubClick() {
  CurrCount -= 1;
  // Goes no lower than 1 while any items are held, so 1 drops to 0 and comes back as 1; with none
  // held it rests at 0.
  if (CurrCount < 1) CurrCount = MaxCount > 0 ? 1 : 0;
  SetCountInfo();
}

void VoteEnterPop::OnBtnMinClick() {
  CurrCount = MaxCount != 0 ? 1 : 0;
  SetCountInfo();
}

void VoteEnterPop::OnBtnMaxClick() {
  CurrCount = MaxCount;
  SetCountInfo();
}

void VoteEnterPop::SetCountInfo() {
  // Pictures come in pairs, usable then not: minus 0 and 1, plus 2 and 3, least 4 and 5, most 6
  // and 7. An index past the array gives null.
  const auto picture = [this](size_t index) { return index < SpriteArray.size() ? SpriteArray[index] : nullptr; };
  const bool isLeast = CurrCount == 1 || (CurrCount == 0 && MaxCount == 0);
  ImageSub->SetSprite(picture(isLeast ? 1 : 0));
  ImageMin->SetSprite(picture(isLeast ? 5 : 4));
  const bool isMost = CurrCount == MaxCount;
  ImageAdd->SetSprite(picture(isMost ? 3 : 2));
  ImageMax->SetSprite(picture(isMost ? 7 : 6));
  BtnEnter->SetInteractable(MaxCount != 0);
  // Shows the amount held before and after the vote: 12 held and 5 chosen reads "12→7".
  TextCountDes->SetText(MaxCount != 0 ? fmt::format("{}→{}", MaxCount, MaxCount - CurrCount) : "0");
  TextCount->SetText(std::to_string(CurrCount));
}

void VoteEnterPop::OnBtnEnterClick() {
  if (CurrCount == 0) return;
  // The order is fixed by DoVoteCommand, which reads activity, doll, number and item by position.
  // Nothing is spent here; the command uses the item once the request has succeeded.
  NotificationHandler::Send("DoVote", {VoteActivityId(), charId, CurrCount, itemId});
  CloseView();
}

// The rules.

void VoteFaAnPop::Bind(Binder& bind) {
  GrowingPopup::Bind(bind);
  BIND(bind, TextRules);
}

void VoteFaAnPop::OpenView() {
  const Votes* vote = VoteOfScene();
  const Item* item = vote ? Model().ItemData()->GetItem(vote->ItemId) : nullptr;
  // The label's own text serves as the template: the general word for the ticket in it is replaced
  // by the item's name. Without an activity or item, the text is shown as it is.
  if (item) TextRules->SetText(Replace(TextRules->GetText(), "投票券", item->Name));
  Open();
}

// The player's own votes.

void VoteInfoPop::Bind(Binder& bind) {
  GrowingPopup::Bind(bind);
  BIND(bind, Item, TrfGroup);
}

void VoteInfoPop::OpenView(const std::vector<Vote>& list) {
  Open();
  // The rows of the last opening are destroyed first, or the new votes would be added below them.
  // A row may already have gone, hence the test.
  for (const Ref<Node>& row : ItemList) {
    if (row) row->Destroy();
  }
  ItemList.clear();
  for (const Vote& vote : list) {
    Node* row = Item.Instantiate(TrfGroup);
    const Arms* arms = Model().DollData()->GetBaseArms(vote.Dollid);
    // A doll without arms data is listed by her id, so the vote still shows.
    row->FindDeep("TextName")->Require<Text>()->SetText(arms ? arms->ArmsName : vote.Dollid);
    row->FindDeep("TextPiao")->Require<Text>()->SetText(CodeText("309", vote.Count));
    row->SetActive(true);
    ItemList.emplace_back(row);
  }
}

// The quests.

void VoteQuestViewController::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, TrfGroup, RootCG, BtnGetAll);
}

void VoteQuestViewController::Init() {
  BtnGetAll->Clicked.Set(this, [] { NotificationHandler::Send("BatchSubmitQuest", {ParseInt(VoteQuestType())}); });
}

void VoteQuestViewController::OpenView() {
  TrfGroup->SetAnchoredPosition({0, 0});
  // Made transparent before it becomes visible, so the panel does not flash up at full strength
  // ahead of the fade. Loading is reported when the fade ends.
  RootCG->SetAlpha(0);
  SetVisible(true);
  Tween::Fade(RootCG, 1, 0.3f).OnComplete(this, [this] { ReportLoaded(); });
  UpdateView();
}

// Rebuilds the cards from the quest data and then arranges them by moving their nodes; QuestList
// itself keeps the order of the data.
void VoteQuestViewController::UpdateView() {
  ClearAll();
  QuestStates* quests = Model().QuestData()->GetActivityQuestList(ParseInt(VoteQuestType()));
  if (quests) {
    for (const auto& state : *quests) {
      auto* card = Instantiate("Prefabs/QuestView/QuestCard", TrfGroup)->Require<QuestCardScript>();
      card->SetQuestData(state);
      QuestList.emplace_back(card);
    }
  }
  int claimable = 0;
  for (const Ref<QuestCardScript>& card : QuestList) {
    // Unfinished quests stay where they are, claimed ones go to the end and claimable ones to the
    // front. With A unfinished, B claimed and C claimable, B moves last (A, C, B), then C moves
    // first (C, A, B). Of several claimable quests, the one handled last ends up on top.
    if (!card->qSimpleData->Complete) continue;
    if (card->qSimpleData->CompleteFlag == 1) {
      card->GetNode()->SetAsLastSibling();
    } else {
      card->GetNode()->SetAsFirstSibling();
      ++claimable;
    }
  }
  // The button for claiming all needs at least one finished quest whose reward is not yet claimed.
  BtnGetAll->SetInteractable(claimable > 0);
}

void VoteQuestViewController::ClearAll() { DestroyNodes(QuestList); }

void VoteQuestViewController::OnPanelClose() {
  // The cards are kept until the fade is over, so the panel does not empty before the player's
  // eyes; only then is it hidden and isClosing cleared.
  Tween::Fade(RootCG, 0, 0.3f).OnComplete(this, [this] {
    SetVisible(false);
    ClearAll();
    isClosing = false;
  });
}

}  // namespace velkars
