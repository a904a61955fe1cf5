/*
 * Lets a tester drag a panel about, fold its buttons away and set the time scale. A panel is made
 * beside the top bar when the test server hook fires, unless one is there.
 */
#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/topbar/TopBarController.h"

namespace velkars {

namespace {

// A floating panel that changes the game's speed. It appears on test servers.
class PopTestCtrl : public Component {
  void Bind(Binder& bind) override { BIND(bind, RectRoot, TrfBtnRoot, OnBtnOpen, OnBtnSpeed); }

  void OnWake() override {
    RectRoot->GetOrAdd<EventTrigger>()->Dragged.Connect(this, [this](PointerEvent& event) {
      const auto point = Canvas::ScreenToLocal(*RectRoot->Parent(), event.position);
      // Without a point the panel stays where it was.
      if (point) RectRoot->SetLocalPosition(Vec3(*point, 0));
    });
  }

  void OnBtnOpen() { TrfBtnRoot->SetActive(!TrfBtnRoot->IsActive()); }
  void OnBtnSpeed(float scale) { Time::SetScale(scale); }

  Ref<Node> RectRoot, TrfBtnRoot;
};

const bool kHooked = Hooks().TestServerEntered.Add([] {
  Node* layer = GameManager::Instance->TopBar->GetNode()->Parent();
  // The name given here is the one Find looks for on the next entry.
  if (!layer->Find("PopTest")) Instantiate("Prefabs/General/PopTest", layer)->SetName("PopTest");
});

}  // namespace

REGISTER_COMPONENT(PopTestCtrl);

}  // namespace velkars
