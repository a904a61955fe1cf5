/*
 * Turns server replies and scene notifications into changes of the player's model and of the map
 * scene's panels. The constructor ties each name to its handler. Handlers that take a
 * MapSceneController work on that map; the others look up the shown map themselves and do their
 * model work even without one. Results pass to the panels through the controller's fields, which
 * are filled before the panel that needs them is opened.
 */
#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/GameMediator.h"
#include "battle/result/SettlementRoot.h"
#include "campaign/CampaignLookup.h"
#include "campaign/challenge/ChallengePanel.h"
#include "campaign/map/CampaignLoader.h"
#include "campaign/map/CampaignViewController.h"
#include "campaign/map/MapSceneController.h"
#include "campaign/map/MapViewController.h"
#include "campaign/mopup/MopupViews.h"
#include "campaign/stage/EventInfoPanel.h"
#include "campaign/stage/ResetEventWin.h"
#include "model/GameDataCache.h"
#include "model/campaign/ExpeditionDataProxy.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/Settlement.h"
#include "ui/items/PopGetItemController.h"
#include "ui/items/RewardWin.h"

namespace velkars {
namespace {

constexpr int kExpeditionSource = 7, kMopupSource = 11;
constexpr int kExperienceSpot = 3;

void Back() { PanelManager::Instance().PanelBack(); }
void GoBack(const Notification&) { Back(); }
void ReloadSearchMap(MapSceneController& map) {
  map.CampLoader->LoadCampMap(ActiveStage().ActiveCampaignID, MapMode::Random);
}

void OnSearchStarted(MapSceneController& map, const Notification&) {
  // Set before going back, so that whatever the way back shows already finds the flag.
  map.NeedStartSearch = true;
  Back();
}

void ShowSearchRefused(const Notification&) { ShowMessage(CodeText("K007"), CodeText("K016")); }

void OnSearchOver(MapSceneController& map, const Notification& note) {
  // The panel is opened by name alone, so the results must already be on the controller.
  map.SearchResultList = note.Get<std::vector<CampaignEvent*>>(2);
  map.LoadPanel("SearchResultPanel");
}

void OnExpeditionStarted(MapSceneController& map, const Notification&) {
  map.ExpeditionStarted.Emit();
  ReloadSearchMap(map);
}

// The tutorial and the daily stages answer this reply themselves.
bool AnswersEventInfo() {
  return Prefs::GetInt("isInTutorial", 0) != 1 && !Contains(ActiveStage().ActiveEventID, "DVE");
}

void OnEventInfo(const Notification& note) { NotificationHandler::Send("SelectEvent", {note.Text(1)}); }

void OnLevelSaved(MapSceneController& map, const Notification&) {
  // The challenge campaign has its own panel, which must redraw in place of the campaign panel.
  if (ActiveStage().ActiveCampaignID == ChallengePanel::kCampaign) return map._ChallengePanel->OnLevelChange();
  map._CampaignPanel->UpdateCampPanel();
}

// The count is the player's whatever is shown; only the map shows it.
void OnCountReset(const Notification&) {
  ResetEventWin::BookCost();
  // The reply is not asked which stage it concerns: ActiveEventID must still name the stage that
  // was reset when the reply arrives.
  Campaigns().ResetMaineventCount(RequireEvent(ActiveStage().ActiveEventID));
  auto* map = GameMediator::Shown<MapSceneController>();
  if (!map) return;
  map->ResetEventItem->CloseView();
  map->ResetEventToken->CloseView();
  map->_EventInfoPanel->UpdateHardRemain();
}

// Answers the requests made in the map scene, and the scene's own queued notifications.
class MapViewMed : public GameMediator {
 public:
  MapViewMed() : GameMediator("MapViewMed") {
    OnReply("InMapViewScene", [](const Notification& note) { RootOf<MapSceneController>(note)->OnEnterScene(); });
    OnReply<MapSceneController>("OpenMapPanels",
                                [](MapSceneController& map, const Notification& note) { map.LoadPanel(note.Text()); });
    OnReply<MapSceneController>("SaveCampaignlevelBack", OnLevelSaved);
    OnSuccess("BattleResetCallBack", OnCountReset);
    OnSuccessWhile("EventInfoCallBack", AnswersEventInfo, OnEventInfo);
    On("MapJuZhong", [](const Notification&) {
      if (auto* map = Shown<MapSceneController>()) map->CampLoader->CenterOnEventBySiteID("1");
    });

    OnReply("SubmitCampaignMopupBack", &MapViewMed::OnMopupSubmitted);
    OnReplyIn<MapSceneController>("StartCampaignMopupBack", [this](MapSceneController& map, const Notification& note) {
      OnMopupRepeated(map, note);
    });

    OnSuccess<MapSceneController>("StartSearchCallBack", OnSearchStarted, {{"105", ShowSearchRefused}});
    OnSuccess<MapSceneController>("SearchOverCallBack", OnSearchOver, {{"101", nullptr}});
    OnSuccess("SearchCancelCallBack", GoBack);
    OnSuccess("ClearSearchCallBack", GoBack);
    OnSuccess("SearchFastCallBack", nullptr);
    OnSuccess("ExpeditionFastCallBack", nullptr);
    OnReply<MapSceneController>("OpenSearchInfo",
                                [](MapSceneController& map, const Notification&) { map.SearchInfoRequested.Emit(); });
    OnSuccess<MapSceneController>("ExpeditionCallBack", OnExpeditionStarted);
    OnReply("ExpeditionOverCallBack", &MapViewMed::OnExpeditionOver);
    OnReply("ExpeditionOverCancelCallBack", &MapViewMed::OnExpeditionOver);

    // These names are registered without a handler, so they set off nothing in this class.
    // SelectEvent is among them, though OnEventInfo sends it.
    for (const char* name : {"RefreshCampaign", "SelectEvent", "ExitEvent", "NavToCamp", "MapSelectLevel",
                             "MapChangeLevel", "OpenToExpeditonView", "RetreatExpedition", "GetItemReward"}) {
      OnReply(name);
    }
  }

 private:
  void OnExpeditionOver(const Notification& note) {
    // The ID is taken and cleared even if the reply is a refusal. The local copy is still needed
    // below, to look up the expedition and its spot.
    const std::string eventId = std::exchange(ActiveStage().ActiveEventID, {});
    if (!note.Succeeded()) return ShowRefusal(note.Code());
    const auto settlement = note.Get<std::shared_ptr<Settlement>>(1);
    // The reward is the player's whatever is shown; only the map shows it.
    auto* map = Shown<MapSceneController>();
    if (map && !settlement->UserDolls.empty()) {
      // Must come before UpdateUserSettlement, which applies the gain. If a reward lifts a doll
      // from 41 to 42, LevelBefore is 41. A doll the model does not know falls back to the level
      // in the settlement's row, so no rise is shown for it.
      const Doll* doll = Model().DollData()->GetDollData(settlement->UserDolls.front().CharID);
      map->LevelBefore = doll ? doll->Lv : settlement->UserDolls.front().Lv;
    }
    Model().UpdateUserSettlement(*settlement, kExpeditionSource);
    if (!map) return;
    // The spots are reloaded only once the model holds no expedition for this stage; one that is
    // still recorded leaves the map as it stands.
    if (!Model().ExpeditionData()->GetExpeditionByEventID(eventId)) ReloadSearchMap(*map);
    const CampaignResEvent* spot = Campaigns().GetResEvent(eventId);
    // The reward is already applied by now, so this only decides whether a window opens. Types 1
    // and 2 go to the reward window and 3 to the experience panel, while 0 or 4 show nothing.
    if (note.Bool(2) || !spot || spot->ResourceType < 1 || spot->ResourceType > kExperienceSpot) return;
    map->s = settlement;
    if (spot->ResourceType == kExperienceSpot) return map->LoadPanel("ExpRewardPanel");
    RewardWin::Shared()->OpenView(settlement);
  }

  // The result screen pays a mop-up as it ends; one that lands away from the map is paid at once, and shown in the
  // common popup.
  void OnMopupSubmitted(const Notification& note) {
    auto* map = Shown<MapSceneController>();
    if (map) map->MopInfoWin->CloseVeiw();
    if (!note.Succeeded()) return ShowRefusal(note.Code());
    const auto settlement = note.Get<std::shared_ptr<Settlement>>(2);
    // The count in the reply and the shown map decide who pays. A count of 0 is applied here, and
    // a shown map then goes back. A count of 2 without a map is applied here and shown in the
    // popup. A count of 2 with a map skips this block and leaves the payment to the result screen.
    if (note.Int(1) < 1 || !map) {
      // It may pay nothing, but it is what brings the dolls home.
      Model().UpdateUserSettlement(*settlement, kMopupSource);
      if (map) return Back();
      if (note.Int(1) >= 1) PopGetItemController::Shared()->OpenView(settlement);
      return;
    }
    // UpdateUserSettlement is not called on this path, since the result screen pays: calling it
    // here as well would apply the same settlement twice.
    GameDataCache::Instance().MopResult = true;
    map->MopResultWin->InitSettlement({settlement});
    TopBarManager::Instance().HideTopBar();
  }

  // The team set-up scene answers a mop-up that is started there.
  void OnMopupRepeated(MapSceneController& map, const Notification& note) {
    // Both windows close before the reply's code is looked at, so they are gone after a refusal
    // too. A refusal hands Back on to its message, while a success goes back at once.
    map.MopInfoWin->CloseVeiw();
    map.MopResultWin->Close();
    if (!note.Succeeded()) return ShowRefusal(note.Code(), Back);
    Back();
  }
};
REGISTER_MEDIATOR(MapViewMed);

// The constant is there for its initializer, which adds both hooks while the program's static
// objects are set up. Because of the &&, the second hook is added only if the first Add gives a
// true result. InMopup has to be cleared by a hook of its own, as it is static and does not end
// with the scene.
const bool kHooked = Hooks().PlayerDataRefreshed.Add([](const std::vector<std::string>&) {
  // A map not shown updates its cards when it is shown again.
  if (auto* map = GameMediator::Shown<MapSceneController>()) map->_MapPanel->Loader->UpdateCampaignData();
}) && Hooks().CloseAll.Add([] { MapSceneController::InMopup = false; });

}  // namespace
}  // namespace velkars
