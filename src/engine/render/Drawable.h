#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace velkars {

class Camera;
class DrawList;

// Where and when something is drawn. Within a camera the order is: opaque things, then sorting layer, sorting order,
// far before near, and the order of showing.
struct DrawPlacement {
  enum class Space {
    World,   // Seen through `camera`, or without one through every camera whose mask has `layer`.
    Screen,  // In pixels from the target's bottom left: in `camera`'s pass, or without one above all cameras.
  };

  Space space = Space::World;
  const Camera* camera = nullptr;
  int layer = 0;
  int sortingLayer = 0;
  int sortingOrder = 0;
  Vec3 position{0, 0, 0};  // Gives the depth. In screen space, z is the distance from the camera.
  bool opaque = false;
};

// Anything that hands geometry to the renderer: a canvas, a sprite, a skeleton. Neither operation is called in frames
// that are not drawn, so work that only pictures need belongs in Draw. They must not change the scene.
class Drawable {
 public:
  virtual DrawPlacement Placement() const = 0;
  // Called once for each view that sees it; `camera` is none above all cameras.
  virtual void Draw(DrawList& list, const Camera* camera) = 0;

  struct Entry {
    Drawable* drawable;
    std::uint64_t serial;  // Rises in the order of showing.
  };
  static const std::vector<Entry>& AllDrawn();

 protected:
  Drawable() = default;
  Drawable(const Drawable&) {}
  Drawable& operator=(const Drawable&) { return *this; }
  virtual ~Drawable() { SetDrawn(false); }

  // Joins or leaves the renderer's list; call it when enabled and disabled.
  void SetDrawn(bool drawn);

 private:
  int drawIndex_ = -1;
};

// The rank of a sorting layer listed in assets/SortingLayers.txt; "Default" is 0. Throws on an unknown name.
int SortingLayerByName(std::string_view name);

}  // namespace velkars
