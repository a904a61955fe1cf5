/*
 * Shows one card for each enemy ID handed over by the sortie popup, and fills the detail panel
 * when a card is clicked. Opening takes the back key and starts the blur; closing undoes both and
 * asks the popup to show its body again.
 */
#include "campaignsystem/events/CampaignSystemEnemyPanel.h"

#include "app/Game.h"
#include "campaignsystem/events/CampaignSystemPops.h"
#include "engine/ui/Ui.h"
#include "ui/enemy/EnemyDetailPanel.h"

namespace velkars {

REGISTER_COMPONENT(CampaignSystemEnemyPanel);

namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void CampaignSystemEnemyPanel::Bind(Binder& bind) {
  BIND(bind, RootCG, CardRoot, DetailPanel, EnemyCardObj, ClosePanel);
}

// Always opens with no enemy chosen.
void CampaignSystemEnemyPanel::OpenPanel(const std::vector<std::string>& ids) {
  key_.Take({this, &CampaignSystemEnemyPanel::ClosePanel});
  RootCG->SetAlpha(0);
  // The sortie popup under it keeps the map sharp; the list blurs what lies behind it.
  if (GameManager::Instance) GameManager::Instance->StartBlurEffect();
  SetVisible(true);
  enemylist = ids;
  LoadEnemyCard();
  DetailPanel->ResetState();
  DetailPanel->Root->SetActive(false);
  Tween::Fade(RootCG, 1, kFadeSeconds);
}

void CampaignSystemEnemyPanel::LoadEnemyCard() {
  // The cards of the last opening go first, or they would stand beside the new ones.
  CardRoot->DestroyChildren();
  auto* pop = GetNode()->GetInParents<CampaignSystemToBattlePopCtrl>();
  // Without a sortie popup above it, the cards get a null ground.
  const std::shared_ptr<Sprite> ground = pop ? pop->GroundSprite() : nullptr;
  for (const std::string& id : enemylist) {
    auto* card = EnemyCardObj.Instantiate(CardRoot.Get())->Require<EnemyCard>();
    card->GetNode()->SetName("Enemy" + id);
    card->SetData(id, ground);
    // The ID is captured by value, so the click does not depend on the list, which the next
    // opening replaces.
    card->BtnCard->Clicked.Connect(this, [this, id] { OpenEnemyInfo(id); });
  }
}

void CampaignSystemEnemyPanel::OpenEnemyInfo(const std::string& id) { DetailPanel->OpenView(id); }

void CampaignSystemEnemyPanel::ClosePanel() {
  if (GameManager::Instance) GameManager::Instance->EndBlurEffect();
  key_.GiveBack();
  // The popup hid its body when it opened this list.
  if (auto* pop = GetNode()->GetInParents<CampaignSystemToBattlePopCtrl>()) pop->ShowBody();
  SetVisible(false);
}

}  // namespace velkars
