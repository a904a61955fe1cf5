#pragma once

#include "engine/scene/Component.h"

namespace velkars {

class ScrollView;

// A button, shown while rewards are multiplied, and the list of those periods that opens from it.
class MultipleRoot : public Component {
 public:
  static constexpr int kEventStages = 5;

  // Lists the event stages' periods for kEventStages, and all the others for any other type.
  void SetData(int type);
  void Bind(Binder& bind) override;

 private:
  void OnBtnMultiple();
  void OnBtnBack();

  Ref<Node> ContentRoot, ScrollRoot, BtnBack, BtnMultiple;
  Ref<ScrollView> Scroll;
};

}  // namespace velkars
