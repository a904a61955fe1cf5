#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velkars {

class Button;
class Image;
class Text;
struct Skill;

// A skill row: icon over its type's background, name and level badge. Other features use it on its own.
class CharacterSkillItem : public Component {
 public:
  void SetUI(const Skill& skill);
  void SetUI(const Skill& skill, const std::string& armsId);
  void ShowSkillLv(bool show);

  void Bind(Binder& bind) override;

  Ref<Text> TextSkillLv, textName;
  Ref<Image> ImageIcon, ImageTypeBg;
  Ref<Button> BtnClick;
  const Skill* skillClass = nullptr;
  std::string ArmsId;  // Empty when shown without an arms.
};

}  // namespace velkars
