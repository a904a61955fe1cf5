/*
 * Lays out the joystick panel's cards in the order of the controller's list and flashes the arrows
 * that move a unit. Call initialization first: it gives the cards their units and decides whether
 * the row scrolls. SelectPiece then walks the list from left to right with a running x, enlarges
 * the selected card and sizes the row to fit.
 */
#include "battle/hud/JoyUI_DollList.h"

#include <algorithm>

#include "app/Game.h"
#include "battle/field/Piece.h"
#include "battle/field/PlayerController.h"
#include "battle/hud/HudWidgets.h"
#include "battle/hud/PlayerList_All.h"
#include "battle/hud/UnitCard.h"
#include "engine/render/Window.h"

namespace velkars {
namespace {

constexpr float kSmallScale = 0.65f;
constexpr float kMargin = 10, kGap = 2, kHeaderStep = 18, kSelectedStep = 124, kCardStep = 82;

}  // namespace

REGISTER_COMPONENT(JoyUI_DollList);
REGISTER_COMPONENT(JoyUI_MoveController);

void JoyUI_DollList::Bind(Binder& bind) { BIND(bind, CardList, TouchMove, ListRect, Line, SelectEffect, OhterArrow); }

void JoyUI_DollList::initialization() {
  const bool isWide = Screen::Width() > 2 * Screen::Height();
  const std::vector<Piece*> dolls = hud::FieldedDolls();
  for (size_t slot = 0; slot < CardList.size(); ++slot) {
    // A narrow screen shows at least four cards, empty ones included; a wide one shows them all.
    CardList[slot]->SetVisible(isWide || slot < std::max<size_t>(dolls.size(), 4));
    CardList[slot]->CreateCard(slot < dolls.size() ? dolls[slot] : nullptr);
  }
  GetNode()->SetWidth(isWide ? 567 : 421.6f);
  scrolls_ = !isWide && dolls.size() > 4;
  TouchMove->SetEnabled(scrolls_);
  OhterArrow->SetActive(scrolls_);
}

// The animated branch adds to Anim_Change, so that sequence must have been renewed before.
void JoyUI_DollList::PlaceCard(JoyUI_DollCard& card, float x, float scale, bool isAnim) {
  if (isAnim) {
    Anim_Change.Insert(0, Tween::AnchorPosX(card, x, 0.5f)).Insert(0, Tween::Scale(card, scale, 0.5f));
  } else {
    hud::PlaceX(card, x);
    card.GetNode()->SetLocalScale(scale);
  }
}

void JoyUI_DollList::SelectPiece(const Piece* selected, bool isAnim, bool placeRow, Callback<> callback) {
  const auto& items = hud::Controller().MyAllList->SetList();
  // A copy from which each placed card is struck off; what remains is appended after the list.
  auto unplaced = CardList;
  Line->SetActive(false);
  SelectEffect->SetActive(true);
  hud::Renew(Anim_Change, this);
  float x = kMargin;
  size_t selectedPlace = 0;
  // The entry at index 0 is skipped. A later entry without a card is a divider and takes 18 units,
  // with the line drawn in it.
  for (size_t index = 1; index < items.size(); ++index) {
    if (!items[index].card) {
      Line->SetActive(true);
      hud::PlaceX(Line, x + kGap);
      x += kHeaderStep;
      continue;
    }
    Ref<Piece> piece = items[index].card->PieceData();
    const auto card = std::ranges::find_if(unplaced, [&](const auto& each) { return each->PieceData() == piece; });
    // The null check matters because a null unit would match an empty card.
    if (!piece || card == unplaced.end()) continue;
    x += kGap;
    PlaceCard(**card, x, piece == selected ? 1 : kSmallScale, isAnim);
    unplaced.erase(card);
    if (piece == selected) {
      selectedPlace = index;
      Anim_Change.Insert(0, Tween::AnchorPosX(SelectEffect, x + 55, isAnim ? 0.25f : 0.01f));
    }
    // From the margin of 10 the first card stands at 12. If it is selected, the next stands at 12
    // + 124 + 2 = 138, otherwise at 96.
    x += piece == selected ? kSelectedStep : kCardStep;
  }
  for (const auto& card : unplaced) {
    if (!card->IsVisible()) continue;
    PlaceCard(*card, x + kGap, kSmallScale, false);
    x += kCardStep;
  }
  ListRect->SetWidth(x + kMargin);
  if (placeRow) {
    const float spare = GetNode()->Width() - ListRect->Width();
    // A row that fits is centred. With five cards and no divider it is 482 wide, so in a view of
    // 421.6 `spare` is -60.4: selecting the fifth shifts the row left by that much, while an
    // earlier one leaves it at 0.
    hud::PlaceX(ListRect, !scrolls_ ? spare / 2 : selectedPlace < 5 ? 0 : spare);
  }
  if (isAnim) {
    Anim_Change.OnComplete(callback);
  } else {
    callback();
  }
}

void JoyUI_DollList::CloseList() {
  // Its callback would report a selection that has been cancelled.
  Anim_Change.Kill();
  SelectEffect->SetActive(false);
}

void JoyUI_DollList::UpdateListStatus() {
  for (const auto& card : CardList) card->UpdatePieceStatus();
}

void JoyUI_MoveController::Bind(Binder& bind) { BIND(bind, ArrowEffect, MoveLeft, MoveRight); }

void JoyUI_MoveController::Move(bool toRight) {
  hud::Controller().MoveCurPiece(toRight);
  // The bool picks the arrow, 0 for left and 1 for right. Each arrow has its own tween, so
  // flashing one does not cut off the other.
  const auto& flash = ArrowEffect.at(toRight);
  flash->SetAlpha(1);
  flash->GetNode()->SetLocalScale(1);
  hud::Renew(flashes_.at(toRight), this).Append(Tween::Fade(flash, 0, 0.5f)).Join(Tween::Scale(flash, 1.5f, 0.5f));
}

}  // namespace velkars
