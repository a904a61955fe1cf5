#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velkars {

class CanvasGroup;
class Image;
class Text;
struct BattleCharInfo;

// The banner with a unit's portrait and the name of the skill that it is about to use.
class CutIn : public Component {
 public:
  void ShowCutIn(const BattleCharInfo& unit, const std::string& skillName, Callback<> done);
  void ResetCutIn();

 private:
  void Bind(Binder& bind) override;

  Ref<Image> BG, Glass_A, Glass_B, EffectImage, PlayerImage;
  Ref<CanvasGroup> SkillName_Group;
  Ref<Text> SkillName;
};

}  // namespace velkars
