/*
 * Fills the stage panel for the event named in ActiveStage() and turns its buttons into
 * notifications and windows. LoadPanel resolves that id into EventData, which the handlers rely
 * on, then branches into a combat stage or a resource spot. ShowStage may go on to ShowMopup,
 * which picks the button group and sets mopRefusal_. UpdateHardRemain has to come after them,
 * because it reads both HxhRoot's active state and mopRefusal_. Closing clears the active id, and
 * the handlers that check it then do nothing.
 */
#include "campaign/stage/EventInfoPanel.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "app/StoryHooks.h"
#include "battle/result/SettlementRoot.h"
#include "campaign/CampaignLookup.h"
#include "campaign/map/CampaignLoader.h"
#include "campaign/map/CampaignViewController.h"
#include "campaign/map/MapSceneController.h"
#include "campaign/mopup/MopupViews.h"
#include "campaign/stage/EventDropLoader.h"
#include "campaign/stage/ResetEventWin.h"
#include "ui/locks/UnlockEvent.h"

namespace velkars {

namespace {

constexpr float kOutside = 500;
constexpr int kStoryInPlaceOfBattle = 10;

MapSceneController* EventInfoMap() { return GameMediator::Shown<MapSceneController>(); }
bool HasActiveEvent() { return !ActiveStage().ActiveEventID.empty(); }

// The choice's numeric value is the index of the node to show, so each bound list must follow the
// order of its enum. Badge::ResourceSpot is 2 and shows the third node of ImgType; a value past
// the end would hide them all.
template <class Choice>
void ShowOnly(const std::vector<Ref<Node>>& nodes, Choice choice) {
  for (size_t index = 0; index < nodes.size(); ++index) nodes[index]->SetActive(index == static_cast<size_t>(choice));
}

}  // namespace

REGISTER_COMPONENT(EventInfoPanel);

void EventInfoPanel::Bind(Binder& bind) {
  MapPanel::Bind(bind);
  BIND(bind, MoveRoot, HardRoot, HxhRoot, HxhPanelRoot, BtnReset, Loader, EventName, TxtDesc, TxtRemain, TxtCount);
  BIND(bind, TxtHXH, TxtMop, TxtMopRemain, EventBG, ImgResType, BtnGo, BtnGo2, BtnMop, BtnBack, Srect, ImgType,
       BtnStateRoot);
  BIND(bind, OnBtnGo, OnBtnGoMop, OnBtnWipeCancel, OnBtnWipeGet, OnBtnReset, OnBtnBack, OnBtnHXH, OnBtnHXHBack);
}

void EventInfoPanel::LoadPanel() {
  MapSceneController* map = EventInfoMap();
  if (!map) return;
  // Read and cleared in one step, so the flag that OnBtnGoMop set closes the panel for one return
  // only, and the next opening is a normal one.
  const bool isBackFromMopup = std::exchange(MapSceneController::InMopup, false);
  if (isBackFromMopup || !map->CampLoader->IsLoaded() || !HasActiveEvent()) {
    HidePanel();
    // Loading is reported here as well, since this path never reaches the fade-in that reports it
    // otherwise.
    ReportLoaded();
    return PanelManager::Instance().PanelBack();
  }
  EventData = &RequireEvent(ActiveStage().ActiveEventID);
  // The defaults from here to the Go buttons are set first because ShowStage and ShowMopup can
  // return early. Without them, a stage that offers no mop-up would keep the refusal, the HXH
  // nodes or the button group of the stage shown before it.
  mopRefusal_.clear();
  EventName->SetText(EventData->EventName);
  TxtDesc->SetText(KeltoHelper::ReplaceSlash(EventData->Describe));
  BtnBack->SetInteractable(true);
  HxhPanelRoot->SetActive(false);
  HxhRoot->SetActive(false);
  SetButtonState(ButtonState::Go);
  IsCombat(*EventData) ? ShowStage(RequireStage(EventData->EventID)) : ShowResourceSpot();
  UpdateHardRemain();

  GetNode()->SetAsLastSibling();
  FadeIn(this, {this, [this] { ReportLoaded(); }});
  backKey_.Take({this, &EventInfoPanel::OnBtnBack});
  Srect->ScrollToStart();
  map->_CampaignPanel->HideButtons();
  // Placed 500 to the side so that the tween has a way to slide back to 0; the height is kept.
  MoveRoot->SetAnchoredPosition({kOutside, MoveRoot->AnchoredPosition().y});
  Tween::AnchorPosX(MoveRoot, 0, kMapFadeSeconds);
}

void EventInfoPanel::ShowStage(const CampaignCombatEvent& stage) {
  const bool isMain = stage.EventCategory == CampaignEvent::kMainLine;
  Loader->SetClearReward(stage.EventID);
  ShowBadge(isMain ? Badge::MainStage : Badge::OtherStage);
  const std::string plotKey = isMain ? Story().GetPlotKey(stage.EventID, kStoryInPlaceOfBattle) : "";
  // A main stage with a plot key ends here with the story's cover. HxhRoot stays inactive, so the
  // stage gets no mop-up and UpdateHardRemain treats it as unlimited.
  if (!plotKey.empty()) return EventBG->SetSprite(ResMgr::GetRes_AVG(Story().GetCover(plotKey) + "_Max"));
  EventBG->SetSprite(ResMgr::GetIcon("Camp_Preview_" + stage.LandEsid));
  if (!isMain) return;
  HxhRoot->SetActive(true);
  TxtHXH->SetText(CodeText(stage.GradeId == 1 ? "n_hxh1" : "n_hxh2"));
  if (stage.GradeId == 1) ShowMopup(stage);
}

void EventInfoPanel::ShowResourceSpot() {
  const int type = RequireResourceSpot(EventData->EventID).ResourceType;
  EventBG->SetSprite(ResMgr::GetIcon("Camp_Preview_SE001"));
  ImgResType->SetSprite(ResMgr::GetIcon(fmt::format("Icon_ResEvent_{}", type)));
  ShowBadge(Badge::ResourceSpot);
  Loader->SetResDrop(EventData->EventID);
}

// A running mop-up comes first and decides the buttons by its time left. Otherwise the stage must
// qualify for one, and an early return leaves the Go buttons that LoadPanel set.
void EventInfoPanel::ShowMopup(const CampaignCombatEvent& stage) {
  if (const CampaignMopup* mopup = FindRunningMopup(stage.EventID)) {
    // Kept in the member because OnBtnWipeCancel puts it into its question. After 3 of 10 runs the
    // text reads "3/10".
    count = RunsDone(*mopup);
    TxtCount->SetText(fmt::format("{}/{}", count, mopup->Count));
    return SetButtonState(mopup->GetSecondLeft() > 0 ? ButtonState::Mopping : ButtonState::MopOver);
  }
  const bool hasRecord = Campaigns().CampaignMopupDic.contains(stage.EventID);
  // Besides the unlock, the stage needs either a mop-up record or a CountLimit of at least 1.
  if (!UnlockEvent::IsCleared(UnlockEvent::UnlockMop) || (!hasRecord && stage.CountLimit < 1)) return;
  const auto [freeTeams, allTeams, runsLeft, runsAllowed] = Campaigns().GetCampaignMopupNum();
  // Teams are checked before runs, so with neither left the refusal is about teams. A stage
  // without a record is not held to runsLeft. The text below counts busy teams: 1 free of 4 reads
  // "3/4".
  mopRefusal_ = freeTeams < 1 ? "k_MOP_00" : hasRecord && runsLeft < 1 ? "k_MOP_01" : "";
  TxtMopRemain->SetText(fmt::format("{}/{}", allTeams - freeTeams, allTeams));
  SetButtonState(ButtonState::CanMop);
}

void EventInfoPanel::UpdateHardRemain() {
  if (!HasActiveEvent()) return;
  // A total of 0 means no limit, which holds whenever HxhRoot is inactive. With a limit of 3 and 3
  // battles counted, left is 0: the number turns red, BtnReset appears, and the go and mop-up
  // buttons are disabled.
  const int total = HxhRoot->IsActive() ? RequireStage(EventData->EventID).SettlecountLimit : 0;
  const int left = total - Campaigns().GetMaineventCount(*EventData);
  const bool isLimited = total > 0, isUsedUp = isLimited && left < 1;
  HardRoot->SetActive(isLimited);
  BtnReset->SetActive(isUsedUp);
  TxtRemain->SetText(isUsedUp ? fmt::format("<color=#FF0000>{}</color>/{}", left, total)
                              : fmt::format("{}/{}", left, total));
  // A limited stage goes by its battle count alone; the locked state matters only for an unlimited
  // one.
  const bool canGo = isLimited ? !isUsedUp : EventData->State != CampaignEvent::kLocked;
  BtnGo->SetInteractable(canGo);
  BtnGo2->SetInteractable(canGo);
  // Its caption and count are its own children; they grey with its face, which a refusal greys too while the button
  // still takes the tap that explains it.
  BtnMop->GreyWithLook(*TxtMop);
  BtnMop->GreyWithLook(*TxtMopRemain);
  BtnMop->SetInteractable(!isUsedUp);
  BtnMop->SetLooksUnavailable(!mopRefusal_.empty());
}

void EventInfoPanel::ShowBadge(Badge badge) {
  ShowOnly(ImgType, badge);
  ImgResType->SetVisible(badge == Badge::ResourceSpot);
}

void EventInfoPanel::SetButtonState(ButtonState state) { ShowOnly(BtnStateRoot, state); }

void EventInfoPanel::OnPanelClose() {
  // Cleared before the fade, so a tap on the fading panel finds no active event in the handlers
  // that check for one.
  ActiveStage().ActiveEventID.clear();
  backKey_.GiveBack();
  FadeOut(this);
}

void EventInfoPanel::OnBtnGo() {
  if (!HasActiveEvent()) return;
  if (!IsCombat(*EventData)) return NotificationHandler::Send("OpenMapPanels", {"ToExpeditionPanel"});
  NotificationHandler::Send("ChangeSetBattleScene", {"1"});
}

void EventInfoPanel::OnBtnGoMop() {
  if (!HasActiveEvent()) return;
  if (!mopRefusal_.empty()) return Toast(CodeText(mopRefusal_));
  if (EventData->EventType > 3) return;
  // Set before leaving the map, so that the next LoadPanel goes straight back instead of showing
  // the stage again.
  MapSceneController::InMopup = true;
  NotificationHandler::Send("ChangeSetBattleScene", {"2"});
}

void EventInfoPanel::SubmitMopup() {
  MapSceneController* map = EventInfoMap();
  if (!map) return;
  // The window is given its stage before the request leaves, so the id is in place whenever the
  // reply comes.
  map->MopResultWin->ResultEventID = EventData->EventID;
  NotificationHandler::Send("SubmitCampaignMopup", {EventData->EventID});
}

// Cancelling asks first, quoting the runs done when the panel was last filled, and submits only
// through the callback. OnBtnWipeGet submits the same request at once.
void EventInfoPanel::OnBtnWipeCancel() {
  MapSceneController* map = EventInfoMap();
  if (map && HasActiveEvent()) map->MopInfoWin->OpenView(CodeText("MOP03", count), Owned([this] { SubmitMopup(); }));
}

void EventInfoPanel::OnBtnWipeGet() {
  if (HasActiveEvent()) SubmitMopup();
}

void EventInfoPanel::OnBtnReset() {
  MapSceneController* map = EventInfoMap();
  if (!map || !HasActiveEvent()) return;
  // BookCost makes the same test, so the window offered and the currency booked agree as long as
  // the holdings do not change between them.
  if (ResetEventWin::CanPayWithItem()) return map->ResetEventItem->OpenView(EventData->EventID);
  map->ResetEventToken->OpenView(EventData->EventID);
}

void EventInfoPanel::OnBtnBack() {
  // A mop-up's result lies over this panel, and goes back by itself.
  MapSceneController* map = EventInfoMap();
  if (!map || map->MopResultWin->IsVisible()) return;
  // Keeps a second tap on the button from going back twice; LoadPanel enables it again.
  BtnBack->SetInteractable(false);
  PanelManager::Instance().PanelBack();
}

void EventInfoPanel::OnBtnHXH() { FadeIn(HxhPanelRoot); }
void EventInfoPanel::OnBtnHXHBack() { FadeOut(HxhPanelRoot); }

}  // namespace velkars
