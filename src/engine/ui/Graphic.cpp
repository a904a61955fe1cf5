/*
 * Registers the template attributes of drawable components and draws their cached geometry,
 * rebuilding it only on the first draw after an invalidation. Colour arrives as a tint with each
 * draw, so changing it needs no rebuild.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderAttributes.h"
#include "engine/scene/TemplateRegistry.h"

namespace velkars {
namespace {

const auto kGraphic = RegisterComponent<Graphic>("Graphic")
                          .Property("color", &Graphic::GetColor, &Graphic::SetColor)
                          .Property("opacity", &Graphic::Alpha, &Graphic::SetAlpha)
                          .Property("material", &Graphic::material)
                          .Property("blend", &Graphic::blend)
                          .Attribute<bool>("raycast", &Graphic::SetRaycastTarget)
                          .Copy([](Graphic& from, Graphic& to) { to.raycastTarget = from.raycastTarget; });

}  // namespace

void Graphic::Draw(DrawList& list, const Mat4& toWorld, Color tint) {
  // The flag is cleared before building, so an invalidation raised inside BuildGeometry survives
  // to the next draw.
  if (std::exchange(stale_, false)) {
    geometry_.Clear();
    BuildGeometry(geometry_);
  }
  if (!geometry_.IsEmpty()) list.Add(geometry_, toWorld, {MainTexture(), tint, blend, material.get()});
}

}  // namespace velkars
