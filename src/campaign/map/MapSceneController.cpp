/*
 * Sets up the map scene, chooses the panel it opens on and opens panels by name. On entry a
 * pending jump to a stage comes first, then the daily panel, then a panel stack that is already
 * there, then a named target, with the zone map as the fallback. LoadPanel lets SceneRoot handle
 * the name before it calls the panel's own LoadPanel, and then hides the zone map or the campaign
 * panel where the new panel takes its place.
 */
#include "campaign/map/MapSceneController.h"

#include "app/Game.h"
#include "battle/result/SettlementRoot.h"
#include "campaign/CampaignLookup.h"
#include "campaign/challenge/ChallengePanel.h"
#include "campaign/map/CampaignLoader.h"
#include "campaign/map/CampaignViewController.h"
#include "campaign/map/MapViewController.h"
#include "campaign/mopup/MopupViews.h"
#include "campaign/rewards/CampaignRewards.h"
#include "campaign/rewards/MultipleRoot.h"
#include "campaign/stage/CharDropDetail.h"
#include "campaign/stage/EventInfoPanel.h"
#include "campaign/stage/ResetEventWin.h"
#include "model/GameDataCache.h"

namespace velkars {

namespace {
constexpr char kExpeditionPicker[] = "ToExpeditionPanel";
}

REGISTER_COMPONENT(MapSceneController);

void MapSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, CampLoader, BGControl, _MapPanel, _CampaignPanel, _EventInfoPanel, _ChallengePanel, ResetEventItem);
  BIND(bind, ResetEventToken, RewardWin, CharDrop, MopResultWin, MopInfoWin, MRoot, MapMask, BlurSources);
}

void MapSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  MRoot->SetData(0);
  if (const auto* stack = PanelManager::Instance().PanelStack.Find(SceneName);
      stack && !stack->empty() && stack->back() == "CampaignPanel")
    CampaignViewController::RestoreShownCampaign();
  // A battle may have opened stages since the scene was left, and the refreshes meanwhile passed its cards by.
  CampLoader->UpdateSpots();
  _MapPanel->Loader->UpdateCampaignData();
  MopResultWin->OpenMopInfo = [this](const std::string& text, std::function<void()> onConfirm) {
    MopInfoWin->OpenView(text, std::move(onConfirm));
  };
}

void MapSceneController::OnEnterScene() {
  GameDataCache& cache = GameDataCache::Instance();
  // Only a way back restores the stage panel; a set-up left for home would otherwise close the next one opened.
  if (PanelManager::Instance().isStackEmpty(SceneName)) InMopup = false;
  // The exchange empties the request as it is read, so a later entry does not jump again.
  // JumpToEvent hands the stage on, as LoadPanel is given only the panel's name.
  if (!cache.JumpToEventQuest.empty()) {
    const CampaignEvent& event = RequireEvent(std::exchange(cache.JumpToEventQuest, {}));
    ActiveStage().ActiveZoneID = RequireCampaign(event.CampaignID).ZoneID;
    ActiveStage().ActiveCampaignID = event.CampaignID;
    cache.JumpToEvent = event.EventID;
    return LoadPanel("CampaignPanel");
  }
  if (std::exchange(cache.JumpToDaily, false)) return LoadPanel("DailySelectPanel");
  // A panel is already on the stack, so none is opened over it. JumpToMapInfo is left unread here
  // and waits for an entry with an empty stack.
  if (!PanelManager::Instance().isStackEmpty(SceneName)) return;

  const std::string target = std::exchange(cache.JumpToMapInfo, {});
  if (target.empty()) return LoadPanel("MapViewPanel");
  if (target == "DailySelectPanel") NotificationHandler::Send("OpenDailyNew");
  if (target == "DailySelectPanel" || target == "ChallengePanel") LoadPanel(target);
}

void MapSceneController::LoadPanel(const std::string& name, const Body& values) {
  // Leaves before the shared steps: MRoot stays as it is, and neither map panel is hidden.
  if (name == kExpeditionPicker) return OpenExpeditionPicker();
  MRoot->Close();
  SceneRoot::LoadPanel(name, values);
  Panel<MapPanel>(name)->LoadPanel();
  if (name == "MapViewPanel" || name == "SearchPanel") _CampaignPanel->HidePanel();
  if (name == "CampaignPanel") _MapPanel->HidePanel();
}

void MapSceneController::OpenExpeditionPicker() { Panel<MapPanel>(kExpeditionPicker)->LoadPanel(); }

void MapSceneController::SetBlur(int layer) {
  // Sources below the layer go on and the others off: 3 turns on the first three, 0 turns off all
  // of them, and a layer beyond the list's size turns on the whole list.
  for (int index = 0; index < std::ssize(BlurSources); ++index) BlurSources[index]->SetActive(index < layer);
}

}  // namespace velkars
