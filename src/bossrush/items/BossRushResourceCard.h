#pragma once

#include "engine/scene/Component.h"

namespace velkars {

class Button;
class Image;
class Text;

// One of the run's five items, with its count.
class BossRushResourceCard : public Component {
 public:
  void SetData(int index);
  // The picture alone.
  void SetData2(int index);
  void Bind(Binder& bind) override;

  Ref<Node> Root, SelectRoot;
  Ref<Image> ImgItem;
  Ref<Text> TxtCount, TxtName;
  Ref<Button> BtnCard;
  bool isSelect = false;
};

}  // namespace velkars
