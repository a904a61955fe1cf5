/*
 * Offers to switch class suits before an agent battle or to start with the current ones. The cost
 * and shortages are worked out anew on opening and on tapping the change button, so the answer
 * follows the current stock.
 */
#include "team/sortie/SetTeamSuitTipPop.h"

#include "app/Game.h"
#include "ui/team/ActiveStage.h"
#include "ui/team/SortieCheck.h"

namespace velkars {

REGISTER_COMPONENT(SetTeamSuitTipPop);

void SetTeamSuitTipPop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, TextValue, BtnChange, ClosePop, OnBtnGoClick, OnBtnChangeClick);
}

void SetTeamSuitTipPop::OpenPop() {
  const SuitSwitch change;
  TextValue->SetText(CodeText("SetTeamSuitTip", AmountText(change.oil)));
  // Dimmed but still tappable, so that a tap can tell which shortage blocks the switch.
  BtnChange->SetAlpha(change.itemNotFull || change.resNotFull ? 0.4f : 1);
  Present({this, &SetTeamSuitTipPop::ClosePop});
}

void SetTeamSuitTipPop::OnBtnGoClick() {
  // The battle depends on Dismiss succeeding, so a tap it refuses starts nothing.
  if (Dismiss()) StartBattle(kAgentTeam);
}

void SetTeamSuitTipPop::OnBtnChangeClick() {
  const SuitSwitch change;
  if (change.itemNotFull) return Toast(CodeText("SetTeamSuitTip1"));
  if (change.resNotFull) return Toast(CodeText("SetTeamSuitTip2"));
  if (Dismiss()) NotificationHandler::Send("QuickSwitchTeam", {ActiveEventId()});
}

}  // namespace velkars
