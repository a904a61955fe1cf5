/*
 * Shows the chosen system's quests as cards that fade in together. OpenPanel discards the old
 * cards, makes one per quest state and then arranges them by their order among the siblings. The
 * quest list has to be in the quest proxy beforehand; without one the panel opens with no cards.
 */
#include "campaignsystem/info/SystemTaskPanelCtrl.h"

#include "app/Game.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/quest/Quest.h"
#include "model/quest/QuestDataProxy.h"
#include "ui/quest/QuestCardScript.h"

namespace velkars {

namespace {

constexpr char kCardTemplate[] = "Prefabs/QuestView/QuestCard";

}  // namespace

REGISTER_COMPONENT(SystemTaskPanelCtrl);

void SystemTaskPanelCtrl::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND(bind, TrfGroup, CGRoot, ImageBg);
}

void SystemTaskPanelCtrl::OpenPanel() {
  fade_.Complete();
  fade_.Kill();
  CGRoot->SetAlpha(0);
  ClearAll();
  CampaignSystemDataProxy& systems = *Model().CampaignSystemDataProxy();
  const CampaignSystem& system = *systems.CampaignSystemDic.at(systems.CampaignSystemID);
  if (auto picture = ResMgr::GetResFormType(system.BattlefieldBg + "Task", "campaignsystem"))
    ImageBg->SetSprite(std::move(picture));
  if (const QuestStates* quests = Model().QuestData()->GetActivityQuestList(system.QuestTypeId)) {
    for (const auto& state : *quests) {
      auto* card = Instantiate<QuestCardScript>(kCardTemplate, TrfGroup);
      card->SetQuestData(state);
      QuestList.emplace_back(card);
    }
  }
  // Moved one by one: claimable ones gather on top, claimed ones at the bottom.
  for (const Ref<QuestCardScript>& card : QuestList) {
    const auto& state = card->qSimpleData;
    // Incomplete cards are not moved and so end up between the two groups: claimed, incomplete,
    // claimable becomes claimable, incomplete, claimed. Several claimable cards come out in
    // reverse order, as each is put in front of the last.
    if (!state || !state->Complete) continue;
    if (state->CompleteFlag == 1)
      card->GetNode()->SetAsLastSibling();
    else if (state->CompleteFlag == 0)
      card->GetNode()->SetAsFirstSibling();
  }
  SetVisible(true);
  fade_ = Tween::Fade(CGRoot, 1, 0.3f);
}

void SystemTaskPanelCtrl::ClearAll() { DestroyNodes(QuestList); }

void SystemTaskPanelCtrl::ClosePanel() {
  fade_.Kill();
  ClearAll();
  SetVisible(false);
}

}  // namespace velkars
