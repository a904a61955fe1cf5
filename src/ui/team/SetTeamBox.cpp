/*
 * Shows a slot through a single state, from which ChangeState derives the visibility of its parts.
 * SetUI fills the box with a doll, and CheckState then replaces that state by one for supply mode.
 */
#include "ui/team/SetTeamBox.h"

#include "app/Game.h"
#include "engine/scene/Theme.h"
#include "model/doll/Arms.h"
#include "model/doll/DollReadiness.h"
#include "ui/dolls/DollHold.h"
#include "ui/locks/UnlockEvent.h"
#include "ui/team/MemberFace.h"

namespace velkars {

REGISTER_COMPONENT(SetTeamBox);

void SetTeamBox::Bind(Binder& bind) {
  BIND(bind, Face, BtnDele, BtnClick, OpenLook, WaitingLook, ClosedLook, TrfCheckState, TrfCheck, TrfToOrderScene,
       ImageSelected, TextCount, OnBtnClick, OnBtnDeleClick);
}

void SetTeamBox::SetUI(const std::string& charId) {
  const Doll& doll = OwnedDoll(charId);
  const int stock = WornArms(doll).StockCount;
  CharId = charId;
  Face->Show(doll);
  TextCount->SetText(fmt::format("{} {}", CodeText("247"), AmountText(stock)));
  TextCount->SetColor(Theme::GetColor(stock == 0 ? "bad" : "text"));
  // Comes after CharId is set, because ChangeState hands the id to the button and shows the face
  // by it.
  ChangeState(State::Member);
}

void SetTeamBox::ChangeState(State state) {
  CurrState = state;
  const bool isInSupply = state == State::CanSupply || state == State::NoStock || state == State::Supplied;
  // Only a member or a supply state keeps the doll; the others clear the id, which also hides the
  // face.
  if (state != State::Member && !isInSupply) CharId.clear();
  BtnClick->CharId = CharId;
  Face->SetVisible(!CharId.empty());
  BtnDele->SetActive(state == State::Member);
  OpenLook->SetActive(state == State::Open);
  WaitingLook->SetActive(state == State::Waiting);
  ClosedLook->SetActive(state == State::Closed);
  TrfCheckState->SetActive(isInSupply);
  TrfCheck->SetActive(state == State::CanSupply);
  TrfToOrderScene->SetActive(state == State::NoStock && UnlockEvent::IsCleared(UnlockEvent::UnlockFactory));
}

void SetTeamBox::CheckState() {
  // Relies on the id left by SetUI or ChangeState, so it has to run after them.
  if (CharId.empty()) return ChangeState(State::Blank);
  const Doll& doll = OwnedDoll(CharId);
  // Tested before the stock, so a doll at full strength counts as supplied even with nothing in
  // stock.
  if (UnitShare(doll) == 1) return ChangeState(State::Supplied);
  ChangeState(WornArms(doll).StockCount == 0 ? State::NoStock : State::CanSupply);
}

}  // namespace velkars
