/*
 * Lays out the row of unit cards and field titles and moves it in and out. initialization gives
 * the cards their units, and CheckList sorts them into MySetList with a title before the first
 * card of each field; the other methods animate, enable or search that list. Two tweens split the
 * work: AnimSequence_Show for the panel and its brackets, AnimSequence_Change for the switch to
 * giving orders.
 */
#include "battle/hud/PlayerList_All.h"

#include <algorithm>

#include "app/Game.h"
#include "battle/field/Piece.h"
#include "battle/field/PlayerController.h"
#include "battle/hud/HudWidgets.h"
#include "battle/hud/UnitCard.h"

namespace velkars {
namespace {

constexpr float kSeconds = PlayerController::AnimSpeed;
constexpr float kBracketOut = 40;
constexpr float kSlideIn = 50;

bool ActsBefore(const Ref<PlayerList_Card_A>& first, const Ref<PlayerList_Card_A>& second) {
  // Cards without a unit go last, and two of them count as equal, which the sort needs.
  Ref<Piece> one = first->PieceData();
  Ref<Piece> other = second->PieceData();
  return one && (!other || hud::ActsBefore(*one, *other));
}

}  // namespace

REGISTER_COMPONENT(PlayerList_All);

void PlayerList_All::Bind(Binder& bind) {
  BIND(bind, CardListRoot, StartRoot, SceneEffect, CharCard, TitleImage, StartButton, MyCanvas, Spacing, InputX,
       OnStartButton);
}

bool PlayerList_All::interactable() const { return MyCanvas->interactable; }

void PlayerList_All::initialization() {
  SetVisible(true);
  MyCanvas->SetAlpha(0);
  const std::vector<Piece*> dolls = hud::FieldedDolls();
  for (size_t slot = 0; slot < CharCard.size(); ++slot) {
    CharCard[slot]->CreateCard(slot < dolls.size() ? dolls[slot] : nullptr);
  }
  // The button's home is noted before any slide moves it, and the list is built before
  // SetInteractable, which reads it and the titles.
  StartPost_StartButton = StartRoot->AnchoredPosition();
  CheckList();
  SetInteractable(false, false);
}

void PlayerList_All::CheckList() {
  MySetList.clear();
  for (const auto& title : TitleImage) title->SetActive(false);
  float x = 0;
  const auto append = [&](RowItem item) {
    // x stays with the item so that ShowList can bring it back there; widths of 100 with a Spacing
    // of 7 give 0, 107 and 214.
    item.x = x;
    hud::PlaceX(item.node, x);
    x += item.node->Width() + Spacing;
    MySetList.push_back(item);
  };
  auto cards = CharCard;
  std::ranges::stable_sort(cards, ActsBefore);
  for (const auto& card : cards) {
    if (Ref<Piece> piece = card->PieceData()) {
      const Ref<Node>& title = TitleImage.at(piece->IsSky() ? 0 : 1);
      // An active title doubles as the mark that it is already in the row, which is why CheckList
      // first switches them off.
      if (!title->IsActive()) append({title, nullptr, piece->IsSky()});
      title->SetActive(true);
    }
    append({card->GetNode(), card});
  }
}

Tween PlayerList_All::Reveal(bool shown, float bracketsAt) {
  const float out = shown ? 0 : kBracketOut;
  SceneEffect.at(2)->SetActive(shown);
  return hud::Renew(AnimSequence_Show, this)
      .Insert(0, Tween::Fade(MyCanvas, shown ? 1 : 0, kSeconds))
      .Insert(bracketsAt, Tween::AnchorPosX(SceneEffect.at(0), -out, kSeconds))
      .Insert(bracketsAt, Tween::AnchorPosX(SceneEffect.at(1), out, kSeconds));
}

void PlayerList_All::ShowList() {
  SetVisible(true);
  MyCanvas->SetAlpha(0);
  hud::PlaceX(SceneEffect.at(0), -kBracketOut);
  hud::PlaceX(SceneEffect.at(1), kBracketOut);
  // The brackets open after the last card has started: six items start from 0 to 1.0 seconds, the
  // brackets at 1.2.
  Reveal(true, 0.2f * MySetList.size());
  // Not part of the panel's own tween, which may be cut short: the cards must still arrive.
  float at = 0;
  for (const RowItem& item : MySetList) {
    auto* group = item.node->GetOrAdd<CanvasGroup>();
    group->SetAlpha(0);
    hud::PlaceX(item.node, item.x + kSlideIn);
    Tween::AnchorPosX(item.node, item.x, kSeconds).Delay(at);
    Tween::Fade(group, 1, kSeconds).Delay(at);
    at += 0.2f;
  }
}

void PlayerList_All::OpenList() {
  SetVisible(true);
  Reveal(true).OnComplete(this, [this] { MyCanvas->interactable = true; });
}

void PlayerList_All::CloseList() {
  MyCanvas->interactable = false;
  Reveal(false).OnComplete(this, [this] { SetVisible(false); });
}

void PlayerList_All::SetInteractable(bool setValue, bool isAnim) {
  hud::Renew(AnimSequence_Change, this);
  float restingX = 0;
  for (const auto& title : TitleImage) {
    // A row lacking a title is shorter, so it moves by half of the difference: a title 93 wide
    // with a Spacing of 7 gives 50.
    if (!title->IsActive()) restingX = (title->Width() + Spacing) / 2;
  }
  for (size_t index = 0; index < MySetList.size(); ++index) {
    if (const auto& card = MySetList[index].card) card->ChangeSelectSkill(setValue, 0.1f * index);
  }
  StartButton->SetText(CodeText("hud.giveOrders"));
  const float x = setValue ? InputX : restingX;
  if (isAnim) {
    AnimSequence_Change.Insert(0, Tween::AnchorPosX(CardListRoot, x, kSeconds));
  } else {
    hud::PlaceX(CardListRoot, x);
  }
  StartRoot->SetActive(setValue);
  // This adds to AnimSequence_Change, so that has to be renewed first; five cards give a delay of
  // 0.6 seconds.
  if (setValue) ShowStartButton(isAnim, 0.1f * (CharCard.size() + 1));
  MyCanvas->interactable = setValue;
}

void PlayerList_All::ShowStartButton(bool isAnim, float delay) {
  auto* group = StartRoot->Require<CanvasGroup>();
  group->SetAlpha(isAnim ? 0 : 1);
  hud::PlaceX(StartRoot, StartPost_StartButton.x + (isAnim ? kSlideIn : 0));
  AnimSequence_Change.Insert(delay, Tween::AnchorPosX(StartRoot, StartPost_StartButton.x, kSeconds))
      .Insert(delay, Tween::Fade(group, 1, kSeconds));
}

// SetInteractable writes the other label, so this has to be called after it.
void PlayerList_All::ChangeStartButtonImage() { StartButton->SetText(CodeText("hud.startRound")); }

void PlayerList_All::OnStartButton() { hud::Controller().OverStart(false); }

void PlayerList_All::UpdateListStatus() {
  for (const auto& card : CharCard) card->UpdatePieceStatus();
}

Ref<Piece> PlayerList_All::GetNextPiece(const Piece* curPiece) const {
  const auto current = std::ranges::find_if(
      MySetList, [&](const RowItem& item) { return curPiece && item.card && item.card->PieceData() == curPiece; });
  // The search starts behind curPiece and wraps: at index 3 of 5 it tries 4, 0, 1, 2, 3. A null or
  // unlisted piece starts it at 0, and an empty list yields null.
  const size_t first = current == MySetList.end() ? 0 : current - MySetList.begin() + 1;
  for (size_t step = 0; step < MySetList.size(); ++step) {
    const auto& card = MySetList[(first + step) % MySetList.size()].card;
    if (card && card->PieceData() && card->PieceData() != curPiece && !card->SelectOver()) return card->PieceData();
  }
  return nullptr;
}

bool PlayerList_All::CheckPieceUseSkill() const {
  return std::ranges::all_of(CharCard, [](const auto& card) { return card->UseOver(); });
}

}  // namespace velkars
