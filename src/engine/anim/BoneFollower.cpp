/*
 * Places a node on a bone of a skeleton. Follow sets the target and calls Snap, which converts the
 * bone's origin into the space of the node's parent; turn, scale and depth are taken over only
 * when their flags are set.
 */
#include "engine/anim/BoneFollower.h"

#include "engine/anim/Skeleton.h"
#include "engine/scene/TemplateRegistry.h"

namespace velkars {

const auto kBoneFollower = RegisterComponent<BoneFollower>("BoneFollower")
                               .Reference("skeleton", &BoneFollower::skeleton)
                               .Property("bone", &BoneFollower::bone)
                               .Property("follow-rotation", &BoneFollower::followsRotation)
                               .Property("follow-scale", &BoneFollower::followsScale)
                               .Property("follow-depth", &BoneFollower::followsDepth);

void BoneFollower::Follow(NodeArg skeletonNode, std::string boneName) {
  skeleton = skeletonNode.Get();
  bone = std::move(boneName);
  Snap();
}

void BoneFollower::Snap() {
  const Skeleton* followed = skeleton ? skeleton->Get<Skeleton>() : nullptr;
  const auto place = followed ? followed->FindBone(bone) : std::nullopt;
  // Without a skeleton or bone the node stays where it is.
  if (!place) return;

  Node& node = *GetNode();
  const auto inParent = [&](Vec2 point) {
    const Vec3 local(point * followed->UnitsPerPixel(), 0);
    // A direct child of the skeleton already shares this space.
    if (node.Parent() == skeleton) return local;
    const Vec3 world = skeleton->LocalToWorld(local);
    return node.Parent() ? node.Parent()->WorldToLocal(world) : world;
  };
  const Vec3 origin = inParent(place->origin);
  node.SetLocalPosition({origin.x, origin.y, followsDepth ? origin.z : node.LocalPosition().z});
  if (followsRotation) {
    // The turn comes from a second point, 100 along the bone's x axis, put through the same
    // conversion, so turns between skeleton and parent count too.
    const BoneTransform turned{.xAxis = inParent(place->Apply({100, 0})) - origin};
    node.SetLocalEuler({0, 0, turned.Degrees()});
  }
  if (followsScale) node.SetLocalScale(Vec3(place->Scale(), 1));
}

}  // namespace velkars
