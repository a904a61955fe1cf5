/*
 * Shows the active campaign: its map, its info and rewards, and the button for its search. Opening
 * the panel and changing the difficulty both go through LoadCampaign, which also notes the
 * campaign as the one last shown. That note lets RestoreShownCampaign put ActiveStage back after
 * other scenes have changed it. Closing unloads the map as well as hiding the panel.
 */
#include "campaign/map/CampaignViewController.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "campaign/CampaignLookup.h"
#include "campaign/map/CampaignLoader.h"
#include "campaign/map/LevelSwitch.h"
#include "campaign/map/MapSceneController.h"
#include "campaign/rewards/CampaignRewards.h"
#include "model/GameDataCache.h"

namespace velkars {

namespace {

constexpr float kButtonsAway = -160;

void OpenSearch() { NotificationHandler::Send("OpenMapPanels", {"SearchPanel"}); }
// The result can be null, so callers test it before they touch the map.
MapSceneController* CampaignsMap() { return GameMediator::Shown<MapSceneController>(); }
// Kept outside the class, because the static RestoreShownCampaign reads it without a panel. It is
// empty until a campaign has been shown.
std::string shownCampaign;

}  // namespace

REGISTER_COMPONENT(CampaignViewController);

void CampaignViewController::Bind(Binder& bind) {
  MapPanel::Bind(bind);
  BIND(bind, RewardPanel, InfoPanel, ButtonRoot, BtnRandom, BtnNoSearch, OnBtnSwitch, OnBtnRandom, OnBtnNoSearch);
}

void CampaignViewController::LoadPanel() {
  SetVisible(true);
  LoadCampaign(ActiveStage().ActiveCampaignID);
  ShowButtons();
  ReportLoaded();
}

void CampaignViewController::RestoreShownCampaign() {
  if (shownCampaign.empty()) return;
  // Zone and campaign are set together, so that the two agree.
  ActiveStage().ActiveZoneID = RequireCampaign(shownCampaign).ZoneID;
  ActiveStage().ActiveCampaignID = shownCampaign;
}

void CampaignViewController::LoadCampaign(const std::string& campaignId) {
  shownCampaign = campaignId;
  if (auto* map = CampaignsMap()) map->CampLoader->LoadCampMap(campaignId, MapMode::Main);
  InfoPanel->SetData();
  RewardPanel->SetData(campaignId);
  const bool canSearch = !RequireCampaign(campaignId).RandomEventIdList.empty();
  BtnRandom->SetActive(canSearch);
  BtnNoSearch->SetActive(!canSearch);
}

void CampaignViewController::UpdateCampPanel() {
  // For an unchanged campaign the loader keeps the art and lays the spots of the newly saved
  // level.
  LoadCampaign(ActiveStage().ActiveCampaignID);
  GameDataCache::Instance().EnterSearch = false;
  // The level switch lies over this panel, and has done its work.
  if (PanelManager::Instance().ActivePanel.Get() != this) PanelManager::Instance().PanelBack();
}

void CampaignViewController::OnPanelClose() {
  if (auto* map = CampaignsMap()) map->CampLoader->UnloadMap();
  HidePanel();
}

void CampaignViewController::ShowButtons() { SlideButtons(0); }
void CampaignViewController::HideButtons() { SlideButtons(kButtonsAway); }

void CampaignViewController::SlideButtons(float y) {
  // The old slide must end first: the completion of a hide would otherwise switch the buttons off
  // after a later show.
  Tween::KillAll(ButtonRoot.Get());
  ButtonRoot->SetActive(true);
  // The buttons are active while they slide, and stay so only if they end at 0.
  Tween::AnchorPosY(ButtonRoot, y, kMapFadeSeconds).OnComplete(this, [this, y] { ButtonRoot->SetActive(y == 0); });
}

void CampaignViewController::OnBtnSwitch() { NotificationHandler::Send("OpenMapPanels", {"LevelSwitchPanel"}); }
void CampaignViewController::OnBtnNoSearch() { Toast(CodeText("K029")); }

void CampaignViewController::OnBtnRandom() {
  const Campaign* searched = Campaigns().GetCampaign(Campaigns().GetActiveCampaign());
  // Compares addresses, so both lookups must give the same stored campaign. With no search
  // running, or one in this campaign, the search opens without a question.
  if (!searched || searched == &ActiveCampaign()) return OpenSearch();
  // The text does not name the campaign, so the name leads on a line of its own.
  ShowConfirm(CodeText("K022"), searched->CampaignName + "\n" + CodeText("K020"), [searched] {
    // The search panel is opened for the campaign being searched, so that one becomes active
    // first.
    ActiveStage().ActiveZoneID = searched->ZoneID;
    ActiveStage().ActiveCampaignID = searched->CampaignID;
    OpenSearch();
  });
}

}  // namespace velkars
