#pragma once

#include <vector>

#include "battle/hud/SkillBar.h"

namespace velkars {

// The fan of orders, for joystick control.
class JoyUI_SkillList : public SkillBar {
 public:
  void ChangeSkill(const Skill* skill, bool noChoice) override;

 private:
  void Unfold() override;
  void UpdateOrderButtons() override;

  Tween ShowAnim;
};

}  // namespace velkars
