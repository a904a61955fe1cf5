/*
 * Draws the active campaign's difficulty buttons, either inside an info panel or on a panel of its
 * own over the blurred map, and sends the player's choice off to be saved. SetData runs from the
 * panel down to its buttons and reads the campaign anew each time. A tap changes no button by
 * itself: the new selection shows at the next SetData.
 */
#include "campaign/map/LevelSwitch.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "campaign/CampaignLookup.h"
#include "campaign/map/MapSceneController.h"
#include "engine/render/RenderAttributes.h"

namespace velkars {

REGISTER_COMPONENT(LevelSwitchButton);
REGISTER_COMPONENT(MapInfoPanel);
REGISTER_COMPONENT(LevelSwitchPanel);

void LevelSwitchButton::Bind(Binder& bind) {
  BIND(bind, LevelID, ShowsSelection, NormalSprite, SelectSprite, Btn, LockRoot, OnBtn);
}

void LevelSwitchButton::SetData() {
  const Campaign& campaign = ActiveCampaign();
  const bool isLocked = campaign.Level() < LevelID;
  // With CampaignLevelMax 3, the buttons 0, 1 and 2 show and a button 3 is hidden. If Level() is
  // 1, button 2 shows but is locked.
  SetVisible(LevelID < campaign.CampaignLevelMax);
  Btn->Background()->SetSprite(ShowsSelection && campaign.saveLevel == LevelID ? SelectSprite : NormalSprite);
  Btn->SetInteractable(!isLocked);
  LockRoot->SetActive(isLocked);
}

void LevelSwitchButton::OnBtn() {
  const Campaign& campaign = ActiveCampaign();
  if (campaign.saveLevel == LevelID) {
    // The level switch has nothing left to do, and closes as after a change.
    if (GetNode()->GetInParents<LevelSwitchPanel>()) PanelManager::Instance().PanelBack();
    return;
  }
  NotificationHandler::Send("SaveCampaignlevel", {campaign.CampaignID, std::to_string(LevelID)});
}

void MapInfoPanel::Bind(Binder& bind) { BIND(bind, TxtName, SwitchBtn); }

void MapInfoPanel::SetData() {
  TxtName->SetText(ActiveCampaign().CampaignName);
  for (const Ref<LevelSwitchButton>& button : SwitchBtn) button->SetData();
}

void LevelSwitchPanel::Bind(Binder& bind) {
  MapPanel::Bind(bind);
  BIND(bind, InfoPanel, TxtDesc, OnBtnBack);
}

void LevelSwitchPanel::LoadPanel() {
  if (auto* map = GameMediator::Shown<MapSceneController>()) map->SetBlur(3);
  InfoPanel->SetData();
  TxtDesc->SetText(ActiveCampaign().Dec);
  // The report waits for the end of the fade, so input stays blocked while the panel is still
  // coming in.
  FadeIn(this, {this, [this] { ReportLoaded(); }});
}

void LevelSwitchPanel::OnPanelClose() {
  if (auto* map = GameMediator::Shown<MapSceneController>()) map->EndBlur();
  FadeOut(this);
}

void LevelSwitchPanel::OnBtnBack() { PanelManager::Instance().PanelBack(); }

}  // namespace velkars
