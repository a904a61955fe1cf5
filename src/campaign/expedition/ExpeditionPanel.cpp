/*
 * Fills a fixed row of cards from the expedition dictionary and keeps them current. The panel
 * remembers the list it last showed and compares it with the model on each frame: a different list
 * refills the cards, an equal one just moves their progress. The buttons change no data
 * themselves. They ask first and then send a notification, and the result comes back through the
 * model.
 */
#include "app/Game.h"
#include "campaign/CampaignLookup.h"
#include "model/campaign/ExpeditionDataProxy.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "ui/items/ItemBox.h"

// The running expeditions on the search map, each with its fast finish and its recall.
namespace velkars {
namespace {

// About 0.643. The float literal matters, because 72 / 112 in integers would be 0.
constexpr float kDollScale = 72.0f / 112;

class ExpeditionCard : public Component {
 public:
  // Null empties the card: it is hidden and lets go of its former expedition.
  void SetExpeditionData(const std::shared_ptr<Expedition>& expedition) {
    expedition_ = expedition;
    SetVisible(expedition != nullptr);
    if (!expedition) return;
    GetNode()->SetName(expedition->EventID);
    doll_.Under(DollRoot, [](ItemSmallBox& made) { made.GetNode()->SetLocalScale({kDollScale, kDollScale, 1}); })
        ->SetDoll(expedition->CharID);
    // The name that the doll cards show.
    TxtName->SetText(TempDollWithArms::OfOwned(Model().DollData()->getDolls(expedition->CharID))->Arms->ArmsName);
    TxtSpot->SetText(RequireEvent(expedition->EventID).EventName);
    UpdateProgress();
  }

  // The gathering goes on between replies, on the local clock.
  void UpdateProgress() {
    // The panel updates its empty cards too, so a card without an expedition has to be accepted
    // here.
    if (!expedition_) return;
    const int stacks = expedition_->GatherStack();
    TxtStacks->SetText(fmt::format("{}/{}", stacks, expedition_->MaxGatherStack));
    ImgGather->SetFillAmount(expedition_->GathersumsecondRate());
    // A full stack leaves nothing to hasten: with a maximum of 5 the button works at 4/5 and is
    // off at 5/5.
    BtnFast->SetInteractable(stacks < expedition_->MaxGatherStack);
  }

  void Bind(Binder& bind) override {
    BIND(bind, DollRoot, TxtName, TxtSpot, TxtStacks, ImgGather, BtnFast, BtnRecall, OnBtnFast, OnBtnRecall);
  }

 private:
  void OnBtnFast() {
    if (!expedition_) return;
    const Item* item = Model().ItemData()->GetItem(GameInit::FastExpeditionItemId);
    // The item can be absent from the model; the texts then get an empty name.
    const std::string itemName = item ? item->Name : "";
    const int held = Model().ItemData()->Count(GameInit::FastExpeditionItemId);
    if (held < 1) return Toast(CodeText("expedition.noFastItem", itemName));
    ShowConfirm(CodeText("expedition.fastTitle"), CodeText("expedition.fastAsk", itemName, TxtSpot->GetText(), held),
                [eventId = expedition_->EventID] { NotificationHandler::Send("ExpeditionFast", {eventId}); });
  }

  void OnBtnRecall() {
    if (!expedition_) return;
    ShowConfirm(CodeText("expedition.recallTitle"), CodeText("expedition.recallAsk", TxtName->GetText()),
                [eventId = expedition_->EventID] { NotificationHandler::Send("ExpeditionOver", {eventId, true}); });
  }

  Ref<Node> DollRoot;
  Ref<Text> TxtName, TxtSpot, TxtStacks;
  Ref<Bar> ImgGather;
  Ref<Button> BtnFast, BtnRecall;
  Lazy<ItemSmallBox> doll_{"Prefabs/General/ItemSmallBox"};
  std::shared_ptr<Expedition> expedition_;
};
REGISTER_COMPONENT(ExpeditionCard);

class ExpeditionPanel : public Component {
 public:
  void Bind(Binder& bind) override { BIND(bind, ExpeditionCards); }

 private:
  void OnEnable() override { SetExpeditionCards(); }

  void OnFrame() override { UpdateExpCards(); }

  // A start, an end or a fresh set from the server shows at once.
  void UpdateExpCards() {
    // This compares pointers, not contents. An expedition that was reset in place leaves the lists
    // equal, and its new values show through UpdateProgress.
    if (Running() != shown_) return SetExpeditionCards();
    for (const Ref<ExpeditionCard>& card : ExpeditionCards) card->UpdateProgress();
  }

  static std::vector<std::shared_ptr<Expedition>> Running() {
    std::vector<std::shared_ptr<Expedition>> running;
    for (const auto& [eventId, expedition] : Model().ExpeditionData()->ExpeditionDic) running.push_back(expedition);
    return running;
  }

  // The strip has room for the three slots that are open.
  void SetExpeditionCards() {
    shown_ = Running();
    for (size_t index = 0; index < ExpeditionCards.size(); ++index) {
      // Cards beyond the end of the list get null: with two expeditions and three cards, the third
      // is hidden. An expedition beyond the last card is not shown.
      ExpeditionCards[index]->SetExpeditionData(index < shown_.size() ? shown_[index] : nullptr);
    }
  }

  std::vector<Ref<ExpeditionCard>> ExpeditionCards;
  // Sharing ownership keeps an ended expedition alive until the next comparison, so a new one
  // cannot take its address and pass for it.
  std::vector<std::shared_ptr<Expedition>> shown_;
};
REGISTER_COMPONENT(ExpeditionPanel);

}  // namespace
}  // namespace velkars
