#pragma once

#include <optional>
#include <vector>

#include "engine/render/Ray.h"
#include "engine/scene/Component.h"
#include "engine/world/Mesh.h"

namespace velkars {

// A shape that Physics finds while it is enabled. Nothing is simulated.
class Collider : public Component {
 public:
  // How far along the ray, in the world, the shape is first met.
  virtual std::optional<float> Intersect(const Ray& ray) const = 0;
  virtual bool Contains(Vec3 worldPoint) const = 0;

  static const std::vector<Ref<Collider>>& All();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Triangles that are hit from either side. Only a closed mesh contains points.
class MeshCollider : public Collider {
 public:
  std::optional<float> Intersect(const Ray& ray) const override;
  bool Contains(Vec3 worldPoint) const override;

  MeshPtr mesh;  // None takes that of the node's MeshRenderer.

 private:
  std::vector<float> Crossings(const Ray& ray) const;
};

// A box, which may be flat.
class BoxCollider : public Collider {
 public:
  std::optional<float> Intersect(const Ray& ray) const override;
  bool Contains(Vec3 worldPoint) const override;

  Vec3 center;
  Vec3 size{1, 1, 1};

 private:
  std::vector<float> Crossings(const Ray& ray) const;
};

// An outline on the node's xy plane, which may be concave. It contains points at any z.
class PolygonCollider : public Collider {
 public:
  std::optional<float> Intersect(const Ray& ray) const override;
  bool Contains(Vec3 worldPoint) const override;
  void SetRect(const Rect& rect);

  std::vector<Vec2> points;
};

}  // namespace velkars
