#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class Text;
struct Skill;

// The short description of an enemy's skill beside its skill cards: "Prefabs/Common/Skill/BossRushSkillDesc".
class BossRushSkillDescRoot : public Component {
 public:
  void Show(const std::string& skillid);
  void Hide();

  void Bind(Binder& bind) override;

  const Skill* skilldata = nullptr;

 private:
  // The AP label with its pips, hidden for a skill that costs none, such as a passive.
  Ref<Node> Root, ApRow;
  std::vector<Ref<Node>> ApGroup;
  Ref<Text> TxtSkillName, TxtDesc, TxtCPCost, TxtPower;
};

}  // namespace velkars
