#pragma once

#include <string>
#include <vector>

#include "engine/world/MeshRenderer.h"

namespace velkars {

class Terrain;

// The small things that make a map's ground a place: rocks, trees and ruins of its skin, in one mesh, strewn over the
// grid the same way on every visit and kept clear of the points listed.
class ScoutScenery : public MeshRenderer {
 public:
  // `origin` is where the grid's point 0:0 lies on the ground.
  void Build(const std::string& skin, const Terrain& ground, float origin, const std::vector<std::string>& keepClear,
             unsigned seed);
  int PropCount() const { return props_; }

 private:
  int props_ = 0;
};

}  // namespace velkars
