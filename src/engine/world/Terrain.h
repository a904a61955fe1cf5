#pragma once

#include <vector>

#include "engine/world/MeshRenderer.h"

namespace velkars {

// Ground of heights on a regular grid, from its node's origin over `size` along x and z. It makes its own mesh, with
// texture coordinates across the whole ground, for its materials and a MeshCollider on its node.
class Terrain : public MeshRenderer {
 public:
  Terrain() { Rebuild(); }

  // The first enabled terrain.
  static Terrain* Active();

  // `columns` by `rows` samples, row by row from the low z; each side needs two at least. Throws on a wrong count.
  void SetHeights(int columns, int rows, std::vector<float> heights);
  // The ground's height in the world under a point of the world; outside, that of the nearest edge.
  float SampleHeight(Vec3 world) const;
  // Above that point, on the ground.
  Vec3 OnGround(Vec3 world) const { return {world.x, SampleHeight(world), world.z}; }
  float HeightAt(int column, int row) const { return heights_[static_cast<std::size_t>(row * columns_ + column)]; }
  // The least and the greatest of the heights.
  float Lowest() const { return lowest_; }
  float Highest() const { return highest_; }
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float LocalHeight(float x, float z) const;
  void Rebuild();

  Vec2 size_{10, 10};
  int columns_ = 2;
  int rows_ = 2;
  std::vector<float> heights_ = std::vector<float>(4, 0.0f);
  float lowest_ = 0, highest_ = 0;
};

}  // namespace velkars
