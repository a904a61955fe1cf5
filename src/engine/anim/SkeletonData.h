#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace velkars {

class Json;

struct SkeletonEvent {
  float time = 0;
  std::string name;
  std::string text;
  float number = 0;
  int integer = 0;
};

// Keys over the channels of a pose: five for each bone, then five for each slot.
struct SkeletonClip {
  enum class Ease { Linear, Smooth, Step };
  struct Curve {
    float At(float time) const;

    int channel = 0;
    Ease ease = Ease::Linear;
    std::vector<Vec2> keys;  // Time and value.
  };

  std::string name;
  float duration = 0;
  std::vector<Curve> curves;
  std::vector<SkeletonEvent> events;  // In time order.
};

// A rig with its pictures and animations, shared by every skeleton that shows it. Design pixels, y up, degrees.
struct SkeletonData {
  enum BoneChannel { kX, kY, kRotation, kScaleX, kScaleY };
  enum SlotChannel { kRed, kGreen, kBlue, kAlpha, kChoice };
  static constexpr int kChannels = 5;
  static constexpr int kNone = -1;

  struct Bone {
    std::string name;
    int parent = kNone;  // Always an earlier bone.
    float sway = 0;      // How far it trails behind its parent's movement in a layered model.
  };
  struct Picture {
    int choice = 0;
    int skin = 0;
    SpritePtr sprite;
    Rect rect;  // In the bone's space.
    Rect uv;
  };
  struct Slot {
    std::string name;
    int bone = 0;
    bool isAdditive = false;
    std::vector<Picture> pictures;
  };
  struct HitArea {
    std::string name;
    int bone = 0;
    Rect rect;
  };

  // Throws when the description does not hold together.
  static std::shared_ptr<SkeletonData> Parse(std::string name, const Json& description,
                                             const std::function<SpritePtr(std::string_view)>& loadPicture);

  const SkeletonClip* FindAnimation(std::string_view animation) const;
  // These answer kNone for an unknown name.
  int FindBone(std::string_view bone) const;
  int FindSlot(std::string_view slot) const;
  int FindSkin(std::string_view skin) const;
  // For a rig about to be shown: starts decoding its pictures, as Texture::DecodeAheadToShow says.
  void DecodePicturesAhead() const;

  int SlotChannelStart(int slot) const { return (static_cast<int>(bones.size()) + slot) * kChannels; }
  bool IsChoiceChannel(int channel) const { return channel >= SlotChannelStart(0) && channel % kChannels == kChoice; }

  std::string name;
  std::vector<Bone> bones;
  std::vector<Slot> slots;         // Back to front.
  std::vector<std::string> skins;  // The first has what the others leave out.
  std::vector<HitArea> hitAreas;
  std::vector<SkeletonClip> animations;
  std::vector<float> restPose;
  float defaultMixSeconds = 0;
};

using SkeletonDataPtr = std::shared_ptr<SkeletonData>;

}  // namespace velkars
