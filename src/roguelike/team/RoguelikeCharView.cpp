/*
 * Shows the run's dolls as rows of cards, either to browse them or, with the team strip below, to
 * edit a team. UpdateShowCard takes the dolls from the map's table, filters and sorts them into
 * RogueUseDoll and fills the list from it. In team mode a tapped card goes to the strip's
 * AddInTeam, which changes the selected box and sends the team through Save; TeamSaved then
 * rebuilds the strip and the cards' masks. Cards and boxes share the panel's CurrType and the
 * strip's CharList. A long press on either opens the doll's detail.
 */
#include "roguelike/team/RoguelikeCharView.h"

#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollInfo.h"
#include "model/roguelike/RoguelikeDollRecords.h"
#include "roguelike/RoguelikeSceneController.h"
#include "roguelike/doll/RoguelikeCharacterInfo.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/team/RoguelikeCard.h"
#include "roguelike/team/RoguelikeCharViewSortPop.h"
#include "roguelike/team/RoguelikeTeamRules.h"
#include "ui/team/TeamRows.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_CharView_SetBox);
REGISTER_COMPONENT(Roguelike_CharView_DownCtrl);
REGISTER_COMPONENT(Roguelike_CharView_Card);
REGISTER_COMPONENT(Roguelike_CharView_CardGroup);
REGISTER_COMPONENT(Roguelike_CharView);

namespace {

// Cards and boxes keep no link to the panel; they look it up here each time they need it.
Roguelike_CharView& View() { return *RogueUI().MyCharView(); }

// Must match the number of cards in a row's mItemList, since row n starts at doll n * 8. Fewer
// cards would skip dolls and more would repeat them.
constexpr int kCardsInRow = 8;
// In seconds. RoguelikeHold::Step uses the seconds directly as the ring's fill, so the ring is
// full just when the hold fires; another value here needs a division there.
constexpr float kHoldFires = 1;
constexpr float kHoldMoves = 10;
constexpr float kEntrySeconds = 0.5f;
constexpr float kEntryGap = 0.02f;
constexpr float kBoxScale = 0.2f;
constexpr float kFigureMove = 0.3f;
// One id for the entry tweens of all cards, so UpdateShowCard can end them together.
constexpr char kCardTween[] = "Roguelike_CharView_Card";

bool Holds(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

// Creates the card on first use and stores it through the reference, so later calls return the
// same one. As first sibling it lies behind whatever else the holder has.
Ref<Roguelike_Card> MakeCard(Ref<Roguelike_Card>& card, Node* under) {
  if (!card) {
    Node* made = Instantiate("Prefabs/RoguelikeScene/Roguelike_Card", under);
    made->SetAsFirstSibling();
    card = made->Require<Roguelike_Card>();
  }
  return card;
}

}  // namespace

// isClick starts true and turns false only when the hold fires, which is how the click handlers
// tell a tap from a hold.
void RoguelikeHold::Begin(Image& ring) {
  ring.SetFillAmount(0);
  ring.GetNode()->SetActive(true);
  lastIsDownTime = 0;
  isDown = true;
  isClick = true;
}

// Returns true in one frame per press at most: firing clears isDown, so the next frames leave at
// the first line.
bool RoguelikeHold::Step(Image& ring) {
  if (!isDown) return false;
  lastIsDownTime += Time::Delta();
  ring.SetFillAmount(lastIsDownTime);
  if (lastIsDownTime <= kHoldFires) return false;
  ring.GetNode()->SetActive(false);
  isDown = false;
  isClick = false;
  return true;
}

// A press that has fired as a hold also loses its click, so letting go doesn't select or add the
// doll as well.
void RoguelikeHold::End(Image& ring, PointerEvent& event) {
  if (!isClick) event.eligibleForClick = false;
  isDown = false;
  ring.GetNode()->SetActive(false);
}

// --- A box of the team strip ---

void Roguelike_CharView_SetBox::Bind(Binder& bind) {
  BIND(bind, BoxType, CardRoot, Info, Figure, StackText, HpBar, StateBackGround, SelectFrame, HoldRing, DeleteButton,
       StateSprites, OnBtnClick, OnBtnDeleClick);
}

void Roguelike_CharView_SetBox::Init() {
  CurrState = kNext;
  CharId.clear();
}

Ref<Roguelike_Card> Roguelike_CharView_SetBox::Card() { return MakeCard(card_, CardRoot.Get()); }

// CharId is written before the lookup, so if the doll isn't found the box has the new id but keeps
// its earlier pictures. The box's state is not touched here; ChangeState sets it.
void Roguelike_CharView_SetBox::SetUI(const std::string& charId) {
  CharId = charId;
  const auto doll = RogueMap().FindDoll(charId);
  if (!doll) return Log::Error("未取到CharId:{}", charId);
  MyDoll = doll;
  Roguelike_Card& card = *Card();
  card.CreateCard(doll, 0, RogueCardMode::Normal);
  // The strip's own count and bar copy what the card has just worked out, so this has to follow
  // CreateCard.
  StackText->SetText(card.CurStack->GetText());
  HpBar->SetFillAmount(card.Bar_HP->FillAmount());
  HpBar->SetColor(card.Bar_HP->GetColor());
  Figure->Show(doll->SkinID);
  HoldRing->GetNode()->SetActive(false);
}

void Roguelike_CharView_SetBox::UpdateCardStatus() {
  if (!card_ || CharId.empty()) return;
  card_->UpdateDoll(false, false);
}

// A box in any state but kFilled has no CharId. The counts, the search for an empty box and Save
// all read CharId to tell whether a box is taken, so a caller that still needs the id must read it
// before the change.
void Roguelike_CharView_SetBox::ChangeState(int state, bool canDelete) {
  CurrState = state;
  const bool filled = state == kFilled;
  if (!filled) CharId.clear();
  CardRoot->SetActive(filled);
  Info->SetActive(filled);
  Figure->GetNode()->SetActive(filled);
  // Only kNext and kFull have a background, pictures 0 and 1; a kClosed box shows nothing.
  StateBackGround->GetNode()->SetActive(state == kNext || state == kFull);
  if (state == kNext || state == kFull) StateBackGround->SetSprite(StateSprites.at(state == kNext ? 0 : 1));
  DeleteButton->GetNode()->SetActive(filled && canDelete);
}

void Roguelike_CharView_SetBox::SetSelected(bool selected) {
  Selected = selected;
  StateBackGround->GetNode()->SetActive(CurrState == kNext || CurrState == kFull);
  SelectFrame->GetNode()->SetActive(selected);
}

// Index counts from 1 and must be set before this call. The running move is killed first, or two
// tweens would write the same position.
void Roguelike_CharView_SetBox::PlaceFigure(int dollsInRow) {
  const rogue_team::FigurePlace place = rogue_team::Figure(dollsInRow, Index);
  place_.Kill();
  place_ = Tween::LocalMove(Figure->GetNode(), Vec3(place.Position, 0), kFigureMove);
  // Figures further down the row stand in front.
  Figure->GetNode()->SetSiblingIndex(Figure->GetNode()->Parent()->ChildCount() - 1);
}

// Ignores the click after a hold. A filled box can't be selected while a removal runs, but the
// next free box can.
void Roguelike_CharView_SetBox::OnBtnClick() {
  if (!hold_.isClick) return;
  Roguelike_CharView_DownCtrl& strip = *View().SetTeamSelectDownCtrl;
  if (CurrState == kNext || (CurrState == kFilled && !strip.IsDele)) strip.ChangeSelecteBox(this);
}

void Roguelike_CharView_SetBox::OnBtnDeleClick() { View().SetTeamSelectDownCtrl->DeleChar(this); }

void Roguelike_CharView_SetBox::OnPointerDown(PointerEvent&) { hold_.Begin(*HoldRing); }

void Roguelike_CharView_SetBox::OnPointerUp(PointerEvent& event) { hold_.End(*HoldRing, event); }

void Roguelike_CharView_SetBox::OnFrame() {
  // Step comes first in the condition so that the ring also runs and ends on a box without a doll.
  if (hold_.Step(*HoldRing) && !CharId.empty()) View().OpenCharInfo(CharId, false);
}

// --- The team strip ---

void Roguelike_CharView_DownCtrl::Bind(Binder& bind) { BIND(bind, GroundRow, SkyRow, CountText, OnBtnToNextClick); }

void Roguelike_CharView_DownCtrl::Init() {
  CollectBoxes();
  for (auto* row : {&GroundTeamList, &SkyTeamList}) {
    for (const auto& box : *row) box->Init();
  }
}

// The boxes in their order on screen, which a removal changes.
void Roguelike_CharView_DownCtrl::CollectBoxes() {
  const auto collect = [](Node& row) {
    std::vector<Ref<Roguelike_CharView_SetBox>> boxes;
    for (int i = 0; i < row.ChildCount(); ++i) {
      // Children without the box component are passed over, so a position in the list can differ
      // from the sibling index.
      if (auto* box = row.Child(i)->Get<Roguelike_CharView_SetBox>()) boxes.emplace_back(box);
    }
    return boxes;
  };
  GroundTeamList = collect(*GroundRow);
  SkyTeamList = collect(*SkyRow);
}

std::vector<Ref<Roguelike_CharView_SetBox>>& Roguelike_CharView_DownCtrl::Row(int unitKind) {
  return unitKind == rogue_team::kGround ? GroundTeamList : SkyTeamList;
}

// Without arguments the strip is only hidden, as the hangar needs it.
void Roguelike_CharView_DownCtrl::OpenView() { GetNode()->SetActive(false); }

// Rebuilds the strip from the team's record: empty the boxes, place the dolls, give each box its
// state, then select one. boxNumber counts from 1; a value outside the row, such as -1, leaves the
// choice to the code below.
void Roguelike_CharView_DownCtrl::OpenView(int unitKind, int teamId, int boxNumber) {
  if (unitKind != 1 && unitKind != 2) return Log::Debug("打开编队错误，需要正确的角色类型！");
  GetNode()->SetActive(true);
  // Remove sets IsDele and doesn't clear it, so this rebuild is what allows the next removal.
  IsDele = false;
  CurrTeamBox = nullptr;
  ChangeType(unitKind);
  CharList.clear();
  // A removal reorders the boxes on screen, so the lists are read again before the boxes get their
  // numbers.
  CollectBoxes();
  for (auto* row : {&GroundTeamList, &SkyTeamList}) {
    for (size_t i = 0; i < row->size(); ++i) {
      Roguelike_CharView_SetBox& box = *(*row)[i];
      // Old ids must go before the dolls are placed, as placing looks for the first box with an
      // empty CharId.
      box.CharId.clear();
      box.Index = static_cast<int>(i) + 1;
      box.SetSelected(false);
    }
  }
  // A team without a record starts as an empty one with this id, so Save has something to write
  // to.
  CurTeam = RogueData().UserRoguelikeSingleTeamDic.ValueOr(teamId);
  if (!CurTeam) {
    CurTeam = std::make_shared<UserRoguelikeSingleTeam>();
    CurTeam->Teamid = teamId;
  }
  // Team 1 has to keep a doll, so with fewer than two its boxes get no delete button. Other teams
  // may be emptied.
  const bool canDelete = !(teamId == 1 && CurTeam->DollPointDic.size() < 2);
  for (const auto& [charId, point] : CurTeam->DollPointDic) {
    auto& row = Row(RogueMap().DollKind(charId).value_or(0) == rogue_team::kGround ? 1 : 2);
    // Dolls take the first empty box of their row, so each row fills from the front without gaps;
    // the stored point isn't read. A doll that finds no box still enters CharList below.
    const auto empty = std::ranges::find_if(row, [](const auto& box) { return box->CharId.empty(); });
    if (empty != row.end()) {
      (*empty)->SetUI(charId);
      (*empty)->ChangeState(Roguelike_CharView_SetBox::kFilled, canDelete);
    }
    CharList.push_back(charId);
  }
  // The limit covers both rows together: a team can be full while the shown row still has empty
  // boxes.
  const int ground = GetCurrGoundCount(), sky = GetCurrSkyCount();
  const bool full = ground + sky >= rogue_team::kMostDolls;
  for (auto* row : {&GroundTeamList, &SkyTeamList}) {
    const int inRow = row == &GroundTeamList ? ground : sky;
    for (size_t i = 0; i < row->size(); ++i) {
      Roguelike_CharView_SetBox& box = *(*row)[i];
      if (!box.CharId.empty()) {
        box.PlaceFigure(inRow);
      } else if (full) {
        box.ChangeState(Roguelike_CharView_SetBox::kFull, false);
      } else {
        // With no gaps, the box at index inRow is the first empty one. With two dolls in the row,
        // index 2 becomes kNext and those after it kClosed.
        box.ChangeState(
            static_cast<int>(i) == inRow ? Roguelike_CharView_SetBox::kNext : Roguelike_CharView_SetBox::kClosed,
            false);
      }
    }
  }
  auto& shown = Row(unitKind);
  const int inShown = unitKind == rogue_team::kGround ? ground : sky;
  Roguelike_CharView_SetBox* selected = nullptr;
  // A valid number wins. Otherwise a full team selects the last filled box of the shown row, or
  // none if that row is empty, and a team with room selects the next free box, held to the row's
  // last one.
  if (boxNumber >= 1 && boxNumber <= static_cast<int>(shown.size())) {
    selected = shown[boxNumber - 1].Get();
  } else if (full) {
    for (const auto& box : shown) {
      if (!box->CharId.empty()) selected = box.Get();
    }
  } else if (!shown.empty()) {
    selected = shown[std::min<int>(inShown, static_cast<int>(shown.size()) - 1)].Get();
  }
  if (teamId == 1 && CharList.size() == 1) {
    auto& held = Row(RogueMap().DollKind(CharList.front()).value_or(0) == rogue_team::kGround ? 1 : 2);
    if (!held.empty()) held.front()->DeleteButton->GetNode()->SetActive(false);
  }
  // May be null, in which case AddInTeam does nothing until a box is selected.
  CurrTeamBox = selected;
  if (selected) selected->SetSelected(true);
  CountText->SetText(fmt::format("{}/{}", ground + sky, rogue_team::kMostDolls));
}

// Switches visibility only. The hidden row keeps its dolls, which still count towards the limit
// and are still saved.
void Roguelike_CharView_DownCtrl::ChangeType(int unitKind) {
  GroundRow->SetActive(unitKind == rogue_team::kGround);
  SkyRow->SetActive(unitKind != rogue_team::kGround);
}

// Goes through the panel, which switches the card list and this strip together.
void Roguelike_CharView_DownCtrl::OnBtnToNextClick() { View().ChangeType(); }

int Roguelike_CharView_DownCtrl::GetCurrGoundCount() const {
  return static_cast<int>(std::ranges::count_if(GroundTeamList, [](const auto& box) { return !box->CharId.empty(); }));
}

int Roguelike_CharView_DownCtrl::GetCurrSkyCount() const {
  return static_cast<int>(std::ranges::count_if(SkyTeamList, [](const auto& box) { return !box->CharId.empty(); }));
}

int Roguelike_CharView_DownCtrl::GetCurrCount() const { return GetCurrGoundCount() + GetCurrSkyCount(); }

// Selects the first free box of the row if the team has room, else the row's first box. With one
// doll in the sky row and room left, that is index 1.
void Roguelike_CharView_DownCtrl::GetDefaultBox(int unitKind) {
  auto& shown = Row(unitKind);
  if (shown.empty()) return;
  for (auto* row : {&GroundTeamList, &SkyTeamList}) {
    for (const auto& box : *row) box->SetSelected(false);
  }
  Roguelike_CharView_SetBox* selected = shown.front().Get();
  const int inRow = unitKind == rogue_team::kGround ? GetCurrGoundCount() : GetCurrSkyCount();
  if (GetCurrCount() < rogue_team::kMostDolls && inRow < static_cast<int>(shown.size())) {
    selected = shown[inRow].Get();
  }
  CurrTeamBox = selected;
  selected->SetSelected(true);
}

void Roguelike_CharView_DownCtrl::ChangeSelecteBox(Roguelike_CharView_SetBox* box) {
  if (box == CurrTeamBox) return;
  if (CurrTeamBox) CurrTeamBox->SetSelected(false);
  CurrTeamBox = box;
  box->SetSelected(true);
}

// The selected box decides what a tapped doll does. If it holds that doll, or is empty while the
// doll is already in the team, nothing happens. If it holds another doll, a team member swaps
// places with it and a newcomer replaces it. An empty box takes a newcomer.
void Roguelike_CharView_DownCtrl::AddInTeam(const std::string& charId) {
  if (!CurrTeamBox || CurrTeamBox->CharId == charId) return;
  const bool inTeam = std::ranges::find(CharList, charId) != CharList.end();
  if (CurrTeamBox->CharId.empty() && inTeam) return;
  if (inTeam) {
    // Looks only in the row of the current type; a doll that isn't found there leaves the team as
    // it was.
    auto& row = Row(View().CurrType == rogue_team::kGround ? 1 : 2);
    const auto found = std::ranges::find_if(row, [&charId](const auto& box) { return box->CharId == charId; });
    if (found == row.end()) return;
    // In a swap both dolls stay in the team, so CharList needs no change.
    const std::string other = CurrTeamBox->CharId;
    (*found)->SetUI(other);
    CurrTeamBox->SetUI(charId);
  } else {
    // The replaced doll has to leave CharList before SetUI overwrites the box's id.
    if (!CurrTeamBox->CharId.empty()) std::erase(CharList, CurrTeamBox->CharId);
    CurrTeamBox->SetUI(charId);
    CharList.push_back(charId);
  }
  Save();
}

// Takes the positions from the boxes of both rows, not from CharList, so each box's Index must be
// right by now. Empty boxes are handed over too, with an empty id.
void Roguelike_CharView_DownCtrl::Save() {
  const auto boxes = [](const std::vector<Ref<Roguelike_CharView_SetBox>>& row) {
    std::vector<rogue_team::Box> out;
    for (const auto& box : row) out.push_back({box->CharId, box->Index});
    return out;
  };
  CurTeam->DollPointDic = rogue_team::FromBoxes(boxes(GroundTeamList), boxes(SkyTeamList));
  RogueUI().TeamChangeMode = 0;
  NotificationHandler::Send("SaveRTeam", {CurTeam});
}

void Roguelike_CharView_DownCtrl::DeleChar(Roguelike_CharView_SetBox* box) {
  // One removal at a time: taps on other delete buttons are ignored until the strip is opened
  // again.
  if (IsDele) return;
  removal_.Stop();
  removal_ = StartRoutine(Remove(box));
}

// Shrinks the box, moves it to the end of its row as a closed one, grows it back and then saves.
// The waits match the two scale tweens, so saving starts about 0.4 seconds after the tap.
Routine Roguelike_CharView_DownCtrl::Remove(Ref<Roguelike_CharView_SetBox> box) {
  IsDele = true;
  box->SelectFrame->GetNode()->SetActive(false);
  Tween::Scale(box->GetNode(), 0, kBoxScale);
  co_await Seconds(kBoxScale);
  // Must come before ChangeState, which clears the id that is looked up here.
  std::erase(CharList, box->CharId);
  // As last sibling the emptied box leaves no gap between the filled ones.
  box->GetNode()->SetSiblingIndex(box->GetNode()->Parent()->ChildCount() - 1);
  box->ChangeState(Roguelike_CharView_SetBox::kClosed, false);
  Tween::Scale(box->GetNode(), 1, kBoxScale);
  co_await Seconds(kBoxScale);
  // The lists still have the old order, and Save reads Index. After box 2 of 4 is removed, boxes 3
  // and 4 become 2 and 3, and the emptied one becomes 4.
  CollectBoxes();
  for (auto* row : {&GroundTeamList, &SkyTeamList}) {
    for (size_t i = 0; i < row->size(); ++i) (*row)[i]->Index = static_cast<int>(i) + 1;
  }
  Save();
}

// --- A card of the list ---

void Roguelike_CharView_Card::Bind(Binder& bind) { BIND(bind, CardHolder, NameText, InTeamMask, HoldRing, OnBtnCard); }

Ref<Roguelike_Card> Roguelike_CharView_Card::Card() { return MakeCard(card_, CardHolder.Get()); }

// Called for each cell of a row as the list fills it, so it must reset all that the cell showed
// before. A null doll hides the cell, as in the unused places of the last row.
void Roguelike_CharView_Card::SetItemData(std::shared_ptr<RoguelikeDollInfo> doll, int position, int panelMode) {
  index = position;
  DollInfo = std::move(doll);
  GetNode()->SetActive(DollInfo != nullptr);
  if (!DollInfo) return;
  const Roguelike_CharView& view = View();
  // The sort number doubles as the card's mode: sort 5, by DollCount, equals kFactoryMode and
  // switches the cards to Mode_B.
  Card()->CreateCard(DollInfo, view.SortType, view.ShowUnitTypeAndJob == 1 ? RogueCardMode::Job : RogueCardMode::Type);
  NameText->SetText(DollInfo->CharName);
  entry_.Kill();
  // Sets the start of the entry: invisible, shifted and enlarged. While IsFirstOpen holds, the
  // card waits like this for Reveal; later fills start Show right away.
  CardHolder->Get<CanvasGroup>()->SetAlpha(0);
  CardHolder->SetAnchoredPosition({-20, 20});
  CardHolder->SetLocalScale(1.2f);
  if (!view.IsFirstOpen) Show();
  const bool inTeam = panelMode == Roguelike_CharView::kTeam &&
                      std::ranges::find(view.SetTeamSelectDownCtrl->CharList, DollInfo->charid) !=
                          view.SetTeamSelectDownCtrl->CharList.end();
  SetInTeamMask(inTeam);
  HoldRing->GetNode()->SetActive(false);
}

// Starts from wherever the card stands, so calling it again during an entry carries on smoothly.
void Roguelike_CharView_Card::Show() {
  entry_.Kill();
  entry_ = Tween::Sequence(this)
               .Insert(0, Tween::Fade(CardHolder->Get<CanvasGroup>(), 1, kEntrySeconds))
               .Insert(0, Tween::AnchorPos(CardHolder.Get(), {0, 0}, kEntrySeconds))
               .Insert(0, Tween::Scale(CardHolder.Get(), 1, kEntrySeconds))
               .Id(kCardTween);
}

void Roguelike_CharView_Card::SetInTeamMask(bool inTeam) {
  InTeamMask->SetActive(inTeam);
  // The mask has to be the last child to cover the card.
  if (inTeam) InTeamMask->SetSiblingIndex(GetNode()->ChildCount() - 1);
}

// Keeps the old record if the map no longer has the doll. Unlike a box's refresh, this one also
// redraws the pictures and icons.
void Roguelike_CharView_Card::UpdateCardStatus() {
  if (!DollInfo || !card_) return;
  if (auto fresh = RogueMap().FindDoll(DollInfo->charid)) DollInfo = fresh;
  card_->UpdateDoll(false, true);
  NameText->SetText(DollInfo->CharName);
}

// In team mode a tap puts the doll into the selected box; otherwise it opens the detail with
// paging. After a hold it does neither.
void Roguelike_CharView_Card::OnBtnCard() {
  hold_.isDown = false;
  HoldRing->GetNode()->SetActive(false);
  if (!hold_.isClick || !DollInfo) return;
  Roguelike_CharView& view = View();
  if (view.PanelMode() == Roguelike_CharView::kTeam) return view.SetTeamSelectDownCtrl->AddInTeam(DollInfo->charid);
  view.OpenCharInfo(DollInfo->charid, true);
}

void Roguelike_CharView_Card::OnPointerDown(PointerEvent&) {
  // Set before the mode check because the hangar has no hold and returns early, yet OnBtnCard
  // still needs the flag.
  hold_.isClick = true;
  if (View().PanelMode() != Roguelike_CharView::kTeam) return;
  hold_.Begin(*HoldRing);
  HoldRing->GetNode()->SetSiblingIndex(GetNode()->ChildCount() - 1);
  // The list's position at the press, which OnFrame compares with to tell a hold from a scroll.
  lastAnPosY = View().List->content->AnchoredPosition().y;
}

void Roguelike_CharView_Card::OnPointerUp(PointerEvent& event) { hold_.End(*HoldRing, event); }

void Roguelike_CharView_Card::OnFrame() {
  if (!hold_.Step(*HoldRing)) return;
  // A press that scrolled the list is no hold.
  const float moved = std::abs(View().List->content->AnchoredPosition().y - lastAnPosY);
  // Step has already used up the click by now, so a long press that scrolled more than 10 units
  // opens nothing and adds nothing.
  if (Input::PointerHeld() && moved <= kHoldMoves && DollInfo) View().OpenCharInfo(DollInfo->charid, false);
}

void Roguelike_CharView_CardGroup::Bind(Binder& bind) { BIND(bind, mItemList); }

// --- The panel ---

void Roguelike_CharView::Bind(Binder& bind) {
  BIND(bind, SetTeamSelectDownCtrl, List, ListMask, OrderIcon, ShowTypeIcon, ShowTypeText, SpriteArray, OnBtnShowType,
       OnBtnUpAndDown, OnBtnChangeType, OnBtnSort, CloseView);
}

void Roguelike_CharView::Init() {
  GetNode()->SetActive(false);
  SetTeamSelectDownCtrl->Init();
  List->SetCount(0);
  InitSort();
}

// A 0 in a filter list means that the filter is off, so these lists let every doll through.
void Roguelike_CharView::InitSort() {
  ShowUnitTypeAndJob = 1;
  SortType = 1;
  SortTypeList = SortWeightList = SortJobList = SortSchoolList = {0};
}

// Both popup buttons open the same popup on different pages, and do nothing if the scene
// controller isn't shown.
void Roguelike_CharView::OnBtnChangeType() {
  if (auto* root = GameMediator::Shown<RoguelikeSceneController>()) {
    root->CharViewSortPop()->OpenView(Roguelike_CharView_SortPop::kFilterPage, CurrType,
                                      {this, &Roguelike_CharView::SetCurPanel});
  }
}

void Roguelike_CharView::OnBtnSort() {
  if (auto* root = GameMediator::Shown<RoguelikeSceneController>()) {
    root->CharViewSortPop()->OpenView(Roguelike_CharView_SortPop::kSortPage, CurrType,
                                      {this, &Roguelike_CharView::SetCurPanel});
  }
}

// Fills the whole list again, since a card picks its type or job icon only in SetItemData.
void Roguelike_CharView::OnBtnShowType() {
  ShowUnitTypeAndJob = ShowUnitTypeAndJob == 1 ? 0 : 1;
  UpdateShowCard();
}

void Roguelike_CharView::OnBtnUpAndDown() {
  OrderType = OrderType == 1 ? 0 : 1;
  UpdateShowCard();
}

void Roguelike_CharView::Open(Callback<> onClose, int mode) {
  m_PanelMode = mode;
  OpenFrom(std::move(onClose));
  isOpen = true;
  Node& area = *List->GetNode();
  // Team mode uses 221.8 where the hangar uses 26.8, a difference of 195 units in the mode that
  // shows the strip.
  area.SetOffsets({-608.9f, mode == kTeam ? 221.8f : 26.8f}, {564.5f, -88.8f});
  ListMask->SetActive(mode == kHangar);
}

void Roguelike_CharView::OpenGeNaKu(Callback<> onClose) {
  Open(std::move(onClose), kHangar);
  // Type 0 matches neither class check in GetDollListBySort, so the hangar lists ground and sky
  // dolls together.
  CurrType = 0;
  SetTeamSelectDownCtrl->OpenView();
  IsFirstOpen = true;
  GetNode()->SetActive(true);
  UpdateShowCard();
}

void Roguelike_CharView::OpenBianDui(Callback<> onClose, int unitKind, int teamId, int boxNumber) {
  Open(std::move(onClose), kTeam);
  CurrType = unitKind;
  CurTeamID = teamId;
  // The strip opens before the list is filled, because the cards read its CharList for their
  // masks. CurrType, CurTeamID and IsFirstOpen are read during the fill as well and must be set by
  // then.
  SetTeamSelectDownCtrl->OpenView(unitKind, teamId, boxNumber);
  IsFirstOpen = true;
  GetNode()->SetActive(true);
  UpdateShowCard();
}

void Roguelike_CharView::SetCurPanel() {
  ShowOnTop(m_PanelMode == kHangar ? RogueLikeTopBar::Hangar : RogueLikeTopBar::CharView,
            {this, &Roguelike_CharView::CloseView});
}

void Roguelike_CharView::CloseView() {
  CloseToBefore();
  // From here on UpdateCardStatus and TeamSaved return at once.
  isOpen = false;
  List->SetCount(0);
  List->ScrollToStart();
}

// The list hides behind the doll's detail, which pages through the listed dolls after a tap but not after a hold.
void Roguelike_CharView::OpenCharInfo(const std::string& charId, bool paging) {
  GetNode()->SetActive(false);
  // Stays without a value after a hold, which differs from an empty list.
  std::optional<std::vector<std::string>> listed;
  if (paging) listed = ShowDollList();
  RogueUI().MyCharacterInfo()->OpenView({this, &Roguelike_CharView::SetCurPanel}, charId, std::move(listed));
}

// A doll must pass every filter, and within one filter any of the chosen values is enough. The
// input order is kept.
std::vector<std::shared_ptr<RoguelikeDollInfo>> Roguelike_CharView::GetDollListBySort(
    const std::vector<std::shared_ptr<RoguelikeDollInfo>>& dolls) const {
  std::vector<std::shared_ptr<RoguelikeDollInfo>> kept;
  for (const auto& doll : dolls) {
    // Classes 4 and up belong to type 1, classes up to 3 to type 2.
    if (CurrType == 1 && doll->ArmsClass < 4) continue;
    if (CurrType == 2 && doll->ArmsClass > 3) continue;
    if (!Holds(SortTypeList, 0) && !Holds(SortTypeList, doll->ArmsClass)) continue;
    // Variant 3 is weight 1, 2 weight 2 and 1 weight 3.
    if (!Holds(SortWeightList, 0) && doll->ClassVariant >= 1 && doll->ClassVariant <= 3 &&
        !Holds(SortWeightList, 4 - doll->ClassVariant)) {
      // Variants outside 1 to 3 have no weight to compare and are not dropped by this filter.
      continue;
    }
    if (!Holds(SortJobList, 0)) {
      // One unlocked job among the chosen ones is enough. Only its last two digits count: 1203 is
      // compared as 3.
      const std::vector<int> jobs = doll->GetUnLockJob();
      if (std::ranges::none_of(jobs, [this](int job) { return Holds(SortJobList, job % 100); })) continue;
    }
    // With this filter on, a doll without ArmsBaseData is dropped, as it has no Nationality to
    // compare.
    if (!Holds(SortSchoolList, 0) && !(doll->ArmsBaseData && Holds(SortSchoolList, doll->ArmsBaseData->Nationality))) {
      continue;
    }
    kept.push_back(doll);
  }
  return kept;
}

// Sorts downwards by a pair: the chosen value first, then the level, or Rare when the level itself
// is chosen. Equal pairs go by charid, also downwards and compared as text, so the order doesn't
// depend on the table's.
void Roguelike_CharView::SortCard(std::vector<std::shared_ptr<RoguelikeDollInfo>>& dolls) const {
  const auto keys = [this](const RoguelikeDollInfo& doll) -> std::pair<int64_t, int64_t> {
    const int64_t level = doll.Level;
    switch (SortType) {
      case 1:
        return {level, doll.Rare};
      case 2:
      case 3:
      case 4:
        return {doll.Rare, level};
      case 5:
        return {doll.DollCount, level};
      case 6:
        return {doll.PowerAG, level};
      case 7:
        return {doll.PowerAA, level};
      case 8:
        return {doll.Armor, level};
      case 9:
        return {doll.Hp, level};
      case 10:
        return {doll.CmdValue, level};
      case 11:
        return {doll.AP, level};
      case 12:
        return {doll.Hit, level};
      case 13:
        return {doll.Dodge, level};
      case 14:
        return {doll.Critical, level};
      case 15:
        return {doll.Luck, level};
      case 16:
        // Comparing whole numbers keeps two decimals: 1.25 becomes 125, and values that differ
        // only beyond that count as equal.
        return {static_cast<int64_t>(doll.PowerAT[0] * 100), level};
      case 17:
        return {static_cast<int64_t>(doll.PowerAT[1] * 100), level};
      // Every number without a case of its own sorts by PowerAT[2].
      default:
        return {static_cast<int64_t>(doll.PowerAT[2] * 100), level};
    }
  };
  std::ranges::stable_sort(dolls, [&keys](const auto& a, const auto& b) {
    const auto ka = keys(*a), kb = keys(*b);
    if (ka != kb) return ka > kb;
    return a->charid > b->charid;
  });
}

// Rebuilds the list from scratch after a change of sort order, icon or type, and returns it to the
// top.
void Roguelike_CharView::UpdateShowCard() {
  RogueUseDoll.clear();
  List->ScrollToStart();
  List->SetCount(0);
  // Pictures 0 and 1 are for the two orders, 2 and 3 for the two icon choices.
  OrderIcon->SetSprite(SpriteArray.at(OrderType));
  ShowTypeIcon->SetSprite(SpriteArray.at(ShowUnitTypeAndJob + 2));
  ShowTypeText->SetText(ResMgr::GetCodeTxt(ShowUnitTypeAndJob == 1 ? "381" : "380", ""));
  std::vector<std::shared_ptr<RoguelikeDollInfo>> candidates;
  std::vector<std::string> elsewhere;
  // Dolls of other teams are left out. Those of the edited team stay in the list, where the mask
  // marks them and a tap can swap them.
  if (m_PanelMode == kTeam) {
    for (const auto& [id, team] : RogueData().UserRoguelikeSingleTeamDic) {
      if (id == CurTeamID) continue;
      for (const auto& [charId, point] : team->DollPointDic) elsewhere.push_back(charId);
    }
  }
  for (const auto& [charId, doll] : RogueMap().RogueDollDic) {
    if (std::ranges::find(elsewhere, charId) == elsewhere.end()) candidates.push_back(doll);
  }
  // The old Reveal must stop before the cards get new dolls. Completing the tweens first leaves no
  // card half faded.
  entry_.Stop();
  Tween::CompleteId(kCardTween);
  Tween::KillId(kCardTween);
  RogueUseDoll = GetDollListBySort(candidates);
  SortCard(RogueUseDoll);
  // SortCard puts the highest first, so order 1 shows the lowest first.
  if (OrderType == 1) std::ranges::reverse(RogueUseDoll);
  // Rounds up: 17 dolls need (17 + 7) / 8 = 3 rows.
  const int rows = (static_cast<int>(RogueUseDoll.size()) + kCardsInRow - 1) / kCardsInRow;
  // The callback reads RogueUseDoll whenever a row is filled, so that list must stay in step with
  // the row count. With 17 dolls, row 2 shows doll 16 and hides its other seven cells.
  List->Show<Roguelike_CharView_CardGroup>(rows, [this](Roguelike_CharView_CardGroup& row, int n) {
    for (int i = 0; i < static_cast<int>(row.mItemList.size()); ++i) {
      const int at = n * kCardsInRow + i;
      row.mItemList[i]->SetItemData(at < static_cast<int>(RogueUseDoll.size()) ? RogueUseDoll[at] : nullptr, at,
                                    m_PanelMode);
    }
  });
  entry_ = StartRoutine(Reveal());
}

// Covers only the rows on screen and skips hidden cells. Sorting by index puts the cards in list
// order, which Reveal needs for its sequence.
std::vector<Roguelike_CharView_Card*> Roguelike_CharView::ShownCards() const {
  std::vector<Roguelike_CharView_Card*> cards;
  for (const auto& [row, node] : List->ShownItems()) {
    if (!node) continue;
    for (const auto& card : node->Require<Roguelike_CharView_CardGroup>()->mItemList) {
      if (card->GetNode()->IsActive() && card->DollInfo) cards.push_back(card.Get());
    }
  }
  std::ranges::sort(cards, {}, &Roguelike_CharView_Card::index);
  return cards;
}

// The cards come in one after another, then later fills show at once.
Routine Roguelike_CharView::Reveal() {
  co_await NextFrame();
  for (Roguelike_CharView_Card* card : ShownCards()) {
    card->Show();
    // The gap is far shorter than the half second of an entry, so entries overlap: the tenth card
    // starts about 0.18 seconds after the first.
    co_await Seconds(kEntryGap);
  }
  IsFirstOpen = false;
}

// Refreshes the dolls' values in place, without sorting again or moving the list.
void Roguelike_CharView::UpdateCardStatus() {
  if (!isOpen) return;
  for (Roguelike_CharView_Card* card : ShownCards()) card->UpdateCardStatus();
  if (m_PanelMode != kTeam) return;
  for (auto* row : {&SetTeamSelectDownCtrl->GroundTeamList, &SetTeamSelectDownCtrl->SkyTeamList}) {
    for (const auto& box : *row) box->UpdateCardStatus();
  }
}

// Changes only the masks, so the list keeps its position after a team edit.
void Roguelike_CharView::UpateStaticShowCard() {
  for (Roguelike_CharView_Card* card : ShownCards()) {
    card->SetInTeamMask(std::ranges::find(SetTeamSelectDownCtrl->CharList, card->DollInfo->charid) !=
                        SetTeamSelectDownCtrl->CharList.end());
  }
}

void Roguelike_CharView::TeamSaved() {
  if (!isOpen || m_PanelMode != kTeam) return;
  // The strip comes first, as it rebuilds the CharList that the masks are read from. -1 selects
  // the default box.
  SetTeamSelectDownCtrl->OpenView(CurrType, CurTeamID, -1);
  UpateStaticShowCard();
}

void Roguelike_CharView::ChangeType() {
  // Chosen classes of one type would leave nothing of the other: class 5 fails the check for type
  // 2. The job filter is reset too, while weight and school stay.
  SortTypeList = {0};
  SortJobList = {0};
  CurrType = CurrType == 1 ? 2 : 1;
  UpdateShowCard();
  SetTeamSelectDownCtrl->ChangeType(CurrType);
  // Runs after the switch, so the selected box lies in the row now shown and the next tapped doll
  // goes there.
  SetTeamSelectDownCtrl->GetDefaultBox(CurrType);
}

// Gives the ids in the order shown, filters included, so the detail pages through the same dolls
// as the list.
std::vector<std::string> Roguelike_CharView::ShowDollList() const {
  std::vector<std::string> ids;
  for (const auto& doll : RogueUseDoll) ids.push_back(doll->charid);
  return ids;
}

}  // namespace velkars
