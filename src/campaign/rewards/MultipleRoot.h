#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class ScrollView;

// A button, shown while rewards are multiplied, and the list of those periods that opens from it.
class MultipleRoot : public Component {
 public:
  static constexpr int kEventStages = 5;

  // Lists the event stages' periods for kEventStages, and all the others for any other type.
  void SetData(int type);
  // Closes the list when it is open, as when the panel it was opened over is left.
  void Close();
  void Bind(Binder& bind) override;

 private:
  void OnBtnMultiple();
  void OnBtnBack();

  Ref<Node> ContentRoot, ScrollRoot, BtnBack, BtnMultiple;
  Ref<ScrollView> Scroll;
  // While the list is open the back key closes it, rather than leaving the map under it.
  BackKeyHold backKey_{this};
};

}  // namespace velkars
