/*
 * Presents the result of a scout run: the title, the boxes by grade, the run's figures and a grid
 * of reward cards. Both OpenView overloads clear the previous result, store the new one and go
 * through Open, where SetData builds the tables and cards before OpenAnim schedules their
 * animations. Victory cards come from the reward tables and the box pools, failure cards from the
 * settlement. The animations are found again by their ids, which lets SkipAnim finish them early.
 * CloseView dismisses the screen and asks for the previous scene.
 */
#include "scout/ui/PopScoutSettle.h"

#include <cmath>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/Settlement.h"
#include "model/scout/ScoutDataProxy.h"
#include "scout/ScoutSceneController.h"
#include "scout/map/ScoutMapController.h"
#include "scout/ui/ScoutRewardCards.h"

namespace velkars {

namespace {

// The position in this array is the grade, which also indexes DicBox, numBox and BoxCards, so the
// order must match those. No prefix begins another, so an id can match only one of them.
constexpr const char* kGradePrefixes[] = {"N", "R", "SR", "UR", "MON"};
constexpr char kVicAnim[] = "PopScoutSettle_VicRootAnim";
constexpr char kFailAnim[] = "PopScoutSettle_FailRootAnim";
constexpr char kGridAnim[] = "GarenteedAndSucessItemCardAnim";
constexpr char kInfoAnim[] = "PopScoutSettle_ScoutInfoAnim";
constexpr char kHideSkipVictory[] = "HideBtnSkip_Victory";
constexpr char kHideSkipFail[] = "HideBtnSkip_Fail";

// Sums the amounts of a repeated key and otherwise appends, so a table keeps the order in which
// its keys first came, and the cards made from it follow that order.
void Add(PopScoutSettle::Table& table, const std::string& key, int amount) {
  const auto held = std::ranges::find(table, key, &PopScoutSettle::Table::value_type::first);
  if (held != table.end()) {
    held->second += amount;
  } else {
    table.emplace_back(key, amount);
  }
}

void Merge(PopScoutSettle::Table& into, const PopScoutSettle::Table& from) {
  for (const auto& [key, amount] : from) Add(into, key, amount);
}

// Each amount of the pool times `times`.
void AddPool(PopScoutSettle::Table& into, const std::string& pool, int times) {
  // An entry of 20 in the pool of a box collected 3 times adds 60.
  for (const auto& [key, amount] : ReadScoutList(pool)) Add(into, key, amount * times);
}

// Completing comes before killing so that the targets reach their final values; killing alone
// would leave them halfway.
void Finish(std::string_view id) {
  Tween::CompleteId(id);
  Tween::KillId(id);
}

}  // namespace

REGISTER_COMPONENT(PopScoutSettle);

void PopScoutSettle::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, RootCG, CvgItemRoot, CvgVicRoot, CvgFailRoot, CvgScoutDegree, CvgScoutBuilding, CvgMeetMonster,
       ImgVicTitleBtm, ImgVicTitle, ImgFailTitleBtm, ImgFailTitle, RtfScoutDegree, RtfScoutBuilding, RtfMeetMonster,
       TrfVictory, TrfFail, TrfItemCardRoot, TxtDegreeNum, TxtBuildingNum, TxtMonsterNum, ScrollRect_ItemCard, BtnClose,
       BtnSkip, BoxCards, CloseView, SkipAnim);
}

void PopScoutSettle::Init() {
  ClearTables();
  // The resting places are read once, before any animation moves the rows. ScoutInfoAnim starts
  // from these, so reopening in the middle of a slide cannot shift the rows for good.
  infoPlaces_ = {RtfScoutDegree->AnchoredPosition(), RtfScoutBuilding->AnchoredPosition(),
                 RtfMeetMonster->AnchoredPosition()};
  BtnSkip->SetVisible(false);
  HideNow();
}

int PopScoutSettle::GradeOf(const std::string& boxId) {
  for (int grade = 0; grade < kGrades; ++grade) {
    if (boxId.starts_with(kGradePrefixes[grade])) return grade;
  }
  return -1;
}

// Gives the scroll position that brings a box content card's row into view, where 1 is the top and
// 0 the bottom. The row count is rounded up, and fewer than three rows stay at the top. With 4
// rows, a card in row 1 gives 1 - 1/3, about 0.67, and one in row 3 gives 0.
float PopScoutSettle::ScrollPositionFor(int index, int guaranteedAndSuccess, int boxContents) {
  const int rows = (guaranteedAndSuccess + boxContents + kRowCards - 1) / kRowCards;
  if (rows < 3) return 1;
  const int row = (index + guaranteedAndSuccess) / kRowCards;
  return 1 - static_cast<float>(row) / static_cast<float>(rows - 1);
}

// An outcome of 0 means victory in both overloads. ClearTables must come before the copies, since
// it empties the same tables. This overload has no settlement, so with any other outcome SetData
// makes no grid cards.
void PopScoutSettle::OpenView(int outcome, int extra, const ScoutRewardTables& tables) {
  ClearTables();
  DestroyCards();
  DicGItem = tables.guaranteedItems;
  DicGRes = tables.guaranteedResources;
  DicSItem = tables.successItems;
  DicSRes = tables.successResources;
  DicBItem = tables.boxItems;
  DicBRes = tables.boxResources;
  Extra = extra;
  IsVictory = outcome == 0;
  settle = nullptr;
  RootCG->SetAlpha(0);
  CvgVicRoot->SetAlpha(0);
  CvgItemRoot->SetAlpha(0);
  Open();
}

void PopScoutSettle::OpenView(int outcome, int extra, std::shared_ptr<Settlement> settlement) {
  ClearTables();
  DestroyCards();
  settle = std::move(settlement);
  Extra = extra;
  IsVictory = outcome == 0;
  RootCG->SetAlpha(0);
  CvgFailRoot->SetAlpha(0);
  CvgItemRoot->SetAlpha(0);
  Open();
}

void PopScoutSettle::Open() {
  TopBarManager::Instance().HideTopBar();
  Present({this, &PopScoutSettle::CloseView});
  SetVictory();
  // Has to precede OpenAnim, which reads the grid cards, gtAndScCount_, numBox and mapData that
  // are set here.
  SetData();
  OpenAnim();
}

void PopScoutSettle::SetVictory() {
  TrfVictory->SetActive(IsVictory);
  TrfFail->SetActive(!IsVictory);
}

void PopScoutSettle::SetData() {
  // A key that is both guaranteed and a success reward ends up in one entry, and so on one card.
  Merge(DicGtAndScRes, DicGRes);
  Merge(DicGtAndScRes, DicSRes);
  Merge(DicGtAndScItem, DicGItem);
  Merge(DicGtAndScItem, DicSItem);
  const ScoutDataProxy& scout = *Model().ScoutData();
  mapData = scout.SpyMap;
  for (const auto& [id, count] : ReadScoutList(mapData ? mapData->BoxInfo : "")) {
    const ScoutBoxData* record = scout.GetBoxData(id);
    const int grade = GradeOf(id);
    // A box without a record or a known grade is left out of the lists and also of the totals in
    // numBox.
    if (!record || grade < 0) continue;
    auto& boxes = DicBox[static_cast<std::size_t>(grade)];
    const auto held = std::ranges::find(boxes, record, &std::pair<const ScoutBoxData*, int>::first);
    if (held != boxes.end()) {
      held->second += count;
    } else {
      boxes.emplace_back(record, count);
    }
    numBox[static_cast<std::size_t>(grade)] += count;
  }
  // Filled grades first, then the empty slots, each in grade order.
  int place = 0;
  for (const bool filled : {true, false}) {
    for (std::size_t grade = 0; grade < BoxCards.size() && grade < kGrades; ++grade) {
      // The first pass skips empty grades and the second skips filled ones, while place runs on
      // through both. With boxes only in grades 1 and 3, the order starts 1, 3, 0, 2.
      if (DicBox[grade].empty() == filled) continue;
      // The card takes its box from the first record of the grade, but its number counts every box
      // of that grade.
      BoxCards[grade]->SetData(filled ? DicBox[grade].front().first : nullptr, numBox[grade], IsVictory);
      BoxCards[grade]->GetNode()->SetSiblingIndex(place++);
    }
  }
  if (IsVictory) {
    for (std::size_t grade = 0; grade < kGrades; ++grade) {
      for (const auto& [record, count] : DicBox[grade]) {
        AddPool(DicBoxItem[grade], record->ItemIdPool, count);
        AddPool(DicBoxRes[grade], record->ResourcePool, count);
      }
      Merge(DicAllBoxRes, DicBoxRes[grade]);
      Merge(DicAllBoxItem, DicBoxItem[grade]);
    }
    // The guaranteed and success cards must be made first: gtAndScCount_ marks where they end in
    // gridCards_, and OpenAnim and SkipAnim treat everything after it as box contents.
    gtAndScCount_ = static_cast<std::size_t>(PlainCards(DicGtAndScItem, DicGtAndScRes));
    PlainCards(DicAllBoxItem, DicAllBoxRes);
    return;
  }
  if (!settle) return;
  // Diamonds lead, as the server lists a settlement's worth.
  const std::pair<int, int> resources[] = {{2, settle->Diamond},   {0, settle->Oil},       {1, settle->Iron},
                                           {3, settle->IntenCoin}, {4, settle->BuildCoin}, {5, settle->Token}};
  for (const auto& [index, amount] : resources) {
    if (amount != 0) NewCard().SetRes(index, amount);
  }
  for (const ItemSimpleData& item : settle->UserItems) {
    ScoutSettle_ItemCard& card = NewCard();
    if (Model().ItemData()->GetItem(item.ItemID)) card.SetItem(item.ItemID, item.AddNum);
  }
  // After a failure every card counts as shown from the start, so none is animated on its own.
  gtAndScCount_ = gridCards_.size();
}

ScoutSettle_ItemCard& PopScoutSettle::NewCard() {
  auto* card = Instantiate<ScoutSettle_ItemCard>(pathItemCard, TrfItemCardRoot.Get());
  gridCards_.emplace_back(card);
  return *card;
}

// Makes the cards for resources first, then items, and returns how many were made. Entries with an
// unknown resource key or item id get no card and are not counted, so the result can be smaller
// than the two tables together.
int PopScoutSettle::PlainCards(const Table& items, const Table& resources) {
  int made = 0;
  for (const auto& [key, amount] : resources) {
    const int index = KeltoHelper::GetResIndex(key);
    if (index < 0) continue;
    NewCard().SetRes(index, amount);
    // If box contents repeat a key of the guaranteed or success rewards, the entry moves to the
    // later card, though both stay in the grid.
    DicShowItemCard[key] = gridCards_.back();
    ++made;
  }
  for (const auto& [id, amount] : items) {
    if (!Model().ItemData()->GetItem(id)) {
      Log::Debug("道具id : {}配置错误，未取到对应道具信息", id);
      continue;
    }
    NewCard().SetItem(id, amount);
    DicShowItemCard[id] = gridCards_.back();
    ++made;
  }
  return made;
}

// Fades in the group, the lower picture and the title 0.05 seconds apart while the title shrinks
// from 1.3 to its normal size; the last step ends 0.45 seconds after vic. The old sequence can be
// killed without completing it, because every starting value is set again here.
void PopScoutSettle::TitleAnim(CanvasGroup& group, Image& lower, Image& title, const char* id) {
  Tween::KillId(id);
  group.SetAlpha(0);
  lower.SetAlpha(0);
  title.SetAlpha(0);
  title.GetNode()->SetLocalScale(Vec3(1.3f, 1.3f, 1));
  Tween::Sequence(this)
      .Id(id)
      .Insert(vic, Tween::Fade(&group, 1, 0.3f))
      .Insert(vic + 0.05f, Tween::Fade(&lower, 1, 0.3f))
      .Insert(vic + 0.1f, Tween::Fade(&title, 1, 0.3f))
      .Insert(vic + 0.15f, Tween::Scale(title.GetNode(), 1, 0.3f));
}

void PopScoutSettle::OpenAnim() {
  ScrollRect_ItemCard->SetVerticalPosition(1);
  // The timers of an earlier opening must go before the skip button is shown, or one of them could
  // hide it during this opening.
  Finish(kHideSkipVictory);
  Finish(kHideSkipFail);
  SetVisible(true);
  BtnSkip->SetVisible(true);
  // The button takes presses only once the 0.3 second fade of the whole screen has ended.
  BtnSkip->SetInteractable(false);
  Tween::KillAll(RootCG.Get());
  Tween::Fade(RootCG, 1, 0.3f).OnComplete(this, [this] { BtnSkip->SetInteractable(true); });
  if (IsVictory) {
    TitleAnim(*CvgVicRoot, *ImgVicTitleBtm, *ImgVicTitle, kVicAnim);
  } else {
    TitleAnim(*CvgFailRoot, *ImgFailTitleBtm, *ImgFailTitle, kFailAnim);
  }
  for (std::size_t card = 0; card < BoxCards.size(); ++card) {
    BoxCards[card]->PlayAnim(static_cast<int>(card), box + 0.1f * static_cast<float>(card));
  }
  SetScoutInfo();
  ScoutInfoAnim(info);
  Tween::KillId(kGridAnim);
  Tween::Sequence(this).Id(kGridAnim).Insert(gs, Tween::Fade(CvgItemRoot, 1, 0.3f));
  const auto cards = static_cast<int>(gridCards_.size());
  const auto shown = static_cast<int>(gtAndScCount_);
  // The skip goes once the last card is in. Only the fade above governs the screen's opacity: a second, longer fade
  // from the same start would keep the whole screen dim until then.
  const auto hideSkip = [this](const char* id, float after) {
    Tween::Sequence(this).Id(id).InsertCallback(after, this, [this] { BtnSkip->SetVisible(false); });
  };
  // A failure has no opening boxes and no single card animations, so the skip button goes when the
  // grid's fade ends.
  if (!IsVictory) return hideSkip(kHideSkipFail, gs + 0.3f);
  for (std::size_t card = 0; card < BoxCards.size(); ++card)
    BoxCards[card]->PlayChangeIconAnim(static_cast<int>(card), openBox);
  const int contents = cards - shown;
  for (int card = 0; card < contents; ++card) {
    // The animation number starts at 0 with the first box content card, not with the first grid
    // card, and SkipAnim derives the same number. With 4 shown cards and 6 contents, cards 4 to 9
    // start at allbox to allbox + 0.5, and the skip button goes at allbox + 0.6.
    gridCards_[static_cast<std::size_t>(shown + card)]->PlayAnim(card, allbox + 0.1f * static_cast<float>(card),
                                                                 ScrollPositionFor(card, shown, contents),
                                                                 ScrollRect_ItemCard.Get());
  }
  hideSkip(kHideSkipVictory, allbox + 0.1f * static_cast<float>(contents));
}

// Brings every part of the opening to its end state, using the same ids under which OpenAnim
// started them. The timer that hides the skip button is left alone: it would only hide a hidden
// button, and the next OpenAnim removes it.
void PopScoutSettle::SkipAnim() {
  Finish(IsVictory ? kVicAnim : kFailAnim);
  for (std::size_t card = 0; card < BoxCards.size(); ++card)
    Finish(ScoutSettle_BoxCard::AnimId(static_cast<int>(card)));
  Finish(kGridAnim);
  Finish(kInfoAnim);
  if (IsVictory) {
    for (std::size_t card = 0; card < BoxCards.size(); ++card) {
      Finish(ScoutSettle_BoxCard::ChangeIconId(static_cast<int>(card)));
      BoxCards[card]->ChangeImgIcon();
    }
    for (std::size_t card = gtAndScCount_; card < gridCards_.size(); ++card) {
      Finish(ScoutSettle_ItemCard::AnimId(static_cast<int>(card - gtAndScCount_)));
    }
  }
  // Leaves the list at the bottom, where the last row of box contents lies.
  ScrollRect_ItemCard->SetVerticalPosition(0);
  BtnSkip->SetVisible(false);
}

void PopScoutSettle::CloseView() {
  // The request to go back is sent only when Dismiss reports success.
  if (!Dismiss()) return;
  SendNotification("BackToPrevScene");
}

// The share of the map scouted, the buildings used, and the boxes collected.
void PopScoutSettle::SetScoutInfo() {
  const ScoutSceneController* root = GameMediator::Shown<ScoutSceneController>();
  Ref<ScoutMapController> map = root ? root->MadeMap() : nullptr;
  const float scouted = map ? static_cast<float>(map->Fog().ScoutedCount()) / 10000.0f : 0.0f;
  // Without a shown scene or a made map this reads 0%. A count of 3750 gives 0.375, and 37.5
  // rounds to 38%.
  TxtDegreeNum->SetText(fmt::format("{}%", static_cast<int>(std::round(scouted * 100))));
  int used = 0;
  // Empty pieces are not counted, so "a,,b" gives 2 and an empty list gives 0.
  for (const std::string& mark : Split(mapData ? mapData->BuildUsed : "", ',')) used += mark.empty() ? 0 : 1;
  TxtBuildingNum->SetText(std::to_string(used));
  int boxes = 0;
  for (const int count : numBox) boxes += count;
  TxtMonsterNum->SetText(std::to_string(boxes));
}

void PopScoutSettle::ScoutInfoAnim(float delay) {
  Tween::KillId(kInfoAnim);
  Tween sequence = Tween::Sequence(this).Id(kInfoAnim);
  const std::pair<Node*, CanvasGroup*> rows[] = {{RtfScoutDegree.Get(), CvgScoutDegree.Get()},
                                                 {RtfScoutBuilding.Get(), CvgScoutBuilding.Get()},
                                                 {RtfMeetMonster.Get(), CvgMeetMonster.Get()}};
  for (std::size_t at = 0; at < infoPlaces_.size(); ++at) {
    const auto& [row, group] = rows[at];
    const float start = delay + 0.05f * static_cast<float>(at);
    // Each row starts 50 units left of its resting place and slides back while it fades in, 0.05
    // seconds after the row before it.
    row->SetAnchoredPosition(infoPlaces_[at] - Vec2(50, 0));
    group->SetAlpha(0);
    sequence.Insert(start, Tween::Fade(group, 1, 0.3f)).Insert(start, Tween::AnchorPos(row, infoPlaces_[at], 0.3f));
  }
}

// Every table is filled by adding to what it holds, so one left out here would carry amounts into
// the next result. The cards, the settlement and mapData are not touched.
void PopScoutSettle::ClearTables() {
  for (Table* table : {&DicGItem, &DicGRes, &DicSItem, &DicSRes, &DicBItem, &DicBRes, &DicGtAndScItem, &DicGtAndScRes,
                       &DicAllBoxItem, &DicAllBoxRes}) {
    table->clear();
  }
  for (auto& table : DicBoxItem) table.clear();
  for (auto& table : DicBoxRes) table.clear();
  for (auto& boxes : DicBox) boxes.clear();
  numBox.fill(0);
  gtAndScCount_ = 0;
}

void PopScoutSettle::DestroyCards() {
  for (const auto& card : std::exchange(gridCards_, {})) {
    if (card) card->GetNode()->Destroy();
  }
  // These entries point to the grid cards just destroyed, so they have to go with them.
  DicShowItemCard.clear();
}

void PopScoutSettle::DestroyAll() {
  ClearTables();
  DestroyCards();
  settle = nullptr;
  mapData = nullptr;
}

}  // namespace velkars
