#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

struct CampaignCombatEvent;
struct CampaignEvent;
struct RewardEntry;

// The stage panel's list of drops and first-clear rewards.
class EventDropLoader : public Component {
 public:
  void SetClearReward(const std::string& eventId);
  void SetResDrop(const std::string& eventId);
  void Bind(Binder& bind) override;

 private:
  // Answers the parent of the section's cards.
  Node* AddSection(const std::string& title);
  void AddDolls(const CampaignEvent& stage, Node* section);
  void AddDrops(const CampaignEvent& event, const std::vector<std::string>& amounts, Node* section);
  void AddFirstReward(const CampaignCombatEvent& stage, int kind, const std::string& title);

  Ref<Node> Content, Section;
  std::string ClearTitle, FirstTitle, FirstSTitle;
};

}  // namespace velkars
