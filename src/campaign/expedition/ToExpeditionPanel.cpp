/*
 * Lists the player's idle dolls and sends the clicked one to the active event. ActiveEventID must
 * be set before LoadPanel, which reads it for the title, and must still hold at the click, which
 * sends it. A click does not close the panel; the map's ExpeditionStarted signal does. Opening
 * hides the top bar and takes the back key, and Close gives both back.
 */
#include "app/Game.h"
#include "campaign/CampaignLookup.h"
#include "campaign/map/MapPanel.h"
#include "campaign/map/MapSceneController.h"
#include "engine/ui/BackKey.h"
#include "model/campaign/ExpeditionDataProxy.h"
#include "model/doll/Doll.h"
#include "model/doll/TempDollWithArms.h"
#include "ui/dolls/CharacterCard.h"
#include "ui/dolls/DollSorting.h"

namespace velkars {
namespace {

// Chooses the idle doll that goes to the active resource spot.
class ToExpeditionPanel : public MapPanel {
 public:
  void LoadPanel() override {
    TopBarManager::Instance().HideTopBar();
    backKey_.Take({this, &ToExpeditionPanel::Close});
    GetNode()->SetAsLastSibling();
    SetVisible(true);
    TxtSpot->SetText(CodeText("expedition.hint", RequireEvent(ActiveStage().ActiveEventID).EventName));
    TxtSlots->SetText(CodeText("expedition.slots", Model().ExpeditionData()->ExpeditionDic.size(),
                               ExpeditionDataProxy::UnLockExpeditionNum));
    dolls_ = OwnedDollPairs();
    // Filtered before the list is shown, because both the number of cards and their indexes come
    // from what remains.
    std::erase_if(dolls_, [](const DollPair& pair) { return pair->Doll->State != ExpeditionDataProxy::kDollIdle; });
    Content->Show<CharacterCard>(static_cast<int>(dolls_.size()), [this](CharacterCard& card, int index) {
      const std::string dollId = dolls_.at(index)->Doll->CharID;
      card.GetNode()->SetName(dollId);
      card.Init(dolls_[index], 0, CharacterCard::kShowJob);
      // The handler keeps the doll's id rather than the index, which would point elsewhere once
      // dolls_ is filled again.
      card.BtnCard->Clicked.Set(this, [dollId] { Dispatch(dollId); });
    });
  }

  void Bind(Binder& bind) override {
    MapPanel::Bind(bind);
    BIND(bind, Content, TxtSpot, TxtSlots, Close);
  }

 private:
  void OnWake() override {
    // Without a map above it in the tree the panel gets no start signal, and closes by its button
    // or the back key.
    if (auto* map = GetNode()->GetInParents<MapSceneController>()) {
      map->ExpeditionStarted.Connect(this, &ToExpeditionPanel::Close);
    }
  }

  static void Dispatch(const std::string& dollId) {
    // Checked at the click, so the count is the current one even if the panel has been open for a
    // while.
    if (Model().ExpeditionData()->IsNumMax()) return Toast(CodeText("K004"));
    NotificationHandler::Send("Expedition", {ActiveStage().ActiveEventID, dollId});
  }

  void Close() {
    backKey_.GiveBack();
    HidePanel();
    TopBarManager::Instance().ShowTopBar();
  }

  Ref<RecyclingList> Content;
  Ref<Text> TxtSpot, TxtSlots;
  std::vector<DollPair> dolls_;
  BackKeyHold backKey_{this};
};
REGISTER_COMPONENT(ToExpeditionPanel);

}  // namespace
}  // namespace velkars
