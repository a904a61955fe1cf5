#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class Image;
class Text;
struct Sprite;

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
