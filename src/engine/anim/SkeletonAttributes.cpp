/*
 * Connects skeletons to template attributes: it loads the data, starts a loop, chooses a skin and
 * copies these to a clone, and turns unknown names into errors.
 */
#include "engine/anim/SkeletonAttributes.h"

#include "engine/core/Error.h"
#include "engine/media/Resources.h"

namespace velkars {

SkeletonDataPtr AttributeParser<SkeletonDataPtr>::Parse(std::string_view text) {
  SkeletonDataPtr data = Resources::Load<SkeletonData>(text);
  if (!data && !text.empty()) Fail("there is no skeleton \"{}\"", text);
  return data;
}

void CopySkeleton(const Skeleton& from, Skeleton& to) {
  // The data goes first, because SetData clears the tracks and resets the skin. A one-shot on
  // track 0 is not carried over, and a loop starts from its beginning.
  to.SetData(from.Data());
  to.SetSkin(from.Skin());
  if (const MotionPtr motion = from.Current(0); motion && motion->Loops()) to.Play(0, motion->Name(), Repeat::Loop);
}

void StartSkeletonLoop(Skeleton& skeleton, std::string_view animation) {
  // Checked beforehand, because Play would only log the error and carry on.
  if (!skeleton.HasAnimation(animation)) Fail("the skeleton has no animation \"{}\"", animation);
  skeleton.Play(0, animation, Repeat::Loop);
}

void ChooseSkeletonSkin(Skeleton& skeleton, std::string_view skin) {
  if (!skeleton.SetSkin(skin)) Fail("the skeleton has no skin \"{}\"", skin);
}

}  // namespace velkars
