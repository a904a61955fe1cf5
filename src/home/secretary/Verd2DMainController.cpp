/*
 * Keeps a layered model lined up with a node of the canvas and finds which part of it was touched.
 * LoadModel replaces the old model and remembers the node; OnLateFrame then moves ModelRoot after
 * that node.
 */
#include "home/secretary/Verd2DMainController.h"

#include "app/Game.h"
#include "engine/anim/LayeredModel.h"
#include "engine/render/Camera.h"

namespace velkars {

namespace {

// In the order of TouchArea, since Touch casts the index. Each name also begins the name of its
// motion, as in HeadTouch.
constexpr const char* kAreaNames[] = {"Head", "Breast", "Body", "Leg"};
constexpr float kDesignAspect = 16.f / 9;

}  // namespace

REGISTER_COMPONENT(V2DModelOffset);
REGISTER_COMPONENT(Verd2DMainController);

void V2DModelOffset::Bind(Binder& bind) { BIND(bind, OffsetX, OffsetY, CameraSize); }
void Verd2DMainController::Bind(Binder& bind) { BIND(bind, V2DCamera, ModelRoot); }

void Verd2DMainController::LoadModel(const Template& model, Node& place) {
  ClearModel();
  Node* instance = model.Instantiate(ModelRoot);
  V2DModel = instance->Require<LayeredModel>();
  place_ = &place;
  if (const auto* offset = instance->Get<V2DModelOffset>()) {
    cameraSize_ = offset->CameraSize;
    instance->SetLocalPosition(Vec3(offset->OffsetX, offset->OffsetY, 0));
  }
}

// The model goes at the end of the frame; until then it no longer counts as shown.
void Verd2DMainController::ClearModel() {
  ModelRoot->DestroyChildren();
  V2DModel = nullptr;
}

// At 4:3 the factor is 16/9 * 3/4 = 1.33, so a size of 3.6 becomes 4.8. Screens wider than 16:9
// keep the size as it is.
void Verd2DMainController::OnLateFrame() {
  if (!V2DModel) return;
  // A narrower screen heightens the canvas, and the camera's view with it.
  V2DCamera->orthographicSize = cameraSize_ * std::max(1.f, kDesignAspect * Screen::Size().y / Screen::Size().x);
  const Vec3 point = V2DCamera->ScreenToWorldPoint(Vec3(Canvas::ScreenRect(*place_).Center(), 0));
  if (const Vec3 wanted(point.x, point.y, 0); ModelRoot->Position() != wanted) ModelRoot->SetPosition(wanted);
}

// Needs a loaded model, so callers ask HasModel first.
std::optional<TouchArea> Verd2DMainController::Touch(Vec2 screenPoint) {
  const std::vector<std::string> hits = V2DModel->HitAreas(V2DCamera->ScreenPointToRay(screenPoint));
  // The order of kAreaNames decides, not that of the hits: Leg and Head together give Head.
  const auto name = std::ranges::find_first_of(kAreaNames, hits);
  if (name == std::end(kAreaNames)) return std::nullopt;
  V2DModel->PlayMotion(std::string(*name) + "Touch");
  Log::Debug("{}", *name);
  return static_cast<TouchArea>(name - kAreaNames);
}

}  // namespace velkars
