#pragma once

#include <vector>

#include "engine/world/WorldRenderer.h"

namespace velkars {

// A ribbon through points that always faces the camera. Its material's picture is stretched from start to end.
class LineRenderer : public WorldRenderer {
 public:
  void SetWidth(float width) { startWidth = endWidth = width; }

  std::vector<Vec3> points;
  bool worldSpace = true;
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor;
  Color endColor;
  float tileLength = 0;  // Above 0, the picture repeats every so many units instead.

 private:
  void DrawShape(DrawList& list, const Camera& camera, Paint paint) override;
  std::vector<Vec3> WorldPath() const;
};

}  // namespace velkars
