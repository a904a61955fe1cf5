/*
 * Lets the player plan an order of dolls within a capacity, send it, and view or cancel the one
 * already placed. OpenView shows the stored order locked or, through ClearOrder, an editable
 * draft. Edits come from the doll list (SetFactoryList) and from ChangeDollCount, and both end by
 * calling UpdateFactoryList, which recomputes SCL_Cur from the points and redraws the line. Until
 * that call SCL_Cur is out of date, and the points read it to learn how much capacity is free. In
 * MySetList the points with a doll stand in front of the empty ones, and adding a doll depends on
 * that.
 */
#include "roguelike/line/RoguelikeOrderFactory.h"

#include <algorithm>

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "engine/anim/SkeletonView.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "engine/world/SpriteRenderer.h"
#include "model/RecordTable.h"
#include "model/roguelike/RoguelikeBase.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollInfo.h"
#include "model/roguelike/RoguelikeDollRecords.h"
#include "model/roguelike/RoguelikeMap.h"
#include "roguelike/hud/RoguelikePopWindow.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/line/RoguelikeLineRules.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/room/RogueBlur.h"
#include "roguelike/team/RoguelikeCard.h"
#include "ui/scroll/ScrollHints.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_OrderFactory_DollPoint);
REGISTER_COMPONENT(Roguelike_OrderFactory_DollList_Card);
REGISTER_COMPONENT(Roguelike_OrderFactory_DollList);
REGISTER_COMPONENT(Roguelike_OrderFactory_AddButton);
REGISTER_COMPONENT(Roguelike_OrderFactory);

namespace {

// Indices into UseSprite, so the order here must match the bound sprite list. The list needs at
// least seven entries, since `at` throws on a shorter one once kConfirmCancel is asked for.
enum OrderSprites { kAddOn, kAddOff, kCutOn, kCutOff, kConfirmOn, kConfirmOff, kConfirmCancel };
constexpr float kPointY = 2.3f, kAddY = 8.23f;

// Without arms data the cost is 0, so such a doll fits any free capacity and adds nothing to
// SCL_Cur.
int DollBuildCost(const RoguelikeDollInfo& doll) { return doll.ArmsBaseData ? doll.ArmsBaseData->BuildCost : 0; }

// Answers null when the run no longer holds the doll; RefreshDolls and OpenView rely on that to
// drop or skip her.
std::shared_ptr<RoguelikeDollInfo> RunDoll(const std::string& charId) {
  const auto* found = RogueMap().RogueDollDic.Find(charId);
  return found ? *found : nullptr;
}

}  // namespace

// ---- A point of the line ----

void Roguelike_OrderFactory_DollPoint::Bind(Binder& bind) {
  BIND(bind, DollSpine, Count_SCL, Text_Count, PointBG, SelectEffect, DelectButton, SelectDoll, RemoreDoll);
}

// Also run on points cloned by NewPoint: it sets the factory they report to and empties them, so a
// copy does not keep what the first point was showing.
void Roguelike_OrderFactory_DollPoint::Init(Roguelike_OrderFactory* SetOrderFactory) {
  MyOrderFactory = SetOrderFactory;
  PointBG->GetNode()->SetLocalScale(1);
  // Built once and left paused; SetPoint restarts it whenever a doll is placed. One loop takes two
  // seconds, shrinking the background to half and back.
  if (!Anim_SetEffect) {
    Anim_SetEffect = Tween::Sequence(this)
                         .Insert(0, Tween::Scale(PointBG->GetNode(), 0.5f, 1))
                         .Insert(1, Tween::Scale(PointBG->GetNode(), 1, 1))
                         .Loops(-1)
                         .KeepAlive()
                         .Pause();
  }
  SetPoint(nullptr, 0, false);
  SelectEffect->SetColor({1, 1, 1, 0});
}

// Count times unit cost: a doll costing 20 with a count of 3 takes 60. An emptied point keeps its
// old SetCount, so the test on the doll is what brings its cost to 0.
int Roguelike_OrderFactory_DollPoint::Cost() const { return MySetDoll ? DollBuildCost(*MySetDoll) * SetCount : 0; }

// A null doll empties the point and hides its node. The count is stored before SetDollCount(0),
// which changes nothing by itself here but writes both labels from it.
void Roguelike_OrderFactory_DollPoint::SetPoint(std::shared_ptr<RoguelikeDollInfo> SetDoll, int StartCount,
                                                bool isSelect) {
  MySetDoll = std::move(SetDoll);
  GetNode()->SetActive(MySetDoll != nullptr);
  if (!MySetDoll) return;
  SetCount = StartCount;
  DollSpine->SetVisible(false);
  // The skeleton is delivered through a callback, so the spine stays hidden until OnSkeleton has
  // bound it. If no data arrives it remains hidden, while count and cost are shown all the same.
  ResMgr::GetArmSkeleton(MySetDoll->SkinID, {this, &Roguelike_OrderFactory_DollPoint::OnSkeleton});
  Anim_SetEffect.Restart();
  SetDollCount(0);
  if (isSelect) SelectDoll();
}

void Roguelike_OrderFactory_DollPoint::OnSkeleton(std::shared_ptr<SkeletonData> data) {
  if (!data) return;
  KeltoHelper::BindSkeleton(*DollSpine, std::move(data), true);
  DollSpine->SetVisible(true);
}

// StepCount decides whether the count may move and changes it in place. The free capacity comes
// from the factory's SCL_Cur, which this method leaves alone, so the caller has to run
// UpdateFactoryList before the next step is taken.
int Roguelike_OrderFactory_DollPoint::SetDollCount(int AddOrCut) {
  const int cost = MySetDoll ? DollBuildCost(*MySetDoll) : 0;
  const int result = rogue_line::StepCount(SetCount, cost, MyOrderFactory->SCL_Max - MyOrderFactory->SCL_Cur, AddOrCut);
  Text_Count->SetText(fmt::format("+{}", SetCount));
  Count_SCL->SetText(std::to_string(cost * SetCount));
  return result;
}

// Ends a flash still running and resets its colour and height, so that quick repeated taps each
// start from the same state. The factory then moves its plus and minus group to this point.
void Roguelike_OrderFactory_DollPoint::SelectDoll() {
  Anim_SelectEffect.Kill();
  SelectEffect->SetColor({1, 1, 1, 0});
  SelectEffect->GetNode()->SetLocalScale({1, 0, 1});
  Anim_SelectEffect = Tween::Sequence(this)
                          .Insert(0, Tween::Fade(SelectEffect.Get(), 1, 0.15f))
                          .Insert(0.15f, Tween::Fade(SelectEffect.Get(), 0, 0.5f))
                          .Insert(0, Tween::ScaleY(SelectEffect->GetNode(), 1, 0.5f));
  MyOrderFactory->SelectDollPoint(this);
}

// The doll is handed over by value, which keeps her alive while the factory empties this very
// point.
void Roguelike_OrderFactory_DollPoint::RemoreDoll() {
  if (MySetDoll) MyOrderFactory->SetFactoryList(MySetDoll, false);
}

// ---- The doll list ----

void Roguelike_OrderFactory_DollList_Card::Bind(Binder& bind) { BIND(bind, CardButton, Mask, UseSprite, ClickCard); }

// Status 0 can be picked, 1 is already on the line, 2 costs more than is free. The mask sprite is
// Status - 1, so status 2 takes UseSprite[1].
void Roguelike_OrderFactory_DollList_Card::SetCard(std::shared_ptr<RoguelikeDollInfo> DollData, int Status) {
  GetNode()->SetActive(DollData != nullptr);
  if (!DollData) {
    Doll = nullptr;
    return;
  }
  Mask->SetEnabled(Status > 0);
  if (Status > 0) Mask->SetSprite(UseSprite.at(Status - 1));
  CardButton->SetInteractable(Status == 0);
  m_Card.Under(GetNode(), [](Roguelike_Card& made) {
    made.GetNode()->SetSiblingIndex(0);
    made.GetNode()->SetLocalScale(1);
  });
  // The inner card is rebuilt only if either side holds another doll object. The pointers are
  // compared, so a doll replaced by a new object is drawn again even under the same id. Doll must
  // be assigned after this test, or its first half could not see a change.
  if (Doll != DollData || m_Card->Doll() != DollData) m_Card->CreateCard(DollData, 5, RogueCardMode::Normal);
  Doll = std::move(DollData);
}

void Roguelike_OrderFactory_DollList_Card::ClickCard() {
  if (Doll && MyDollList) MyDollList->SelectDoll(Doll);
}

void Roguelike_OrderFactory_DollList::Bind(Binder& bind) { BIND(bind, Buffer_Card, List_Root, ListArrow, CloseView); }

// Collects the cards already placed under Buffer_Card. At least one must exist there, because
// ShowCardList clones the first when the run has more dolls than cards.
void Roguelike_OrderFactory_DollList::Init(Roguelike_OrderFactory* SetOrderFactory) {
  MyOrderFactory = SetOrderFactory;
  GetNode()->SetActive(false);
  for (int k = 0; k < Buffer_Card->ChildCount(); ++k) {
    auto* card = Buffer_Card->Child(k)->Require<Roguelike_OrderFactory_DollList_Card>();
    card->MyDollList = this;
    MyCardList.emplace_back(card);
  }
}

// RemainCount is the capacity still free, and it decides which dolls are masked as too expensive.
// The factory behind is dimmed to half here and brightened again in CloseView, so the list has to
// be closed through that method.
void Roguelike_OrderFactory_DollList::ShowCardList(int RemainCount) {
  MyOrderFactory->FactoryView->SetAlpha(0.5f);
  OpenFrom({MyOrderFactory.Get(), &Roguelike_OrderFactory::SetCurPanel});
  const auto& dolls = RogueMap().RogueDollDic;
  if (ListArrow) ListArrow->HideArrows(dolls.size() < 8);
  size_t k = 0;
  for (const auto& [id, doll] : dolls) {
    if (!doll) continue;
    if (k >= MyCardList.size()) {
      Node* node = MyCardList.front()->GetNode()->Clone(Buffer_Card.Get());
      // The first card's doll came along with the copy and would cover the one this card makes for its own.
      if (auto* copied = node->GetInChildren<Roguelike_Card>(Search::All)) copied->GetNode()->DestroyNow();
      auto* card = node->Require<Roguelike_OrderFactory_DollList_Card>();
      card->MyDollList = this;
      MyCardList.emplace_back(card);
    }
    const auto& onLine = MyOrderFactory->SetCharIDList;
    // Being on the line is tested first and wins over the price. With 30 free, a doll costing 40
    // gets status 2, but one already on the line gets 1 whatever she costs. This mask is what
    // keeps a doll from being added twice or beyond the capacity, as SetFactoryList checks
    // neither.
    const int status = std::ranges::find(onLine, id) != onLine.end() ? 1 : (RemainCount < DollBuildCost(*doll) ? 2 : 0);
    MyCardList[k++]->SetCard(doll, status);
  }
  // Cards beyond the number of dolls are emptied, which hides them and clears their Doll; the sort
  // below uses that null to put them last.
  for (; k < MyCardList.size(); ++k) MyCardList[k]->SetCard(nullptr, 0);
  // Hidden cards last, higher levels first, then by arms id.
  std::vector<Roguelike_OrderFactory_DollList_Card*> sorted;
  for (const auto& card : MyCardList) sorted.push_back(card.Get());
  std::ranges::stable_sort(sorted, [](const auto* a, const auto* b) {
    // With two empty cards this answers false both ways, so they count as equal and the ordering
    // stays valid for the sort.
    if (!a->Doll || !b->Doll) return a->Doll != nullptr && b->Doll == nullptr;
    if (a->Doll->Level != b->Doll->Level) return a->Doll->Level > b->Doll->Level;
    return a->Doll->ArmsId < b->Doll->ArmsId;
  });
  // Only the sibling order of the nodes changes. MyCardList keeps its own order, so the next
  // opening fills the same cards in the order of the dictionary.
  for (size_t i = 0; i < sorted.size(); ++i) sorted[i]->GetNode()->SetSiblingIndex(static_cast<int>(i));
  Anim_Show.Kill();
  List_Root->SetAlpha(0);
  List_Root->GetNode()->SetAnchoredPosition({500, -2.36f});
  Anim_Show = Tween::Fade(List_Root.Get(), 1, 0.25f);
}

// The doll goes onto the line before the list closes, so the factory is up to date when it comes
// back to the front.
void Roguelike_OrderFactory_DollList::SelectDoll(std::shared_ptr<RoguelikeDollInfo> SetDoll) {
  MyOrderFactory->SetFactoryList(std::move(SetDoll), true);
  CloseView();
}

void Roguelike_OrderFactory_DollList::SetCurPanel() {
  ShowOnTop(RogueLikeTopBar::OrderFactory, {this, &Roguelike_OrderFactory_DollList::CloseView});
}

void Roguelike_OrderFactory_DollList::CloseView() {
  MyOrderFactory->FactoryView->SetAlpha(1);
  CloseToBefore();
}

// ---- The add button ----

void Roguelike_OrderFactory_AddButton::Bind(Binder& bind) { BIND(bind, Effect, Icon, IconSpeed, AnimSpeed); }

// The guard keeps a second call from starting another set of endless tweens on the same images.
void Roguelike_OrderFactory_AddButton::Init() {
  if (Anim_Icon) return;
  // IconSpeed, like AnimSpeed below, is used as a duration in seconds, so a larger value makes the
  // animation slower. A full blink lasts twice IconSpeed.
  Anim_Icon = Tween::Sequence(this)
                  .Insert(0, Tween::Fade(Icon.Get(), 0.5f, IconSpeed))
                  .Insert(IconSpeed, Tween::Fade(Icon.Get(), 1, IconSpeed))
                  .Loops(-1)
                  .KeepAlive();
  if (Effect.size() < 2) return;
  Effect[0]->GetNode()->SetLocalScale(0);
  Effect[0]->SetAlpha(0);
  Effect[1]->GetNode()->SetLocalScale(0.5f);
  Effect[1]->SetAlpha(1);
  // The first ring grows from 0 to 0.5 while fading in, the second from 0.5 to 1 while fading out.
  // The first ends exactly where the second begins, so the restart of the loop shows no jump.
  // Changing one ring's end values means changing the other's start.
  Anim_Effect = Tween::Sequence(this)
                    .Insert(0, Tween::Scale(Effect[0]->GetNode(), 0.5f, AnimSpeed).Ease(Ease::Linear))
                    .Insert(0, Tween::Fade(Effect[0].Get(), 1, AnimSpeed).Ease(Ease::Linear))
                    .Insert(0, Tween::Scale(Effect[1]->GetNode(), 1, AnimSpeed).Ease(Ease::Linear))
                    .Insert(0, Tween::Fade(Effect[1].Get(), 0, AnimSpeed).Ease(Ease::Linear))
                    .Loops(-1)
                    .KeepAlive();
}

// ---- The factory ----

void Roguelike_OrderFactory::Bind(Binder& bind) {
  BIND(bind, FactoryView, FactoryList, ZeroNullTip, Line_SCL, MyDollList, MyAddButton, MySetList, Button_Confirm,
       Text_SCL, SetMask, OverLoadEffect, OverLoadTip, Buffer_ChangeCount, SetGroup, Button_Add, Button_Cut, UseSprite,
       UseColor, CloseView, ShowDollList, SendOrderFactory, ChangeDollCount);
}

// The list and the points receive their pointer to this factory here, so Init has to run before
// OpenView or any tap.
void Roguelike_OrderFactory::Init() {
  GetNode()->SetActive(false);
  MyDollList->Init(this);
  MyAddButton->Init();
  // Both pulses start paused; the SetButton...Status methods run them only while their button can
  // be used.
  const auto pulse = [this](Button& button) {
    Image* face = button.Background();
    return Tween::Sequence(this)
        .Insert(0, Tween::Fade(face, 0.7f, 1))
        .Insert(1, Tween::Fade(face, 1, 1))
        .Loops(-1)
        .KeepAlive()
        .Pause();
  };
  if (!Anim_SetGroup_Add) Anim_SetGroup_Add = pulse(*Button_Add);
  if (!Anim_SetGroup_Cut) Anim_SetGroup_Cut = pulse(*Button_Cut);
  for (const auto& point : MySetList) point->Init(this);
  OverLoadEffect->SetColor({1, 1, 1, 0});
  OverLoadTip->SetAlpha(0);
}

// For example a base of 100, 20 from buildings and 30 from the unlocked project give 150; without
// the project it is 120. With no map selected the capacity is 0.
int Roguelike_OrderFactory::Capacity() {
  const RoguelikeMap* map = RogueMap().SelectMap();
  if (!map) return 0;
  int capacity = map->OrderLimitInit + RogueMap().BuildPartLimit;
  if (const RoguelikeBaseProject* project = map->IsBaseProjectInfoUnlock(RoguelikeBaseProject::MOBILIZATION_FOR_WAR)) {
    capacity += project->OrderLimitAdd;
  }
  return capacity;
}

// SCL_Max is set first because the points and the layout both work from it. With no stored order
// the view becomes a draft through ClearOrder; otherwise the points are overwritten with the order
// and locked.
void Roguelike_OrderFactory::OpenView(Callback<> Before) {
  OpenFrom(std::move(Before));
  CurDoll = nullptr;
  SCL_Max = Capacity();
  RefreshDolls();
  const CountMap& order = RogueData().UserRoguelikeOrder.ArmsInfoDic;
  if (order.empty()) return ClearOrder();
  // Set before UpdateFactoryList, which reads it to turn the confirm button into a cancel button
  // and to hide the add button.
  isSetOrder = true;
  SetMask->SetActive(true);
  SetCharIDList.clear();
  size_t k = 0;
  for (const auto& [armsId, count] : order) {
    const RoguelikeArmsBaseData* arms = Lookup(RogueData().RoguelikeArmsBaseDataDic, armsId);
    const std::shared_ptr<RoguelikeDollInfo> doll = arms ? RunDoll(arms->Charid) : nullptr;
    // An ordered doll without arms data or no longer in the run gets no point. `k` moves only for
    // dolls that are shown, so the filled points stay without gaps.
    if (!doll) continue;
    Roguelike_OrderFactory_DollPoint* point = k < MySetList.size() ? MySetList[k].Get() : NewPoint();
    SetCharIDList.push_back(arms->Charid);
    point->SetPoint(doll, count, false);
    point->DelectButton->SetActive(false);
    ++k;
  }
  // Points left over from a longer draft are emptied, or their cost would be counted into the
  // order.
  for (; k < MySetList.size(); ++k) MySetList[k]->SetPoint(nullptr, 0, false);
  UpdateFactoryList(false);
  CloseSelectDollPoint();
  MyAddButton->GetNode()->SetActive(false);
}

void Roguelike_OrderFactory::SetCurPanel() {
  ShowOnTop(RogueLikeTopBar::OrderFactory, {this, &Roguelike_OrderFactory::CloseView});
}

void Roguelike_OrderFactory::CloseView() { CloseToBefore(); }

// Swaps each held doll for the run's current object, found by her id, and rewrites the labels, as
// her cost may have changed. Counts are kept.
void Roguelike_OrderFactory::RefreshDolls() {
  std::vector<Ref<Roguelike_OrderFactory_DollPoint>> gone;
  for (auto it = MySetList.begin(); it != MySetList.end();) {
    Roguelike_OrderFactory_DollPoint& point = **it;
    if (!point.MySetDoll) {
      ++it;
      continue;
    }
    if (std::shared_ptr<RoguelikeDollInfo> now = RunDoll(point.MySetDoll->charid)) {
      point.MySetDoll = std::move(now);
      point.SetDollCount(0);
      ++it;
      continue;
    }
    point.SetPoint(nullptr, 0, false);
    point.GetNode()->SetAsLastSibling();
    // Emptied points are set aside and appended after the loop. This keeps the filled points in
    // front, which SetFactoryList needs, and leaves the vector free of insertions while it is
    // being walked.
    gone.push_back(*it);
    it = MySetList.erase(it);
  }
  for (auto& point : gone) MySetList.push_back(std::move(point));
  RebuildCharIDs();
}

// Unlocks the line. Dolls shown for a former order stay on it as a draft, as long as they fit the
// capacity.
void Roguelike_OrderFactory::ClearOrder() {
  RefreshDolls();
  isSetOrder = false;
  SetMask->SetActive(false);
  MyAddButton->GetNode()->SetActive(true);
  // This first pass brings SCL_Cur up to date for the test that follows; the second one draws the
  // result of that test.
  UpdateFactoryList(false);
  // A draft that no longer fits is dropped whole, not trimmed: with 90 used and a capacity of 80
  // every point is emptied. Exactly 80 would stay.
  if (SCL_Cur > SCL_Max) {
    SetCharIDList.clear();
    for (const auto& point : MySetList) point->SetPoint(nullptr, 0, false);
  } else {
    for (const auto& point : MySetList) point->DelectButton->SetActive(true);
  }
  UpdateFactoryList(false);
  CloseSelectDollPoint();
}

void Roguelike_OrderFactory::ShowDollList() { MyDollList->ShowCardList(SCL_Max - SCL_Cur); }

// SetCharIDList mirrors the dolls in MySetList, in the same order. The doll list masks by it and
// SendOrderFactory takes it as the sign that there is something to send.
void Roguelike_OrderFactory::RebuildCharIDs() {
  SetCharIDList.clear();
  for (const auto& point : MySetList) {
    if (point->MySetDoll) SetCharIDList.push_back(point->MySetDoll->charid);
  }
}

// Needs at least one point to copy. Callers ask for a new one only when no empty point is left, so
// appending it keeps the filled ones in front.
Roguelike_OrderFactory_DollPoint* Roguelike_OrderFactory::NewPoint() {
  Node* first = MySetList.front()->GetNode();
  auto* point = first->Clone(first->Parent())->Require<Roguelike_OrderFactory_DollPoint>();
  MySetList.emplace_back(point);
  point->Init(this);
  return point;
}

// True adds the doll with a count of 1 and selects her, false takes her off the line.
void Roguelike_OrderFactory::SetFactoryList(std::shared_ptr<RoguelikeDollInfo> SetDoll, bool SetOrDelect) {
  if (SetOrDelect) {
    RebuildCharIDs();
    const size_t n = SetCharIDList.size();
    // The number of dolls is also the index of the first empty point: with two dolls on the line
    // it is MySetList[2]. A gap among the filled points would make this overwrite a doll.
    Roguelike_OrderFactory_DollPoint* point = n < MySetList.size() ? MySetList[n].Get() : NewPoint();
    point->DelectButton->SetActive(true);
    point->SetPoint(SetDoll, 1, true);
    SetCharIDList.push_back(SetDoll->charid);
    // SelectDoll has already run inside SetPoint, when the new point had no place yet. This call
    // positions the point and moves the selected group along with it.
    UpdateFactoryList(false);
    return;
  }
  const auto at = std::ranges::find_if(MySetList, [&](const auto& point) { return point->MySetDoll == SetDoll; });
  if (at == MySetList.end()) return;
  // Copied before the erase, which invalidates `at`. The point then goes to the back of the list
  // and of its siblings, to be reused by a later doll.
  Ref<Roguelike_OrderFactory_DollPoint> emptied = *at;
  MySetList.erase(at);
  emptied->SetPoint(nullptr, 0, false);
  emptied->GetNode()->SetAsLastSibling();
  MySetList.push_back(emptied);
  RebuildCharIDs();
  UpdateFactoryList(true);
  CloseSelectDollPoint();
}

// The minus button needs a count above 1, since a doll leaves the line through her delete button
// and not by counting down to 0.
void Roguelike_OrderFactory::SelectDollPoint(Roguelike_OrderFactory_DollPoint* Select) {
  CurDoll = Select;
  SetGroup->SetActive(true);
  SetGroup->SetAnchoredPosition({Select->GetNode()->AnchoredPosition().x, kPointY});
  SetButtonCutStatus(Select->SetCount > 1);
  SetButtonAddStatus(SCL_Cur != SCL_Max);
}

void Roguelike_OrderFactory::CloseSelectDollPoint() {
  CurDoll = nullptr;
  SetGroup->SetActive(false);
  Anim_SetGroup_Add.Pause();
  Anim_SetGroup_Cut.Pause();
}

// Pausing can stop the pulse at a half-faded moment, so the face is set back to plain white before
// the disabled sprite is shown.
void Roguelike_OrderFactory::SetButtonAddStatus(bool isAction) {
  if (isAction) {
    Anim_SetGroup_Add.Restart();
  } else {
    Anim_SetGroup_Add.Pause();
    Button_Add->Background()->SetColor(Color::White());
  }
  Button_Add->Background()->SetSprite(UseSprite.at(isAction ? kAddOn : kAddOff));
  Button_Add->SetInteractable(isAction);
}

void Roguelike_OrderFactory::SetButtonCutStatus(bool isAction) {
  if (isAction) {
    Anim_SetGroup_Cut.Restart();
  } else {
    Anim_SetGroup_Cut.Pause();
    Button_Cut->Background()->SetColor(Color::White());
  }
  Button_Cut->Background()->SetSprite(UseSprite.at(isAction ? kCutOn : kCutOff));
  Button_Cut->SetInteractable(isAction);
}

void Roguelike_OrderFactory::FloatText(const std::string& text, const Color& color) {
  // The buffer is a small pool. When one label is left it is cloned before being taken, so there
  // is always a source for the next; quick taps can thus have several labels in flight, each
  // returning once it has risen.
  if (Buffer_ChangeCount->ChildCount() == 1) Buffer_ChangeCount->Child(0)->Clone(Buffer_ChangeCount.Get());
  Node* floating = Buffer_ChangeCount->Child(0);
  Text* label = floating->Require<Text>();
  label->SetText(text);
  label->SetColor(color);
  floating->SetParent(Buffer_ChangeCount->Parent());
  floating->SetActive(true);
  // Reads the place of the selected point, so CurDoll must be set; ChangeDollCount returns early
  // without one.
  floating->SetAnchoredPosition({CurDoll->GetNode()->AnchoredPosition().x, 133.6f});
  Node* buffer = Buffer_ChangeCount.Get();
  Tween::AnchorPosY(floating, 163.6f, 0.5f).OnComplete(this, [floating, buffer] { floating->SetParent(buffer); });
}

void Roguelike_OrderFactory::ChangeDollCount(bool AddOrCut) {
  if (!CurDoll) return;
  if (AddOrCut) {
    const int r = CurDoll->SetDollCount(1);
    // The codes are 1 for no room, -1 for a line now full and 0 otherwise. With 95 of 100 used and
    // a cost of 10 the answer is 1: the overload tip plays and the button stays usable. With 90
    // used the step succeeds and fills the line, so the answer is -1: "+1" floats and the button
    // goes off.
    SetButtonAddStatus(r >= 0);
    if (r == 1) {
      Anim_OverLoad.Kill();
      OverLoadEffect->SetColor({1, 1, 1, 0});
      OverLoadTip->SetAlpha(0);
      OverLoadTip->GetNode()->SetAnchoredPosition({0, 120});
      Anim_OverLoad = Tween::Sequence(this)
                          .Insert(0, Tween::Fade(OverLoadTip.Get(), 1, 0.25f))
                          .Insert(1.25f, Tween::Fade(OverLoadTip.Get(), 0, 0.25f))
                          .Insert(0, Tween::AnchorPosY(OverLoadTip->GetNode(), 150, 0.25f))
                          .Insert(1.25f, Tween::AnchorPosY(OverLoadTip->GetNode(), 180, 0.25f))
                          .Insert(0, Tween::Fade(OverLoadEffect.Get(), 1, 0.2f))
                          .Insert(0.3f, Tween::Fade(OverLoadEffect.Get(), 0, 0.2f));
    } else {
      FloatText("+1", UseColor.at(0));
    }
    UpdateFactoryList(true);
    SetButtonCutStatus(CurDoll->SetCount > 1);
    return;
  }
  const int r = CurDoll->SetDollCount(-1);
  SetButtonCutStatus(r >= 0);
  // Going from 2 to 1 answers -1, which disables the button but still floats "-1". Only -2, where
  // the count was 1 already and nothing changed, shows no text.
  if (r != -2) FloatText("-1", UseColor.at(1));
  // Must come before the add button is set, because that test needs the SCL_Cur lowered by this
  // step.
  UpdateFactoryList(true);
  SetButtonAddStatus(SCL_Cur != SCL_Max);
}

// Recomputes the used capacity from the points and places all that depends on it. The running
// sequence is killed first, so that old tweens do not pull the nodes towards outdated places.
void Roguelike_OrderFactory::UpdateFactoryList(bool isAnim) {
  Anim_FactoryList.Kill();
  if (isAnim) Anim_FactoryList = Tween::Sequence(this);
  const float width = FactoryList->Size().x;
  SCL_Cur = 0;
  std::vector<int> costs;
  std::vector<Roguelike_OrderFactory_DollPoint*> held;
  // `costs` and `held` are filled together, so layout.positions[i] belongs to held[i]. Two dolls
  // with costs 10 and 20 and counts 3 and 1 give costs {30, 20} and an SCL_Cur of 50.
  for (const auto& point : MySetList) {
    if (!point->MySetDoll) continue;
    costs.push_back(point->Cost());
    SCL_Cur += point->Cost();
    held.push_back(point.Get());
  }
  const rogue_line::FactoryLayout layout = rogue_line::LayoutFactory(costs, width, SCL_Max);
  const auto place = [&](Node* node, Vec2 to) {
    if (isAnim) {
      Anim_FactoryList.Insert(0, Tween::AnchorPos(node, to, 0.5f).Ease(Ease::OutBack));
    } else {
      node->SetAnchoredPosition(to);
    }
  };
  for (size_t i = 0; i < held.size(); ++i) place(held[i]->GetNode(), {layout.positions[i], kPointY});
  // Emptiness is judged by the capacity used, not by the number of dolls.
  ZeroNullTip->SetEnabled(SCL_Cur == 0);
  Line_SCL->SetEnabled(SCL_Cur != 0);
  // The bar reaches past the used length by a fixed offset: 300 used with the default 171.8 makes
  // it 471.8 wide.
  const Vec2 bar{layout.used + FactioryLine_Offset, 28};
  if (isAnim) {
    Anim_FactoryList.Insert(0, Tween::SizeDelta(Line_SCL->GetNode(), bar, 0.5f).Ease(Ease::OutBack));
  } else {
    Line_SCL->GetNode()->SetSizeDelta(bar);
  }
  Text_SCL->SetText(fmt::format("{}/{}", SCL_Cur, SCL_Max));
  // A placed order keeps the button usable, as it then serves to cancel.
  const bool ready = isSetOrder || SCL_Cur != 0;
  Button_Confirm->SetInteractable(ready);
  Button_Confirm->Background()->SetSprite(
      UseSprite.at(isSetOrder ? kConfirmCancel : (ready ? kConfirmOn : kConfirmOff)));
  Button_Confirm->SetText(CodeText(isSetOrder ? "roguelike_line.cancel_order" : "roguelike_line.order"));
  Node* add = MyAddButton->GetNode();
  const Vec2 addAt = SCL_Cur != 0 ? Vec2(layout.used + 135, kAddY) : Vec2(0, kAddY);
  if (isAnim) {
    // The add button is hidden while the line moves and returns at the end of the sequence.
    // isSetOrder is read at that moment, not when the animation starts.
    add->SetActive(false);
    Anim_FactoryList.Insert(0, Tween::AnchorPos(add, addAt, 0.5f).Ease(Ease::OutBack)).OnComplete(this, [this] {
      MyAddButton->GetNode()->SetActive(!isSetOrder);
    });
  } else {
    add->SetAnchoredPosition(addAt);
    add->SetActive(!isSetOrder);
  }
  // The plus and minus group follows its doll, whose place shifts whenever a cost on the line
  // changes.
  if (SetGroup->IsActive() && CurDoll) {
    const auto at = std::ranges::find(held, CurDoll);
    if (at != held.end()) place(SetGroup.Get(), {layout.positions[at - held.begin()], kPointY});
  }
}

// One message serves both actions: an empty string cancels, anything else is the new order.
void Roguelike_OrderFactory::Order(const std::string& order) {
  NotificationHandler::Send("RoguelikeCreateOrder", {RogueMap().SelectMapId, order});
}

// Does nothing with no doll on the line. Placing sends at once, while cancelling asks first and
// sends from the window's callback.
void Roguelike_OrderFactory::SendOrderFactory() {
  if (SetCharIDList.empty()) return;
  const RoguelikeMap* map = RogueMap().SelectMap();
  const std::string name =
      ResMgr::GetCodeTxt("provak_RLM_" + std::to_string(2 * (map ? map->OrderResourceIndex : 0) + 18), "临时资源名字");
  if (isSetOrder) {
    RogueUI().MyPopWindow()->OpenWindows(
        FormatText(
            ResMgr::GetCodeTxt("provak_RLM_58", "取消订单会返还已消耗的<color=#FFC000>{0}</color>，是否取消订单？"),
            name),
        Callback<>(this, [this] { Order(""); }), {}, {this, &Roguelike_OrderFactory::SetCurPanel}, true);
    return;
  }
  // Builds a flat list of arms id and count in turn, in the order of the points: two of A and one
  // of B become "A,2,B,1".
  std::vector<std::string> parts;
  for (const auto& point : MySetList) {
    if (!point->MySetDoll) continue;
    parts.push_back(point->MySetDoll->ArmsId);
    parts.push_back(std::to_string(point->SetCount));
  }
  Order(Join(parts, ","));
}

}  // namespace velkars
