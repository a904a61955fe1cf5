#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Ray.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

// Looks along its node's +z, with +x to the right and +y up. Screen points are pixels from the bottom left of the
// screen or target texture, viewport points run from 0 to 1, and the z of either is the distance in front of the
// camera.
class Camera : public Component {
 public:
  enum class Clear { Color, Depth };

  // The first enabled camera whose node is tagged "MainCamera".
  static Camera* Main();
  // The enabled cameras, lowest depth first.
  static std::vector<Camera*> All();

  Rect PixelRect() const;
  float Aspect() const;
  Vec3 Forward() const;
  Mat4 View() const;
  Mat4 Projection() const;
  // The height of the view in world units at that distance.
  float ViewHeightAt(float distance) const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewportPoint) const;
  Vec3 WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
  Vec3 ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
  Ray ScreenPointToRay(Vec2 screen) const;

  // Zooms a perspective camera; the tween ends with the camera.
  Tween TweenFieldOfView(float to, float seconds);

  // Fills a render target with a blur of this camera's next drawn picture.
  void CaptureBlurred(const TexturePtr& target, BlurSettings settings = {});

  bool orthographic = true;
  float orthographicSize = 3.6f;  // Half the view's height.
  float fieldOfView = 60;         // Vertical, in degrees.
  float minAspect = 0;            // On a narrower screen the view grows taller, and keeps its width.
  float nearClip = 0.1f;
  float farClip = 1000;
  float depth = 0;
  std::uint32_t cullingMask = ~0u;
  Rect viewport{0, 0, 1, 1};
  Clear clear = Clear::Color;
  Color background{0, 0, 0, 1};
  TexturePtr targetTexture;
  int blurPasses = 0;  // Above 0, all that the camera shows is blurred in every frame.

  // Emitted in every frame, drawn or not: the first before any camera draws, the second after all have.
  Signal<> PreRender;
  Signal<> PostRender;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 TargetSize() const;
};

}  // namespace velkars
