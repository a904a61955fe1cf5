#include "app/Game.h"
#include "bossrush/act/BossRushMapController.h"
#include "engine/ui/ScrollView.h"

namespace velkars {

namespace {

// The node map's scroll view: a drag interrupts the camera, and while a battle is pending the map springs back to
// the current node.
class BossRushScroll : public ScrollView {
 public:
  void OnWake() override {
    ScrollView::OnWake();
    MapController = GetNode()->GetInParents<BossRushMapController>();
  }

  void OnBeginDrag(PointerEvent& event) override {
    if (horizontal && vertical && MapController && MapController->Seq) MapController->OnInterruptTween();
    ScrollView::OnBeginDrag(event);
  }

  void OnEndDrag(PointerEvent& event) override {
    ScrollView::OnEndDrag(event);
    if (horizontal && vertical && MapController && MapController->MapState == BossRushMapController::kHalted) {
      StopMovement();
      MapController->CenterNode();
    }
  }

  Ref<BossRushMapController> MapController;
};
REGISTER_COMPONENT(BossRushScroll);

}  // namespace
}  // namespace velkars
