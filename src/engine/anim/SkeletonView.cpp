/*
 * Registers the UI skeleton under the name "Skeleton", advances it by the frame's delta time and
 * draws its slots with its blend and material.
 */
#include "engine/anim/SkeletonView.h"

#include "engine/anim/SkeletonAttributes.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Time.h"

namespace velkars {

const auto kSkeletonView = RegisterSkeleton<SkeletonView>("Skeleton");

void SkeletonView::Draw(DrawList& list, const Mat4& toWorld, Color tint) {
  DrawSlots(list, toWorld, {.tint = tint, .blend = blend, .material = material.get()});
}

void SkeletonView::OnFrame() { Advance(Time::Delta()); }

}  // namespace velkars
