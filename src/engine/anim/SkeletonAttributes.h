#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/scene/TemplateRegistry.h"

namespace velkars {

// The path of a built-in skeleton, or the name of one in the template's own bundle.
DECLARE_ATTRIBUTE_PARSER(SkeletonDataPtr);

// Gives a clone the data, the skin and the loop on track 0.
void CopySkeleton(const Skeleton& from, Skeleton& to);
// Throws on an unknown name.
void StartSkeletonLoop(Skeleton& skeleton, std::string_view animation);
void ChooseSkeletonSkin(Skeleton& skeleton, std::string_view skin);

// What every kind of skeleton takes in a template. "data" must come first.
template <class T>
RegisterComponent<T> RegisterSkeleton(std::string tag) {
  return RegisterComponent<T>(std::move(tag))
      .template Attribute<SkeletonDataPtr>("data", &Skeleton::SetData)
      .Attribute("skin", ChooseSkeletonSkin)
      .Attribute("animation", StartSkeletonLoop)
      .Copy(CopySkeleton)
      .Property("speed", &Skeleton::TimeScale, &Skeleton::SetTimeScale);
}

}  // namespace velkars
