#pragma once

#include <optional>

#include "engine/scene/Template.h"
#include "home/secretary/MainSceneDialogController.h"

namespace velkars {

class Camera;
class LayeredModel;

// On a model's template: where it stands, and how much of the world the camera shows at 16:9.
struct V2DModelOffset : Component {
  void Bind(Binder& bind) override;

  float OffsetX = 0, OffsetY = 0, CameraSize = 3.6f;
};

// Shows one layered model before its camera, at the place of a node of the canvas.
class Verd2DMainController : public Component {
 public:
  void LoadModel(const Template& model, Node& place);
  void ClearModel();
  bool HasModel() const { return static_cast<bool>(V2DModel); }
  void ShowModel(bool show) { ModelRoot->SetActive(show); }
  // Plays the motion of the area at a screen point, if there is one.
  std::optional<TouchArea> Touch(Vec2 screenPoint);

  void Bind(Binder& bind) override;

 private:
  void OnLateFrame() override;

  Ref<Camera> V2DCamera;
  Ref<Node> ModelRoot, place_;
  Ref<LayeredModel> V2DModel;
  float cameraSize_ = 3.6f;
};

}  // namespace velkars
