/*
 * Shows one doll's level and experience after an expedition. LoadPanel takes the settlement and
 * the earlier level from the shown map, and the present values from the doll data. The result must
 * therefore be in the models and on the map before the panel opens.
 */
#include "app/Game.h"
#include "app/GameMediator.h"
#include "campaign/map/MapPanel.h"
#include "campaign/map/MapSceneController.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/player/Settlement.h"
#include "ui/dolls/CharacterCard.h"

namespace velkars {

// What a doll has learnt on an expedition.
class ExpRewardPanel : public MapPanel {
  void Bind(Binder& bind) override {
    MapPanel::Bind(bind);
    BIND(bind, TxtLvBefore, TxtLvAfter, TxtExpGain, card, ProgressImg, OnBtn);
  }

  void LoadPanel() override {
    SetVisible(true);
    // Moves the panel above its siblings, so that none of them covers it.
    GetNode()->SetAsLastSibling();
    // Reported before the map is looked for, so that loading also ends when there is no map to
    // read from.
    ReportLoaded();
    const auto* map = GameMediator::Shown<MapSceneController>();
    if (!map) return;
    const Settlement& settlement = *map->s;
    // Only the first doll of the settlement is shown, and at() throws if there is none.
    const DollSimpleData& row = settlement.UserDolls.at(0);
    Doll& doll = Model().DollData()->getDolls(row.CharID);
    card->Init(TempDollWithArms::OfOwned(doll), 0, CharacterCard::kShowJob);
    // The doll already holds its new level, so the old one has to come from the map.
    TxtLvBefore->SetNumber(map->LevelBefore);
    TxtLvAfter->SetNumber(doll.Lv);
    TxtExpGain->SetText("+" + AmountText(settlement.CharExp));
    // 30 of 120 points fill the bar to 0.25. The bound of 1 prevents a division by zero.
    ProgressImg->SetFillAmount(static_cast<float>(doll.Exp) / std::max(doll.UpExp, 1));
  }

  void OnPanelClose() override { HidePanel(); }
  void OnBtn() { PanelManager::Instance().PanelBack(); }

  Ref<Text> TxtLvBefore, TxtLvAfter, TxtExpGain;
  Ref<CharacterCard> card;
  Ref<Image> ProgressImg;
};
REGISTER_COMPONENT(ExpRewardPanel);

}  // namespace velkars
