#pragma once

#include "battle/hud/SkillBar.h"

namespace velkars {

// The ring of orders round the unit in hand, for drag control.
class Skill_List : public SkillBar {
 public:
  // What SetListAnimData animates.
  static constexpr int kRadiusAndStep = 0, kStepOnly = 1, kRadiusOnly = 2;

  void ChangeSkill(const Skill* skill, bool noChoice) override;
  void SetListAnimData(bool isAll, int changeMode, bool fade);
  void UpdateRootPost();
  // True while the ring moves.
  bool ChangeStatus() const { return isAnimating_; }

 private:
  struct Shape {
    float radius = 0;
    float step = 0;
  };

  void Bind(Binder& bind) override;
  void Unfold() override;
  void UpdateOrderButtons() override;
  // The X key shows the ring at the debug shape.
  void OnFrame() override;
  void OnFixedStep() override;
  void AnimateTo(Shape target, int changeMode, bool fade);
  void OnDisable() override { isAnimating_ = false; }
  void Place(float alpha);

  float DebugRadius = 180, DebugStep = 38;
  Shape current_, target_, old_;
  float elapsed_ = 0;
  int changeMode_ = kRadiusAndStep;
  bool fades_ = false;
  bool isAnimating_ = false;
  Tween scale_;
};

}  // namespace velkars
