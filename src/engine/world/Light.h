#pragma once

#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldRenderer.h"

namespace velkars {

// Sunlight along its node's +z for the shaders that are lit, which read it as "_LightDirection" (towards the light),
// "_LightColor" and "_AmbientColor". With shadows on, it also draws the shadow of every MeshRenderer that casts one,
// flattened along the light onto the active terrain or, without one, onto the plane y = `shadowPlane`.
class Light : public WorldRenderer {
 public:
  // The first enabled light.
  static Light* Main();

  Vec3 Direction() const;
  // The shadows of the casters, in the world, in one colour.
  void BuildShadows(Geometry& into) const;
  // Where a point of the world falls along the light.
  Vec3 ShadowPoint(Vec3 world) const;

  Color color{1, 0.97f, 0.9f, 1};
  float intensity = 1;
  Color ambient{0.45f, 0.48f, 0.55f, 1};
  bool shadows = false;
  float shadowStrength = 0.35f;
  float shadowPlane = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  void DrawShape(DrawList& list, const Camera& camera, Paint paint) override;
  void Publish();
  Vec3 published_{0, 0, 0};
  Color publishedColor_ = Color::Clear();
  Color publishedAmbient_ = Color::Clear();
};

}  // namespace velkars
