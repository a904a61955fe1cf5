/*
 * Rebuilds a stage panel's reward list from the stage's data. Both public setters empty Content
 * first, then add sections cloned from one template, and the card adders fill the section they are
 * handed. A combat stage gets at most three sections, one for drops and two for first rewards,
 * while a resource spot gets one. Sections are added in the order of the calls.
 */
#include "campaign/stage/EventDropLoader.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "campaign/CampaignLookup.h"
#include "campaign/map/MapSceneController.h"
#include "campaign/rewards/RewardPager.h"
#include "campaign/stage/CharDropDetail.h"
#include "model/doll/DollsDataProxy.h"
#include "ui/items/ItemBox.h"

namespace velkars {

namespace {

// Counted in characters: AddFirstReward skips a doll whose id has three and shows one whose id has
// four.
constexpr size_t kShortestShownDollId = 4;

ItemSmallBox& AddCard(Node* section) { return *Instantiate<ItemSmallBox>("Prefabs/General/ItemSmallBox", section); }

// An unknown doll answers 0, which AddDolls filters out.
int RarityOf(const std::string& dollId) {
  const Doll* doll = Model().DollData()->GetDollData(dollId);
  return doll ? doll->BaseRare : 0;
}

}  // namespace

// The card that stands for every doll that a stage can drop.
class EventCharBox : public Component {
 public:
  // Rarity counts from one, so 3 picks CharColors[2], and at() throws for anything outside the
  // bound list. AddDolls passes only 1 to 3.
  void SetData(int rarity) { ImgChar->SetColor(CharColors.at(rarity - 1)); }
  void Bind(Binder& bind) override { BIND(bind, ImgChar, BtnCard, CharColors); }

  Ref<Button> BtnCard;

 private:
  Ref<Image> ImgChar;
  std::vector<Color> CharColors;
};

REGISTER_COMPONENT(EventCharBox);
REGISTER_COMPONENT(EventDropLoader);

void EventDropLoader::Bind(Binder& bind) { BIND(bind, Content, Section, ClearTitle, FirstTitle, FirstSTitle); }

void EventDropLoader::SetClearReward(const std::string& eventId) {
  const CampaignCombatEvent& stage = RequireStage(eventId);
  Content->DestroyChildren();
  // A single empty entry is how the data says that a stage drops nothing.
  if (!(stage.EventDrop.size() == 1 && stage.EventDrop.front().empty())) {
    Node* section = AddSection(ClearTitle);
    if (stage.EventCategory == CampaignEvent::kMainLine) AddDolls(stage, section);
    AddDrops(stage, stage.DropAmount, section);
  }
  // The first kind depends on the stage being open, the second only on its grade.
  if (stage.State == CampaignEvent::kOpen) AddFirstReward(stage, 0, FirstTitle);
  if (stage.GradeId != 1) AddFirstReward(stage, 1, FirstSTitle);
}

void EventDropLoader::SetResDrop(const std::string& eventId) {
  Content->DestroyChildren();
  // With no amounts given, no index passes the size test in AddDrops, so every card keeps what
  // ShowOn gave it.
  AddDrops(RequireResourceSpot(eventId), {}, AddSection(ClearTitle));
}

Node* EventDropLoader::AddSection(const std::string& title) {
  Node* section = Section->Clone(Content);
  section->SetActive(true);
  section->FindDeep("Title")->Require<Text>()->SetText(title);
  return section->Require("Cards");
}

void EventDropLoader::AddDolls(const CampaignEvent& stage, Node* section) {
  std::vector<std::string> dolls = stage.CharDrop;
  std::erase_if(dolls, [](const std::string& id) { return RarityOf(id) < 1 || RarityOf(id) > 3; });
  if (dolls.empty()) return;
  // Rarest first, so that front() decides the box's colour; equal rarities keep the data's order.
  // Rarities 2, 5, 3, 2 are filtered and sorted to 3, 2, 2, and the box is coloured for 3.
  std::ranges::stable_sort(dolls, std::greater(), RarityOf);
  auto* box = Instantiate<EventCharBox>("Prefabs/CampaignView/EventCharBox", section);
  box->SetData(RarityOf(dolls.front()));
  // The handler owns a copy of the list but refers to the stage, whose record must outlive the
  // card.
  box->BtnCard->Clicked.Connect(this, [dolls, &stage] {
    if (auto* map = GameMediator::Shown<MapSceneController>()) map->CharDrop->OpenView(dolls, stage.CharSetUp);
  });
}

void EventDropLoader::AddDrops(const CampaignEvent& event, const std::vector<std::string>& amounts, Node* section) {
  using enum RewardEntry::Kind;
  for (size_t index = 0; index < event.EventDrop.size(); ++index) {
    const std::string& id = event.EventDrop[index];
    // Added before the id is looked at, so an empty or unrecognised id still takes up a card.
    ItemSmallBox& card = AddCard(section);
    const auto drop = id.empty() ? std::nullopt : RewardEntry::OfDrop(id);
    if (!drop) continue;
    drop->ShowOn(card);
    // Amounts pair with drops by position, and their list may be shorter: with four drops and two
    // amounts, only resources at index 0 or 1 get a text.
    if (drop->kind == Resource && index < amounts.size()) card.SetCountString(amounts[index]);
  }
}

void EventDropLoader::AddFirstReward(const CampaignCombatEvent& stage, int kind, const std::string& title) {
  const auto rewards =
      ListRewards(stage.FirstPassPriceReward[kind], stage.FirstPassItemReward[kind], stage.FirstPassCharReward[kind]);
  if (rewards.empty()) return;
  Node* section = AddSection(title);
  for (RewardEntry reward : rewards) {
    // Such a doll takes its place in the count but shows no card.
    if (reward.kind == RewardEntry::Kind::Doll && reward.id.size() < kShortestShownDollId) continue;
    // The loop works on copies, as the list is const and an item's count is cleared before it is
    // shown.
    if (reward.kind == RewardEntry::Kind::Item) reward.count = 0;
    reward.ShowOn(AddCard(section));
  }
}

}  // namespace velkars
