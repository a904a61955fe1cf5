/*
 * Registers the world skeleton, advances it by the frame's delta time and draws its slots at the
 * node's world matrix unless the tint is fully transparent.
 */
#include "engine/anim/SkeletonRenderer.h"

#include "engine/anim/SkeletonAttributes.h"
#include "engine/scene/Time.h"

namespace velkars {

const auto kSkeletonRenderer = RegisterSkeleton<SkeletonRenderer>("SkeletonRenderer");

void SkeletonRenderer::OnFrame() { Advance(Time::Delta()); }

void SkeletonRenderer::DrawShape(DrawList& list, const Camera&, Paint paint) {
  if (paint.tint.a > 0) DrawSlots(list, GetNode()->WorldMatrix(), paint);
}

}  // namespace velkars
