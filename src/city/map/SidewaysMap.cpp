/*
 * Turns pointer movement into a glide and shows a position by shifting the sprite layers. Press
 * notes where the finger starts, Drag sets a speed from its movement, and Glide spends that speed
 * step by step; the caller then passes CurPost on to be drawn.
 */
#include "city/map/SidewaysMap.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/Ui.h"
#include "engine/world/Colliders.h"
#include "engine/world/Physics.h"
#include "engine/world/SpriteRenderer.h"

namespace velkars {

namespace {

constexpr float kSlackPixels = 2;

}  // namespace

void SidewaysMap::BindMap(Binder& bind) { BIND(bind, BackGround_List, Speed, Elastic); }

// The right edge's x is half the visible width only while the camera is centred on x = 0.
void SidewaysMap::MeasureScreen() { SceneWidth = Camera::Main()->ViewportToWorldPoint({1, 1, 0}).x; }

void SidewaysMap::SetBackGroundPost(float position) const {
  const float share = std::clamp(position, 0.0f, 1.0f);
  for (const Ref<SpriteRenderer>& layer : BackGround_List) {
    // With SceneWidth 5, a layer 30 wide goes from -5 at position 0 to -25 at position 1. A wider
    // layer travels further for the same share, so layers can move at different speeds.
    const float x = -share * (layer->Size().x - 2 * SceneWidth) - SceneWidth;
    layer->GetNode()->SetLocalPosition({x, layer->GetNode()->LocalPosition().y, 0});
  }
}

void SidewaysMap::Press() {
  OldMP = Input::PointerPosition().x;
  isClick = true;
}

void SidewaysMap::Drag() {
  const float x = Input::PointerPosition().x;
  const float moved = x - std::exchange(OldMP, x);
  // OldMP has already advanced, so small moves do not add up: a slow drag of 2 pixels a frame
  // still counts as a tap.
  if (std::abs(moved) <= kSlackPixels) return;
  isClick = false;
  CurSpeed = Speed * Time::Delta() * moved;
}

bool SidewaysMap::Glide() {
  if (CurSpeed == 0) return false;
  CurPost = std::max(MinPost, std::min(CurPost - CurSpeed, MaxPost));
  // With Elastic 0.02, a speed of 0.05 falls to 0.03, then 0.01, then 0. The drop is per call, not
  // per second, and an Elastic of 0 never slows the glide.
  CurSpeed = std::abs(CurSpeed) <= Elastic ? 0 : CurSpeed - std::copysign(Elastic, CurSpeed);
  return true;
}

Node* SidewaysMap::NodeUnderPointer() {
  const Collider* hit = Physics::OverlapPoint(Camera::Main()->ScreenToWorldPoint(Vec3(Input::PointerPosition(), 0)));
  return hit ? hit->GetNode() : nullptr;
}

bool IsInView(Vec3 world) {
  const Vec3 point = Camera::Main()->WorldToViewportPoint(world);
  return point.z > 0 && point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

std::optional<Vec2> ProjectInto(const Node& node, Vec3 world) {
  const Camera* camera = Camera::Main();
  if (!camera) return {};
  return Canvas::ScreenToLocal(node, Vec2(camera->WorldToScreenPoint(world)));
}

}  // namespace velkars
