#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velkars {

class BossRushWordCard;
class Image;
class Text;

// The description of one word or run item, placed beside the touch that asked for it.
class BossRushDescPop : public Component {
 public:
  // Type 1 is word `id` at level `lv`; any other type is run item `id`, "0" to "4".
  void OpenWin(const std::string& id, int type, int lv);
  void CloseView();
  // The pivot that keeps the popup on screen, by the touch's offset from the centre.
  static Vec2 PivotFor(Vec2 offset);

  void Bind(Binder& bind) override;

  Ref<BossRushWordCard> WordCard;
  Ref<Node> ItemRoot, MaskRoot, RectRoot, RectContent, RectRootParent;
  Ref<Image> ImgItem;
  Ref<Text> TxtTitle, TxtDesc;
};

}  // namespace velkars
