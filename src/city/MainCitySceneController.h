#pragma once

#include "app/scene/SceneRoot.h"
#include "engine/scene/Template.h"

namespace velkars {

class CanvasGroup;
class MainCityView;

// The city's scene root: makes the map and the popups on first use, and holds the anchors that buildings use.
class MainCitySceneController : public SceneRoot {
 public:
  static constexpr float kStartPosition = 0.1235f;

  void InitializeScene() override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void OnExitScene() override;
  void StartMainCityView();
  void DestroyMainCityView(float position);

  MainCityView* Map();
  // A view of the popup layer, by the name of its template.
  template <class View>
  View* Pop() {
    return Panel<View>(View::kName);
  }

  void Bind(Binder& bind) override;

  Ref<Node> TrfFollowUIRoot, TrfArrLeft, TrfArrRight;
  Ref<CanvasGroup> CGMask;
  Ref<Node> RectRightBuild4RedIcon, RectLeftBuild4RedIcon, RectRightBuild5RedIcon, RectLeftBuild5RedIcon;
  float CurrPos = kStartPosition;

 private:
  Lazy<MainCityView> mMainCityView{"Prefabs/MainCityScene/MainCityView"};
};

}  // namespace velkars
