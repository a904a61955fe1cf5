#include "engine/anim/SkeletonRenderer.h"

#include "engine/anim/SkeletonAttributes.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Time.h"

namespace velkars {

const auto kSkeletonRenderer =
    RegisterSkeleton<SkeletonRenderer>("SkeletonRenderer")
        .Property("color", &SkeletonRenderer::GetColor, &SkeletonRenderer::SetColor)
        .Property("alpha", &SkeletonRenderer::Alpha, &SkeletonRenderer::SetAlpha)
        .Property("sortingLayer", &SkeletonRenderer::SortingLayer, &SkeletonRenderer::SetSortingLayer)
        .Property("order", &SkeletonRenderer::SortingOrder, &SkeletonRenderer::SetSortingOrder);

void SkeletonRenderer::SetSortingLayer(std::string name) {
  sortingLayer_ = SortingLayerByName(name);
  sortingLayerName_ = std::move(name);
}

void SkeletonRenderer::OnFrame() { Advance(Time::Delta()); }

DrawPlacement SkeletonRenderer::Placement() const {
  return {.layer = GetNode()->Layer(),
          .sortingLayer = sortingLayer_,
          .sortingOrder = sortingOrder_,
          .position = GetNode()->Position()};
}

void SkeletonRenderer::Draw(DrawList& list, const Camera*) {
  if (color_.a > 0) DrawSlots(list, GetNode()->WorldMatrix(), {.tint = color_, .material = material_.get()});
}

}  // namespace velkars
