#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class Image;
class Text;
struct Skill;
struct Sprite;

// One skill of an enemy in its detail; a tap selects it and shows its description.
class BossRushSkillCard : public Component {
 public:
  void SetUI(const Skill& skill);
  void OnBtnCard();
  void SetSelected(bool b);
  void Bind(Binder& bind) override;

  Ref<Node> Root, SelectRoot;
  Ref<Text> TxtSkillName;
  Ref<Image> ImgSkillBG, ImgSkillIcon, ImgBG;
  // Selected and unselected for skills of type 3 or more, then the same for the others.
  std::vector<std::shared_ptr<Sprite>> BGSprites;
  const Skill* skilldata = nullptr;
  bool Selected = false;

 private:
  void ShowBackground();
};

// A doll in the item window's list, with its boss rush uses left against its rarity's limit.
class BossRushCharItem : public Component {
 public:
  void SetDoll(const std::string& dollId);
  // Uses left and the limit.
  static std::pair<int, int> Uses(const std::string& dollId);
  void Bind(Binder& bind) override;

  Ref<Image> ImageBoxDown, ImageQuality, ImageIcon, ImgCount;
  Ref<Text> TextCount;
  Ref<Node> BtnCard, SelectRoot;
  std::vector<std::shared_ptr<Sprite>> ImgCountSprites;

 private:
  void OnAvatar(std::shared_ptr<Sprite> sprite);
};

}  // namespace velkars
