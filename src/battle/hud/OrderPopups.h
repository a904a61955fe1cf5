#pragma once

#include <string>
#include <vector>

#include "engine/scene/Tween.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class Image;
class Text;
class Toggle;

// Asks before a round starts with units that have no order.
class StartWindows : public Component {
 public:
  void ShowTip();
  void NeverButton();
  void StartBattle();
  void Close() { SetVisible(false); }

 private:
  void Bind(Binder& bind) override;
  void OnDisable() override { backKey_.GiveBack(); }

  Ref<Toggle> NeverShow;
  BackKeyHold backKey_{this};
};

// A banner with a unit's picture and the name of its skill.
class ShowSkill : public Component {
 public:
  void ShowSkillInfo(const std::string& armsId, const std::string& skillName);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> ArmsImage;
  Ref<Text> SkillName;
  Tween show_;
};

// A knob with two positions.
class Slider_Button : public Component {
 public:
  void SetStatus(bool isFirst, bool isAnim);

 private:
  void Bind(Binder& bind) override;

  Ref<Node> Knob;
  Tween slide_;
};

}  // namespace velkars
