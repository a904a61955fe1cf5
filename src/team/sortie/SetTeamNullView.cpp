/*
 * Covers the screen with a stage's story, hiding the top bar until the panel closes. When the
 * story ends, its callback either ends the stage locally or asks for its settlement.
 */
#include "team/sortie/SetTeamNullView.h"

#include "app/Game.h"
#include "app/StoryHooks.h"
#include "app/topbar/TopBarController.h"
#include "model/campaign/CampaignEvent.h"
#include "ui/team/ActiveStage.h"

namespace velkars {

REGISTER_COMPONENT(SetTeamNullView);

void SetTeamNullView::OpenView(const std::string& plotKey) {
  GameManager::Instance->TopBar->Hide();
  SetVisible(true);
  ReportLoaded();
  Story().PlayStory(plotKey, Owned([] {
                      // Looked up when the story ends, not when it starts. A stage already
                      // cleared, or none at all, is not settled again.
                      const CampaignCombatEvent* stage = FindActiveEvent();
                      if (!stage || stage->State >= CampaignEvent::kCleared) return EndStoryStage();
                      NotificationHandler::Send("PlotSettlement", {ActiveEventId()});
                    }));
}

void SetTeamNullView::OnPanelClose() {
  GameManager::Instance->TopBar->Show();
  isClosing = false;
  SetVisible(false);
}

}  // namespace velkars
