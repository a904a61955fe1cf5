/*
 * Builds the scrolling doll list: rows of owned dolls, then a title row and rows of dolls known
 * only by their shards. UpdateShowCard gathers the shards and lets the shared DollList filter and
 * sort the owned dolls, which come back through ShowLists. Rebuild then sets the row count,
 * OnGetItemByIndex fills each row on demand, and ShowCard plays the entrance. Sort and filter
 * choices are kept in Prefs per player and written as they change. A click opens the info panel or
 * asks for synthesis, and SlideMoveInput steps through the same owned list while that panel is
 * open.
 */
#include "character/list/CharacterSelectView.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "character/CharacterSceneController.h"
#include "character/info/CharacterInfoView.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/favor/FavoriteProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "ui/dolls/CharacterCard.h"
#include "ui/dolls/DollList.h"

namespace velkars {

namespace {

constexpr int kShardKind = 4;
constexpr int kShardPosition = 999;
// Where a card waits, transparent, until Show slides it to its place at zero.
constexpr Vec2 kCardStart{-20, 20};
// Shared by the entrance tweens of the cards, so that a refresh can finish them all at once.
constexpr char kCardTween[] = "CharacterSceneCharacterCard";

// The stored choices of the doll list, for the player whose uid is stored beside them.
constexpr char kUidKey[] = "CharacterSelectViewUID";
constexpr char kSortTypeKey[] = "CharacterSelectViewSortType";
constexpr char kOrderTypeKey[] = "CharacterSelectViewOrderType";
constexpr char kShowTypeKey[] = "CharacterSelectViewShowUnitTypeAndJob";
constexpr char kTypeListKey[] = "CharacterSelectViewSortTypeList";
constexpr char kWeightListKey[] = "CharacterSelectViewSortWeightList";
constexpr char kJobListKey[] = "CharacterSelectViewSortJobList";
constexpr char kSchoolListKey[] = "CharacterSelectViewSortSchoolList";
// In the order of `SortTexts`; numbers are stored as integers, lists as text.
constexpr std::pair<const char*, bool> kSortKeys[] = {
    {kSortTypeKey, true},    {kOrderTypeKey, true}, {kShowTypeKey, true},   {kTypeListKey, false},
    {kWeightListKey, false}, {kJobListKey, false},  {kSchoolListKey, false}};
constexpr int kDefaultSortType = 1, kDefaultOrderType = 0, kDefaultShowType = 1;
constexpr int kTutorialSortType = 4;

// {1, 3} becomes "1,3", and an empty list becomes an empty text.
std::string JoinList(const std::vector<int>& values) {
  std::string text;
  for (const int value : values) text += (text.empty() ? "" : ",") + std::to_string(value);
  return text;
}

// Undoes JoinList and drops pieces that don't start with a number: "1,,x,3" gives {1, 3}. A text
// without numbers gives an empty list.
std::vector<int> SplitList(const std::string& text) {
  std::vector<int> values;
  for (const auto part : std::views::split(std::string_view(text), ',')) {
    const std::string_view number(part.begin(), part.end());
    int value = 0;
    if (!number.empty() && std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc())
      values.push_back(value);
  }
  return values;
}

// A missing key is written with its fallback first, so the store holds a value from then on.
int StoredInt(const char* key, int highest, int fallback, int lowest = 0) {
  if (!Prefs::HasKey(key)) Prefs::SetInt(key, fallback);
  return Prefs::GetIntIn(key, lowest, highest, fallback);
}

// A missing list is stored as "0" and so comes back as {0}.
std::vector<int> StoredList(const char* key) {
  if (!Prefs::HasKey(key)) Prefs::SetString(key, "0");
  return SplitList(Prefs::GetString(key, "0"));
}

// The stored show type is 1 for the job and 0 for the unit type.
int CardShowType(int stored) { return stored != 0 ? CharacterCard::kShowJob : CharacterCard::kShowUnitType; }
int StoredShowType(int card) { return card == CharacterCard::kShowJob ? 1 : 0; }

// Keys past the eighteen of the list sort by favor, then level; ties fall back to the id, as every key's do.
void SortCard(std::vector<DollPair>& dolls, DollSortKey key) {
  const int type = static_cast<int>(key);
  if (type >= static_cast<int>(DollSortKey::Level) && type <= static_cast<int>(DollSortKey::ThirdPowerAT)) {
    return SortDolls(dolls, key);
  }
  const auto valuesOf = [](const DollPair& pair) {
    const auto favor = Model().FavoriteData()->FindUserFavorite(pair->Doll->CharID);
    // Compared from left to right, and std::greater puts the highest first: favor 3 at level 10
    // comes before favor 2 at level 60. A doll without a favor record counts as favor 0.
    return std::tuple(favor ? favor->FavoriteLevel : 0, pair->Doll->Lv, pair->Doll->CharID);
  };
  std::ranges::stable_sort(dolls, std::greater(), valuesOf);
}

// Rounds up, so with six cards to a row 0 cards need 0 rows, 6 need 1 and 7 need 2.
int RowsFor(size_t count) {
  return static_cast<int>((count + CharacterSelectView::kCardsPerRow - 1) / CharacterSelectView::kCardsPerRow);
}

}  // namespace

// One row of six cards of the doll list.
class CharacterCardGroup : public Component {
 public:
  void Bind(Binder& bind) override { BIND(bind, mItemList); }

  std::vector<Ref<CharacterSceneCharacterCard>> mItemList;
};

REGISTER_COMPONENT(CharacterCardGroup);
REGISTER_COMPONENT(CharacterSceneCharacterCard);
REGISTER_COMPONENT(CharacterSelectView);
REGISTER_COMPONENT(SlideMoveInput);

void CharacterSceneCharacterCard::Bind(Binder& bind) {
  BIND(bind, CGRoot, TrfNewIcon, TrfRedIcon, RectRoot, DebrisMask, ImgDebrisFinish, Card, ImgDebris, TxtDebrisCount);
}

// Fills a card as an owned doll. For a shard, SetDebrisMask must follow, since this hides the mask
// by which a click tells the two kinds apart.
void CharacterSceneCharacterCard::SetItemData(DollPair pair, int position, bool isNew) {
  index = position;
  dollWithArms = pair;
  DebrisMask->SetActive(false);
  Card->Init(pair, 0, CharacterCard::kShowJob);
  Card->SetStateType();
  Card->BtnCard->Clicked.Set(this, &CharacterSceneCharacterCard::OnBtnCard);
  const Doll& doll = *pair->Doll;
  TrfRedIcon->SetActive(doll.CanBreakThrough || doll.CanStackUp || (pair->Arms && pair->Arms->CanUpgradeNewArms));
  auto* root = GameMediator::Shown<CharacterSceneController>();
  auto* list = root ? root->FindPanel<CharacterSelectView>("CharacterSelectView") : nullptr;
  // During the first opening the leading cards start hidden and leave it to ShowCard to bring them
  // in. Afterwards a card still hidden from that phase is put in place at once by the branch
  // below.
  if (list && list->IsFirstOpen && index < CharacterSelectView::kAnimatedCards) {
    CGRoot->SetAlpha(0);
    RectRoot->SetAnchoredPosition(kCardStart);
  } else if (CGRoot->Alpha() != 1) {
    CGRoot->SetAlpha(1);
    RectRoot->SetAnchoredPosition({0, 0});
  }
  TrfNewIcon->SetActive(isNew);
}

void CharacterSceneCharacterCard::SetDebrisMask(bool enough, int held, int needed) {
  DebrisMask->SetActive(true);
  ImgDebrisFinish->SetActive(enough);
  TxtDebrisCount->SetText(fmt::format("{}/{}", held, needed));
  // 30 of 80 shards fill 0.375 of the image. A need of zero gives an empty image instead of a
  // division by zero.
  ImgDebris->SetFillAmount(needed > 0 ? static_cast<float>(held) / static_cast<float>(needed) : 0.f);
  DebrisNowCount = held;
  DebrisNeedCount = needed;
  TrfNewIcon->SetActive(false);
}

bool CharacterSceneCharacterCard::ShowsDebris() const { return DebrisMask->IsActive(); }

void CharacterSceneCharacterCard::Show() {
  // Join runs the move alongside the fade, so both end after half a second.
  Tween::Sequence(this)
      .Id(kCardTween)
      .Append(Tween::Fade(CGRoot, 1, 0.5f))
      .Join(Tween::LocalMove(RectRoot, {0, 0, 0}, 0.5f));
}

void CharacterSceneCharacterCard::SetShopInfo(DollPair pair) {
  dollWithArms = pair;
  Card->DollWithArms = pair;
  Card->SetBasicInfoAlt();
  Card->SetBaseStar();
  Card->SetUnitType();
  Card->SetShowType(1);
  Card->SetShowUnitTypeAndJob(CharacterCard::kShowJob);
  Card->ImgStar->SetVisible(false);
}

void CharacterSceneCharacterCard::OnBtnCard() {
  auto* root = GameMediator::Shown<CharacterSceneController>();
  // The list is looked up at each click, and a click while it isn't shown does nothing.
  if (auto* list = root ? root->ShownSelectView() : nullptr) list->OnBtnCharCardClick(*this);
}

void CharacterSelectView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Dolls, List, TrfNullMask);
}

// Hooks the view into the shared DollList, which calls back with the sorted dolls and after a
// change of the choices. The stored choices are loaded last, once the callbacks are in place.
void CharacterSelectView::Init() {
  Dolls->List = List;
  Dolls->Sort = SortCard;
  Dolls->ShowDolls = [this](std::vector<DollPair>& shown) { ShowLists(shown); };
  Dolls->Changed = [this] { SaveSort(); };
  List->SetSource([this](int index) { return OnGetItemByIndex(index); });
  InitSort();
  IsFirstOpen = true;
}

void CharacterSelectView::InitSort() {
  LoadSort();
  // Must follow LoadSort: SaveSort writes what differs from this snapshot, and its checked access
  // would throw on an empty one.
  savedSort_ = SortTexts();
}

// Takes the choices from one of three sources: fixed ones in the tutorial, the stored ones if the
// stored uid is this player's, or else the defaults.
void CharacterSelectView::LoadSort() {
  DollList& dolls = *Dolls;
  const auto lists = {&dolls.Filter.SortSchoolList, &dolls.Filter.SortTypeList, &dolls.Filter.SortWeightList,
                      &dolls.Filter.SortJobList};
  // Nothing is stored here, so the player's own choices outlast the tutorial unless changed during
  // it.
  if (Prefs::GetInt("isInTutorial") == 1) {
    dolls.SortType = static_cast<DollSortKey>(kTutorialSortType);
    dolls.IsAscending = true;
    for (FilterGroup* group : lists) group->values = {FilterGroup::kAll};
    return;
  }
  const int uid = Model().PlayerData()->Uid;
  if (Prefs::HasKey(kUidKey) && Prefs::GetInt(kUidKey) == uid) {
    constexpr int kFirstKey = static_cast<int>(DollSortKey::Level),
                  kLastKey = static_cast<int>(DollSortKey::BossRushUses);
    // The lower bound is the first sort key, as the other stored numbers start at 0 and this one
    // doesn't.
    dolls.SortType = static_cast<DollSortKey>(StoredInt(kSortTypeKey, kLastKey, kDefaultSortType, kFirstKey));
    dolls.IsAscending = StoredInt(kOrderTypeKey, 1, kDefaultOrderType) == 1;
    dolls.ShowUnitTypeAndJob = CardShowType(StoredInt(kShowTypeKey, 1, kDefaultShowType));
    dolls.Filter.SortSchoolList.values = StoredList(kSchoolListKey);
    dolls.Filter.SortTypeList.values = StoredList(kTypeListKey);
    dolls.Filter.SortWeightList.values = StoredList(kWeightListKey);
    dolls.Filter.SortJobList.values = StoredList(kJobListKey);
    return;
  }
  // Another player's choices must not filter this one's dolls, so the lists are reset in the store as well.
  Prefs::SetInt(kUidKey, uid);
  Prefs::SetInt(kSortTypeKey, kDefaultSortType);
  Prefs::SetInt(kOrderTypeKey, kDefaultOrderType);
  Prefs::SetInt(kShowTypeKey, kDefaultShowType);
  for (const char* key : {kTypeListKey, kWeightListKey, kJobListKey, kSchoolListKey}) Prefs::SetString(key, "0");
  dolls.SortType = static_cast<DollSortKey>(kDefaultSortType);
  dolls.IsAscending = kDefaultOrderType == 1;
  dolls.ShowUnitTypeAndJob = CardShowType(kDefaultShowType);
  for (FilterGroup* group : lists) group->values = {FilterGroup::kAll};
}

// The order must match kSortKeys, since SaveSort pairs text and key by position.
std::vector<std::string> CharacterSelectView::SortTexts() const {
  const DollList& dolls = *Dolls;
  return {std::to_string(static_cast<int>(dolls.SortType)),
          std::to_string(dolls.IsAscending ? 1 : 0),
          std::to_string(StoredShowType(dolls.ShowUnitTypeAndJob)),
          JoinList(dolls.Filter.SortTypeList.values),
          JoinList(dolls.Filter.SortWeightList.values),
          JoinList(dolls.Filter.SortJobList.values),
          JoinList(dolls.Filter.SortSchoolList.values)};
}

void CharacterSelectView::SaveSort() {
  const std::vector<std::string> texts = SortTexts();
  for (size_t index = 0; index < texts.size(); ++index) {
    // Switching just the order from 0 to 1 thus writes one key and leaves the other six alone.
    if (texts[index] == savedSort_.at(index)) continue;
    const auto& [key, isNumber] = kSortKeys[index];
    if (isNumber) {
      // These texts come from std::to_string, so std::stoi can't fail on them.
      Prefs::SetInt(key, std::stoi(texts[index]));
    } else {
      Prefs::SetString(key, texts[index]);
    }
  }
  savedSort_ = texts;
}

void CharacterSelectView::OpenView() {
  // Opening drops an old new-doll mark, so a mark has to be set while the list is open.
  NewCharId.clear();
  SetVisible(true);
  UpdateShowCard();
  ReportLoaded();
}

void CharacterSelectView::CloseView() {
  isClosing = false;
  SetVisible(false);
}

void CharacterSelectView::OnPanelClose() {
  UIPanel::OnPanelClose();
  CloseView();
}

void CharacterSelectView::UpdateShowCard() {
  // The routine is stopped before its tweens are finished, or it could go on to start new ones on
  // cards that are about to be refilled.
  showCard_.Stop();
  Tween::CompleteId(kCardTween);
  Tween::KillId(kCardTween);
  // Has to come before the refresh of the owned dolls, because Rebuild counts the rows of both
  // lists.
  tempDebrisDollWithArmseList = InitTempDollWithArms();
  Dolls->UpdateShowCard();
}

// Makes the shard section: materials of the shard kind whose doll isn't owned yet. Entries without
// doll or arms data are logged and left out, so the cards can use both unchecked.
std::vector<DollPair> CharacterSelectView::InitTempDollWithArms() {
  std::vector<DollPair> shards;
  const DollsDataProxy& dolls = *Model().DollData();
  const auto owned = dolls.GetUnlockDollIDList(0);
  for (const ItemMaterial* item : Model().ItemData()->GetUnLockMaterialList()) {
    if (item->BlueType != kShardKind || item->ID == "IM99999" || item->ID == "IM99998") continue;
    // A shard's Icon doubles as the id of its doll, here and in the lookup below.
    if (std::ranges::find(owned, item->Icon) != owned.end()) continue;
    Doll* doll = dolls.GetDollData(item->Icon);
    if (!doll) {
      Log::Info("账号存在不存在的角色 碎片{}", item->ID);
      continue;
    }
    Arms* arms = dolls.GetArmsData(doll->BaseArmsID);
    if (!arms) {
      Log::Info("Arms不存在{}", doll->BaseArmsID);
      continue;
    }
    // Pairs the doll with its base arms in the same type as an owned doll, so one kind of card
    // shows both.
    shards.push_back(std::make_shared<TempDollWithArms>(doll, arms));
  }
  return shards;
}

void CharacterSelectView::ShowLists(std::vector<DollPair>& shown) {
  tempDollWithArmseList = shown;
  // The rows must be filled before ShowCard starts, as it collects the cards from the rows on
  // display.
  Rebuild();
  SetVisible(true);
  showCard_ = StartRoutine(ShowCard(), "ShowCard");
}

// 13 owned dolls and 4 shard dolls, six to a row, make 3 + 1 rows and a title row, 5 in all.
// Without shards there is no title row either.
void CharacterSelectView::Rebuild() {
  dollLineCount = RowsFor(tempDollWithArmseList.size());
  debrisLineCount = RowsFor(tempDebrisDollWithArmseList.size());
  const bool hasDebris = !tempDebrisDollWithArmseList.empty();
  // This refills the shown rows once, so that a new mark is seen.
  List->SetCount(dollLineCount + debrisLineCount + (hasDebris ? 1 : 0));
  TrfNullMask->SetActive(tempDollWithArmseList.empty() && !hasDebris);
}

// Row indexes run through the owned rows, the title and then the shard rows. With 3 owned rows, 0
// to 2 are owned, 3 is the title and 4 is the first shard row.
Node* CharacterSelectView::OnGetItemByIndex(int index) {
  if (index < 0) return nullptr;
  const bool hasDebris = !tempDebrisDollWithArmseList.empty();
  if (index == dollLineCount && hasDebris) return List->NewItem("DebrisTitleGroup");
  auto* row = List->NewItem<CharacterCardGroup>("CharacterCardGroup");
  const DollList& dolls = *Dolls;
  const int sortType = static_cast<int>(dolls.SortType);
  for (int k = 0; k < kCardsPerRow; ++k) {
    CharacterSceneCharacterCard& card = *row->mItemList.at(k);
    if (index < dollLineCount) {
      // The card's place in the owned list: row 2, column 0 is doll 12. With 13 dolls, the other
      // five cards of that row are hidden.
      const size_t p = static_cast<size_t>(index * kCardsPerRow + k);
      card.SetVisible(p < tempDollWithArmseList.size());
      if (p >= tempDollWithArmseList.size()) continue;
      const DollPair& pair = tempDollWithArmseList[p];
      const bool isNew = !NewCharId.empty() && pair->Doll->CharID == NewCharId;
      // Cleared at the first drawing, so the mark is gone when the row is filled again.
      if (isNew) NewCharId.clear();
      card.SetItemData(pair, static_cast<int>(p), isNew);
      card.Card->SetShowType(sortType);
      card.Card->SetShowUnitTypeAndJob(dolls.ShowUnitTypeAndJob);
      continue;
    }
    // Takes off the owned rows and the title: with 3 owned rows, row 4 gives (4 - 3 - 1) * 6 + k,
    // so its cards start at shard 0.
    const size_t q = static_cast<size_t>((index - dollLineCount - 1) * kCardsPerRow + k);
    card.SetVisible(q < tempDebrisDollWithArmseList.size());
    if (q >= tempDebrisDollWithArmseList.size()) continue;
    const DollPair& pair = tempDebrisDollWithArmseList[q];
    // The first shard rows come in with the opening animation and show what the owned cards show.
    const bool early = index == 2 || index == 3;
    // With one owned row, rows 2 and 3 hold shards 0 to 11, which get positions 6 to 17 and so
    // follow the owned cards 0 to 5 in the entrance.
    card.SetItemData(pair, early ? static_cast<int>(q) + kCardsPerRow : kShardPosition, false);
    card.Card->SetShowType(early ? sortType : 1);
    card.Card->SetShowUnitTypeAndJob(dolls.ShowUnitTypeAndJob);
    const Item* shard = Model().ItemData()->GetItem(pair->Doll->PieceItemid);
    // A doll whose shard item isn't found counts as having none.
    const int held = shard ? shard->NowNum : 0;
    card.SetDebrisMask(held >= pair->Doll->PieceNum, held, pair->Doll->PieceNum);
  }
  return row->GetNode();
}

// Brings the cards in one after another. It keeps plain pointers to them across its waits, which
// is why UpdateShowCard stops it before the rows are refilled.
Routine CharacterSelectView::ShowCard() {
  std::vector<CharacterSceneCharacterCard*> cards;
  for (const auto& [index, row] : List->ShownItems()) {
    if (auto* group = row ? row->Get<CharacterCardGroup>() : nullptr) {
      for (const auto& card : group->mItemList) {
        if (card->IsVisible()) cards.push_back(card.Get());
      }
    }
  }
  // Puts the cards in list order whatever order the rows come in; cards that share kShardPosition
  // keep the order in which they were collected.
  std::ranges::stable_sort(cards, {}, &CharacterSceneCharacterCard::index);
  // Later refreshes find the cards in place already, so showing them again moves nothing.
  for (size_t i = 0; i < cards.size() && i < kAnimatedCards; ++i) {
    cards[i]->Show();
    // The wait is much shorter than the half second of a card's tween, so the entrances overlap:
    // the eleventh card starts 0.2 seconds after the first.
    co_await Seconds(0.02f);
  }
  // Reached only when the loop has finished. If a refresh stops the routine midway the flag stays
  // set, so the refilled cards hide and come in again.
  IsFirstOpen = false;
}

// An owned doll opens the info panel. A shard card asks for the doll once enough shards are held,
// and does nothing before that.
void CharacterSelectView::OnBtnCharCardClick(CharacterSceneCharacterCard& card) {
  if (!card.dollWithArms) return;
  const Doll& doll = *card.dollWithArms->Doll;
  if (!card.ShowsDebris()) {
    auto* root = GameMediator::Shown<CharacterSceneController>();
    if (!root) return;
    // Set before the info panel is loaded, because that panel takes its doll from the root.
    root->CharId = doll.CharID;
    // The starting point for GetNextDollId and GetLastDollId when the player swipes in the info
    // panel.
    CurrEnterIndex = card.index;
    CloseView();
    root->LoadPanel("CharacterInfoView");
  } else if (card.DebrisNowCount >= card.DebrisNeedCount) {
    NotificationHandler::Send("SynthesizeChar", {doll.CharID});
  }
}

// Moves CurrEnterIndex as well as returning the id, so each call is a step and not a peek. With 5
// dolls, index 4 wraps to 0. An empty list gives an empty id and leaves the index alone.
std::string CharacterSelectView::GetNextDollId() {
  if (tempDollWithArmseList.empty()) return {};
  CurrEnterIndex = CurrEnterIndex + 1 >= GetTempDollCount() ? 0 : CurrEnterIndex + 1;
  return tempDollWithArmseList.at(CurrEnterIndex)->Doll->CharID;
}

std::string CharacterSelectView::GetLastDollId() {
  if (tempDollWithArmseList.empty()) return {};
  // Stepping back from index 0 wraps to the last doll, index 4 of 5.
  CurrEnterIndex = CurrEnterIndex - 1 < 0 ? GetTempDollCount() - 1 : CurrEnterIndex - 1;
  return tempDollWithArmseList.at(CurrEnterIndex)->Doll->CharID;
}

void SlideMoveInput::OnPointerDown(PointerEvent& event) {
  if (!CanNext) return;
  // A press on a button or another control of the view is not a swipe.
  CanChange = !event.hit || event.hit.Get() == GetNode();
  touchFirst = event.position;
}

void SlideMoveInput::OnPointerUp(PointerEvent&) {
  if (CanNext) CanChange = false;
}

// Measures the drag in windows of offsetTime. If a window ends without enough distance, the start
// moves up to the current point, so a slow drag doesn't add up to a swipe.
void SlideMoveInput::OnDrag(PointerEvent& event) {
  if (!CanNext || !CanChange) return;
  touchSecond = event.position;
  timer += Time::Delta();
  if (timer <= offsetTime) return;
  // Positive when the pointer moved left: from x 500 to 300 gives 200 and steps to the next doll,
  // while the opposite way gives -200 and the previous one.
  const float dx = touchFirst.x - event.position.x;
  auto* root = GameMediator::Shown<CharacterSceneController>();
  if (std::abs(dx) > SlidingDistance) {
    CharacterInfoView* info = root ? root->FindPanel<CharacterInfoView>("CharacterInfoView") : nullptr;
    // Side panels keep their doll: a swipe counts only on the main page.
    if (info && info->CurrLeftState != CharacterInfoView::kMain) return;
    auto* list = root ? root->FindPanel<CharacterSelectView>("CharacterSelectView") : nullptr;
    // A found info panel implies a root, so the root can be used unchecked below. A single doll
    // has nothing to step to.
    if (info && list && list->GetTempDollCount() > 1) {
      // Blocks the rest of this drag, which would otherwise step again at the next window.
      CanNext = false;
      const bool next = dx > 0;
      root->CharId = next ? list->GetNextDollId() : list->GetLastDollId();
      info->ReLoadDoll(true, next ? 1 : 2);
    }
  }
  touchFirst = touchSecond;
  timer = 0;
}

}  // namespace velkars
