#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class ItemSimpleBox;

// One row of item cards in the inventory and recycling lists: "Prefabs/KnapsackScene/KsItemBoxGroup".
class KsItemBoxGroup : public Component {
 public:
  void Bind(Binder& bind) override;

  std::vector<Ref<ItemSimpleBox>> mItemList;
};

}  // namespace velkars
