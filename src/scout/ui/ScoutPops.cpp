/*
 * Runs the three pop-ups that resume, pause or abandon a run. Their buttons mostly send a request
 * or open the next pop-up and leave the outcome to whatever handles the reply. Both ways of giving
 * up send the same ScoutSubmit request and differ in the UseCommonSettle flag, which is set on the
 * scene root beforehand.
 */
#include "scout/ui/ScoutPops.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "model/scout/ScoutDataProxy.h"
#include "scout/ScoutSceneController.h"
#include "scout/map/ScoutCameraMove.h"
#include "scout/map/ScoutMapController.h"

namespace velkars {

namespace {

ScoutDataProxy& ScoutPopsScout() { return *Model().ScoutData(); }
// Can be null, so callers test the result before using it.
ScoutSceneController* ScoutRoot() { return GameMediator::Shown<ScoutSceneController>(); }

}  // namespace

REGISTER_COMPONENT(PopCheckHasScout);
REGISTER_COMPONENT(PopScoutOption);
REGISTER_COMPONENT(PopSecConfirm);

void PopCheckHasScout::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, BtnGiveup, BtnContinue, TxtInfo, OnBtnGiveupClick, OnBtnContinueClick);
}

void PopCheckHasScout::Init() { HideNow(); }

void PopCheckHasScout::OpenView() {
  TopBarManager::Instance().HideTopBar();
  // The configured text holds a backslash followed by the letter n; each such pair becomes a real
  // line break here.
  TxtInfo->SetText(Replace(CodeText("tarmeln_0124"), "\\n", "\n"));
  Present({this, &PopCheckHasScout::CloseView});
}

// The top bar stays hidden: the team panel under it shows none until another view asks.
void PopCheckHasScout::CloseView() { Dismiss(); }

void PopCheckHasScout::OnBtnGiveupClick() {
  // The flag is written before the request goes out, so it is in place when the reply arrives.
  // Giving up from the map sets it to false instead.
  if (auto* root = ScoutRoot()) root->UseCommonSettle = true;
  NotificationHandler::Send("ScoutSubmit", {"1"});
}

void PopCheckHasScout::OnBtnContinueClick() {
  const ScoutDataProxy& scout = ScoutPopsScout();
  // Without SpyBaseData the request still goes out, with an empty team.
  const std::string team = scout.SpyBaseData ? scout.SpyBaseData->TeamData : "";
  NotificationHandler::Send("ScoutInit", {scout.SpyId, team, std::to_string(scout.Extra)});
}

void PopScoutOption::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, BtnInterrupt, BtnGiveup, BtnBack, OnBtnInterruptClick, OnBtnGiveupClick, OnBtnBackClick);
}

void PopScoutOption::Init() { HideNow(); }

void PopScoutOption::OpenView() {
  TopBarManager::Instance().HideTopBar();
  Present({this, &PopScoutOption::CloseView});
}

void PopScoutOption::CloseView() { Dismiss(); }

// The run stays open on the server and is offered again at the next entry.
void PopScoutOption::OnBtnInterruptClick() {
  CloseView();
  SendNotification("BackToPrevScene");
}

// Leaves this pop-up open beneath the question and passes no callback, so backing out of the
// question simply returns here.
void PopScoutOption::OnBtnGiveupClick() {
  // Its own claim on the back key comes back when the question closes.
  if (auto* root = ScoutRoot()) root->ScpSecConfirm()->OpenView(nullptr);
}

void PopScoutOption::OnBtnBackClick() { CloseView(); }

void PopSecConfirm::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, BtnBack, BtnConfirm, TxtInfo, OnBtnBackClick, OnBtnConfirmClick);
}

void PopSecConfirm::Init() {
  // The option pop-up's blur is still on under it.
  UsesBlur = false;
  HideNow();
}

void PopSecConfirm::OpenView(std::function<void()> callback) {
  closeCB = std::move(callback);
  Present({this, &PopSecConfirm::CloseView});
  TxtInfo->SetText(CodeText("tarmeln_0137"));
}

void PopSecConfirm::CloseView() {
  // A second call while already closed ends here, so the callback can't be reached twice.
  if (!IsOpen()) return;
  HideNow();
  // closeCB is emptied before the callback runs. A callback that opens this pop-up again can thus
  // store a new one without it being wiped afterwards.
  if (const auto callback = std::exchange(closeCB, nullptr)) callback();
}

void PopSecConfirm::OnBtnBackClick() { CloseView(); }

void PopSecConfirm::OnBtnConfirmClick() {
  if (auto* root = ScoutRoot()) {
    root->UseCommonSettle = false;
    // The map may not have been made yet; in that case only the request is sent.
    if (auto map = root->MadeMap()) map->Operate3DCtr->CanOperate(false);
  }
  NotificationHandler::Send("ScoutSubmit", {"1"});
}

}  // namespace velkars
