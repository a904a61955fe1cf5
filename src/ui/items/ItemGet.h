#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velkars {

class CanvasGroup;
class Image;
struct ItemSimpleData;
class ItemSmallBox;
class Text;

// One received thing, which slides in. A duplicate doll then turns into the item she was exchanged for.
class ItemGet : public Component {
 public:
  void SetData(const ItemSimpleData& data);
  void SetName(const std::string& name);
  void ShowFx();
  void ShowLastItem();

  void Bind(Binder& bind) override;

  Ref<ItemSmallBox> Box;
  // A received item's name longer than six characters stands between three spaces each side; a reward window's
  // slot shows the name as it is.
  bool PadsLongName = true;

 private:
  void ShowItem();

  Ref<Image> ImageMask;
  Ref<Node> TrfMove;
  Ref<Text> TextName;
  std::string itemId_;
  int addNum_ = 0;
  bool hasLast_ = false, isShown_ = false;
};

// The same card in the results of a draw.
using ItemDrawCard = ItemGet;

}  // namespace velkars
