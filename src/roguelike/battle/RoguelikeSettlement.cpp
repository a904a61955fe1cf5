/*
 * Shows what was won after a settlement or a battle, then hands the run back to the map. Both
 * screens ask RogueMap to fill a node with reward cards, start with everything transparent, and
 * play one timed sequence that makes the close button usable when it completes. The battle screen
 * also gives each unit a card that plays its own animation beside the main one. Closing picks the
 * next step of the run and returns the borrowed reward cards to RogueMap. Init has to run before
 * OpenView, because it fetches the canvas group of the reward area.
 */
#include "roguelike/battle/RoguelikeSettlement.h"

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/battle/BattleCharInfo.h"
#include "model/roguelike/RoguelikeBattle.h"
#include "model/roguelike/RoguelikeDollInfo.h"
#include "model/roguelike/RoguelikeItemList.h"
#include "model/roguelike/RoguelikeMap.h"
#include "model/roguelike/RoguelikeRewards.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/room/RogueBlur.h"
#include "roguelike/room/RoguelikeEnemyPanels.h"
#include "roguelike/team/RoguelikeCard.h"
#include "ui/dolls/QCardController.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_Settlement);
REGISTER_COMPONENT(Roguelike_SettlementBattle_Card);
REGISTER_COMPONENT(Roguelike_SettlementBattle);

namespace {

// A settlement's rewards, with the first of the jobs that the answer taught.
ItemList Rewards(const RoguelikeSettlement* settlement, const std::vector<int>& jobs) {
  ItemList list = settlement ? ItemList::SetDataForSettlement(*settlement) : ItemList{};
  // Only the first job is drawn as a reward; the callers keep the whole list in GetJob and pass
  // that to CheckSelectNext. A null settlement still yields a list, which may hold just this job.
  if (!jobs.empty()) list.List_Job = {jobs.front()};
  return list;
}

}  // namespace

void Roguelike_Settlement::Bind(Binder& bind) {
  BIND(bind, BackGround, Title_BG, Title_AirShip, CloseButton, ItemRoot, CloseView);
}

void Roguelike_Settlement::Init() {
  GetNode()->SetActive(false);
  ItemRoot_CG = ItemRoot->Get<CanvasGroup>();
}

// With nothing to draw, the screen never opens: control goes straight to JumpView and Before is
// not kept. GetJob is stored ahead of that early return because JumpView reads it.
void Roguelike_Settlement::OpenView(Callback<> Before, const std::shared_ptr<RoguelikeSettlement>& Settlement,
                                    std::vector<int> JobList) {
  RogueMap().GiveBackItems(ItemRoot);
  GetJob = std::move(JobList);
  if (!RogueMap().SetItemList(Rewards(Settlement.get(), GetJob), ItemRoot, 0.8f)) return JumpView();
  OpenFrom(std::move(Before));
  CloseButton->SetInteractable(false);
  BackGround->SetAlpha(0);
  ItemRoot_CG->SetAlpha(0);
  Image* closeFace = CloseButton->Background();
  closeFace->SetAlpha(0);
  Title_BG->SetAlpha(0);
  Title_AirShip->SetAlpha(0);
  closeFace->GetNode()->SetAnchoredPosition({5.3f, 74.7f});
  Title_AirShip->GetNode()->SetAnchoredPosition({-100, 114.8f});
  ItemRoot->SetLocalScale({1.2f, 1.2f, 1});
  Title_BG->GetNode()->SetLocalScale({1, 0, 1});
  // A sequence left from an earlier opening would go on moving the same nodes, so it is stopped
  // before the new one starts.
  Anim_Show.Kill();
  // The last steps start at 1.1 s and take 0.3 s, so the close button takes taps about 1.4 s after
  // opening.
  Anim_Show = Tween::Sequence(this)
                  .Insert(0, Tween::Fade(BackGround, 1, 0.5f))
                  .Insert(0.5f, Tween::Fade(Title_BG, 1, 0.25f))
                  .Insert(0.5f, Tween::ScaleY(Title_BG->GetNode(), 1, 0.25f))
                  .Insert(0.7f, Tween::Fade(Title_AirShip, 1, 0.5f))
                  .Insert(0.7f, Tween::AnchorPosX(Title_AirShip->GetNode(), 0, 0.5f))
                  .Insert(1.0f, Tween::Fade(ItemRoot_CG, 1, 0.3f))
                  .Insert(1.0f, Tween::Scale(ItemRoot.Get(), 1, 0.3f))
                  .Insert(1.1f, Tween::Fade(closeFace, 1, 0.3f))
                  .Insert(1.1f, Tween::AnchorPosY(closeFace->GetNode(), 112.06f, 0.3f))
                  .OnComplete(this, [this] { CloseButton->SetInteractable(true); });
}

void Roguelike_Settlement::SetCurPanel() {
  ShowOnTop(RogueLikeTopBar::EventOther, {this, &Roguelike_Settlement::CloseView});
}

// The way onward for both paths: a screen that was closed and one that had nothing to show.
void Roguelike_Settlement::JumpView() { RogueMap().CheckSelectNext(GetJob); }

void Roguelike_Settlement::CloseView() {
  CloseToBefore();
  JumpView();
  RogueMap().GiveBackItems(ItemRoot);
}

void Roguelike_SettlementBattle_Card::Bind(Binder& bind) {
  BIND(bind, CardRoot_CG, CardRoot, Q_Root, MyQRoot, CurCount, CostRoot, CutStactk, FullStack);
}

Roguelike_Card* Roguelike_SettlementBattle_Card::MyCard() {
  return m_Roguelike_Card.Under(CardRoot, [](Roguelike_Card& made) {
    made.GetNode()->SetLocalPosition({0, 0, 0});
    made.GetNode()->SetLocalScale(1);
  });
}

// Puts the card in the start pose that ShowCardAnim animates from: transparent, 30 below its
// place, with Q_Root at zero width. A null unit hides the slot, which is how surplus slots
// disappear.
void Roguelike_SettlementBattle_Card::SetData(const BattleCharInfo* Unit) {
  Node* card = CardRoot_CG->GetNode();
  GetNode()->SetActive(Unit != nullptr);
  if (!Unit) return;
  // The full width is read once, before Q_Root is collapsed further down. Reading it on every call
  // could pick up the collapsed 0, and the animation would then have no width to open to.
  if (qWidth_ == 0) qWidth_ = Q_Root->Size().x;
  CardRoot_CG->SetAlpha(0);
  card->SetAnchoredPosition({card->AnchoredPosition().x, -30});
  const auto* found = RogueMap().RogueDollDic.Find(Unit->CharID);
  if (!found || !*found) return Log::Error("字典中没有该角色：{}", Unit->CharID);
  const std::shared_ptr<RoguelikeDollInfo>& doll = *found;
  MyCard()->CreateCard(doll, 0, RogueCardMode::Normal);
  CurCount->SetText(std::to_string(Unit->NowStack));
  CurCount->SetColor(Unit->NowStack == 0 ? Color::Hex("#FF5A52") : Color::Hex("#EEF2F8"));
  CurCount->SetAlpha(0);
  Q_Root->SetSize({0, Q_Root->Size().y});
  MyQRoot->PreStack = Unit->Stack;
  MyQRoot->nowStack = Unit->NowStack;
  MyQRoot->InitQcard(doll->SkinID);
  // A unit that went from 5 to 3 shows "-2"; one with equal counts shows FullStack instead. The
  // parent of CutStactk is switched, so whatever surrounds the number goes with it.
  const bool lost = Unit->Stack != Unit->NowStack;
  CutStactk->GetNode()->Parent()->SetActive(lost);
  FullStack->SetActive(!lost);
  if (lost) CutStactk->SetText(fmt::format("-{}", Unit->Stack - Unit->NowStack));
  CostRoot->GetNode()->SetAnchoredPosition({0, 33});
  CostRoot->SetAlpha(0);
}

// Runs in two parts. The card fades in, widens and shows its count by start + 0.5 s; then the loss
// or full mark rises for 1 s, fading out over the last 0.2 s. Hidden slots are skipped.
void Roguelike_SettlementBattle_Card::ShowCardAnim(float start) {
  if (!GetNode()->IsActive()) return;
  CardAnim.Kill();
  Node* card = CardRoot_CG->GetNode();
  CardAnim = Tween::Sequence(this)
                 .Insert(start, Tween::Fade(CardRoot_CG, 1, 0.2f))
                 .Insert(start, Tween::AnchorPosY(card, 0, 0.2f))
                 .Insert(start + 0.2f, Tween::SizeDelta(Q_Root.Get(), {qWidth_, Q_Root->Size().y}, 0.2f))
                 .Insert(start + 0.3f, Tween::Fade(CurCount, 1, 0.2f))
                 .OnComplete(this, [this] {
                   MyQRoot->ReTrf();
                   Node* mark = CostRoot->GetNode();
                   // Stored in the same field, so the Kill at the top stops whichever part is
                   // running.
                   CardAnim = Tween::Sequence(this)
                                  .Insert(0, Tween::Fade(CostRoot, 1, 0.2f))
                                  .Insert(0, Tween::AnchorPosY(mark, 111.62f, 1))
                                  .Insert(0.8f, Tween::Fade(CostRoot, 0, 0.2f));
                 });
}

void Roguelike_SettlementBattle::Bind(Binder& bind) {
  BIND(bind, BackGround, CloseButton, CardList, NullItem, ItemCG, ItemTmpList, ItemRoot, BackGround_Image, Title_BG,
       Title_Image, UseSprite, CloseView);
}

// The slot list needs at least one entry, since the slots' shared parent is reached through the
// first.
void Roguelike_SettlementBattle::Init() {
  GetNode()->SetActive(false);
  ItemRoot_CG = ItemRoot.front()->Parent()->Get<CanvasGroup>();
}

// The cards hang under separate slots here, so they are returned one by one from MyItemList.
// Clearing the list makes a second call harmless.
void Roguelike_SettlementBattle::GiveBack() {
  for (const Ref<Node>& card : MyItemList) {
    if (!card) continue;
    card->SetParent(RogueMap().Buffer_Item.Get());
    card->SetActive(false);
  }
  MyItemList.clear();
}

void Roguelike_SettlementBattle::OpenView(Callback<> Before, const std::shared_ptr<RoguelikeBattleOver>& OverInfo,
                                          std::vector<int> JobList) {
  DeathSettlement = OverInfo->settlementList_death;
  // Has to come before the slots are cloned below: the first slot is the pattern, and a card still
  // in it would be copied along.
  GiveBack();
  GetJob = std::move(JobList);
  const bool drawn = RogueMap().SetItemList(Rewards(OverInfo->settlementList.get(), GetJob), ItemTmpList, 1);
  const int cards = ItemTmpList->ChildCount();
  // With 5 slots and 8 cards, three clones are added and the list is rebuilt from the parent's
  // children. This relies on that parent holding nothing but slots.
  if (cards > static_cast<int>(ItemRoot.size())) {
    Node* slots = ItemRoot.front()->Parent();
    while (slots->ChildCount() < cards) ItemRoot.front()->Clone(slots);
    ItemRoot.clear();
    for (int i = 0; i < slots->ChildCount(); ++i) ItemRoot.push_back(slots->Child(i));
  }
  for (const Ref<Node>& slot : ItemRoot) {
    if (ItemTmpList->ChildCount() == 0) {
      slot->SetActive(false);
      continue;
    }
    // The index stays 0 because SetParent takes the card out of ItemTmpList, moving the next one
    // to the front. With 3 cards and 5 slots, the last two slots find the list empty and are
    // hidden.
    Node* card = ItemTmpList->Child(0);
    card->SetParent(slot.Get());
    card->SetLocalPosition({0, 0, 0});
    card->SetLocalScale({0.8f, 0.8f, 1});
    MyItemList.push_back(card);
    slot->SetActive(true);
  }
  const auto& units = OverInfo->BattleDollInfo;
  // Units beyond the number of card slots are not shown.
  for (size_t i = 0; i < CardList.size(); ++i) CardList[i]->SetData(i < units.size() ? units[i].get() : nullptr);
  OpenFrom(std::move(Before));
  // UseSprite holds win and loss pictures in pairs, so a win uses slots 0, 2 and 4 and a loss 1, 3
  // and 5. The table needs six entries, as at() throws past its end.
  const int look = OverInfo->WinOfFail ? 0 : 1;
  BackGround_Image->SetSprite(UseSprite.at(look));
  Title_BG->SetSprite(UseSprite.at(2 + look));
  Title_Image->SetSprite(UseSprite.at(4 + look));
  CloseButton->SetInteractable(false);
  BackGround->SetAlpha(0);
  // Unlike the plain settlement, this screen opens even without rewards and shows NullItem in
  // their place.
  NullItem->SetActive(!drawn);
  Title_BG->GetNode()->SetAnchoredPosition({60, 214.41f});
  Title_Image->GetNode()->SetAnchoredPosition({-60, 215.8f});
  Title_BG->SetAlpha(0);
  Title_Image->SetAlpha(0);
  ItemCG->SetAlpha(0);
  Anim_Show.Kill();
  auto show = Tween::Sequence(this)
                  .Insert(0, Tween::Fade(BackGround, 1, 0.3f))
                  .Insert(0.2f, Tween::Fade(Title_BG, 1, 0.3f))
                  .Insert(0.2f, Tween::AnchorPosX(Title_BG->GetNode(), 0, 0.3f))
                  .Insert(0.2f, Tween::Fade(Title_Image, 1, 0.3f))
                  .Insert(0.2f, Tween::AnchorPosX(Title_Image->GetNode(), 3.7f, 0.3f))
                  .Insert(0.8f, Tween::Fade(ItemCG, 1, 0.5f));
  for (size_t i = 0; i < CardList.size(); ++i) CardList[i]->ShowCardAnim(0.5f + 0.1f * static_cast<float>(i));
  // BackGround is already opaque by now, so this fade changes nothing visible and only keeps the
  // sequence running until the cards finish. With 4 units the last card starts at 0.8 s and its
  // mark is gone at 2.3 s; the sequence ends at 2.4 s and enables the button.
  Anim_Show = show.Insert(1.8f + 0.1f * static_cast<float>(units.size()), Tween::Fade(BackGround, 1, 0.2f))
                  .OnComplete(this, [this] { CloseButton->SetInteractable(true); });
}

void Roguelike_SettlementBattle::SetCurPanel() {
  ShowOnTop(RogueLikeTopBar::EventOther, {this, &Roguelike_SettlementBattle::CloseView});
}

// When the map's round is over, the enemy's run follows, preceded by the enemy panel if there is a
// death settlement; the panel receives CheckEnemyRun as a callback. In any other state, or with no
// map selected, the run continues through CheckSelectNext with the jobs.
void Roguelike_SettlementBattle::CloseView() {
  CloseToBefore();
  const RoguelikeMap* map = RogueMap().SelectMap();
  if (map && map->MapState == RogueMapControl::Map_RoundOver) {
    if (DeathSettlement) {
      RogueUI().MyEnemyGet()->OpenView({&RogueUI(), &RoguelikeUIControl::SetMainScene},
                                       {&RogueMap(), &RogueMapControl::CheckEnemyRun}, DeathSettlement);
    } else {
      RogueMap().CheckEnemyRun();
    }
  } else {
    RogueMap().CheckSelectNext(GetJob);
  }
  GiveBack();
}

}  // namespace velkars
