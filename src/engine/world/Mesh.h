#pragma once

#include <memory>

#include "engine/render/Geometry.h"
#include "engine/scene/Attribute.h"

namespace velkars {

using MeshPtr = std::shared_ptr<const Geometry>;

// Shapes one unit across, around the origin.
namespace Meshes {
const MeshPtr& Quad();   // Upright, on the xy plane.
const MeshPtr& Floor();  // On the xz plane.
const MeshPtr& Cube();
const MeshPtr& Sphere();
const MeshPtr& Cylinder();
}  // namespace Meshes

// "quad", "floor", "cube", "sphere", "cylinder", or triangles: "x y z [u v] | x y z [u v] | ...", three points each.
DECLARE_ATTRIBUTE_PARSER(MeshPtr);

}  // namespace velkars
