/*
 * Reads a rig from compressed JSON and answers lookups by name and curve values by time. Parse
 * works in the order of dependence: skins and bones first, then the slots and areas that refer to
 * them, then the rest pose and the clips, whose channels are counted from bones and slots. Indices
 * and curve keys are checked here, so that playback can use them without checks of its own.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Compression.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/media/Bundle.h"

namespace velkars {
namespace {

int Index(const Json& value, size_t count, const char* of) {
  const int index = value.Int();
  if (index < 0 || static_cast<size_t>(index) >= count) Fail("there is no {} {}", of, index);
  return index;
}

float Number(const Json& list, size_t index) {
  const float number = list[index].Float();
  if (!std::isfinite(number)) Fail("a number is out of range");
  return number;
}

Rect ReadRect(const Json& list) { return {Number(list, 0), Number(list, 1), Number(list, 2), Number(list, 3)}; }

// Takes the first of several items with the same name.
template <class Named>
int IndexOf(const std::vector<Named>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Named::name);
  return found == items.end() ? SkeletonData::kNone : static_cast<int>(found - items.begin());
}

SkeletonClip ReadClip(const Json& row, size_t channelCount) {
  SkeletonClip clip{row.Text("name"), row.Float("seconds")};
  if (!std::isfinite(clip.duration) || clip.duration < 0) Fail("{} has no valid length", clip.name);
  for (const Json& curve : row["curves"]) {
    auto& added = clip.curves.emplace_back();
    added.channel = Index(curve["channel"], channelCount, "channel");
    // The 3 is the number of Ease values and must grow with the enum, whose order the numbers in
    // the file follow.
    added.ease = static_cast<SkeletonClip::Ease>(Index(curve["ease"], 3, "ease"));
    for (const Json& key : curve["keys"]) added.keys.emplace_back(Number(key, 0), Number(key, 1));
    // Curve::At searches the keys by time and reads the first without a test, so they must be
    // sorted and not empty. Two keys may share a time, which makes the value jump.
    if (added.keys.empty() || !std::ranges::is_sorted(added.keys, {}, [](Vec2 key) { return key.x; })) {
      Fail("{} has a curve without keys in time order", clip.name);
    }
  }
  for (const Json& event : row["events"]) {
    // In a clip of 2 seconds, an event at 2.5 moves to 2 and goes out with the completion.
    clip.events.push_back({Clamp(event.Float("time"), 0, clip.duration), event.Text("name"), event.TextOr("text"),
                           event.FloatOr("number"), event.IntOr("integer")});
  }
  // Stable, so events at the same time are reported in the order in which the file lists them.
  std::ranges::stable_sort(clip.events, {}, &SkeletonEvent::time);
  return clip;
}

const auto kDecoder = AssetDecoder::Of<SkeletonData>("skeleton", [](const AssetFile& file, Bundle& bundle) {
  return SkeletonData::Parse(file.name, Json::Parse(Gunzip(file.bytes)),
                             [&](std::string_view picture) { return bundle.LoadPart(picture); });
});

}  // namespace

float SkeletonClip::Curve::At(float time) const {
  // Finds the first key later than the time. Before the first key its value holds, and after the
  // last key the last one's.
  const auto after = std::ranges::upper_bound(keys, time, {}, [](Vec2 key) { return key.x; });
  if (after == keys.begin()) return after->y;
  const Vec2 before = after[-1];
  if (after == keys.end() || ease == Ease::Step) return before.y;
  // The later key lies strictly after the time and the earlier one does not, so the divisor is
  // never zero. For keys (0, 0) and (2, 10), time 0.5 gives t = 0.25: 2.5 when linear, about 1.56
  // when smooth.
  const float t = (time - before.x) / (after->x - before.x);
  return Lerp(before.y, after->y, ease == Ease::Smooth ? t * t * (3 - 2 * t) : t);
}

SkeletonDataPtr SkeletonData::Parse(std::string name, const Json& description,
                                    const std::function<SpritePtr(std::string_view)>& loadPicture) {
  auto data = std::make_shared<SkeletonData>();
  data->name = std::move(name);
  data->defaultMixSeconds = description.FloatOr("mix");
  for (const Json& skin : description["skins"]) data->skins.push_back(skin.Text());
  for (const Json& bone : description["bones"]) {
    // The count is that of the bones read so far, so the fourth bone may name only 0 to 2 as its
    // parent. This rules out cycles and lets Skeleton::Bones work in a single pass.
    const int parent = bone.Has("parent") ? Index(bone["parent"], data->bones.size(), "earlier bone") : kNone;
    data->bones.push_back({bone.Text("name"), parent, bone.FloatOr("sway")});
  }
  for (const Json& row : description["slots"]) {
    Slot slot{row.Text("name"), Index(row["bone"], data->bones.size(), "bone"), row.Bool("additive")};
    for (const Json& picture : row["pictures"]) {
      // The sprite is used right below for its uv, so loadPicture must return one or throw.
      const SpritePtr sprite = loadPicture(picture.Text("sprite"));
      slot.pictures.push_back({picture.Int("choice"), Index(picture["skin"], data->skins.size(), "skin"), sprite,
                               ReadRect(picture["rect"]), sprite->Uv()});
    }
    data->slots.push_back(std::move(slot));
  }
  for (const Json& area : description["areas"]) {
    data->hitAreas.push_back(
        {area.Text("name"), Index(area["bone"], data->bones.size(), "bone"), ReadRect(area["rect"])});
  }
  // Three bones and two slots make 25 channels. The rest pose gets a value for each, and a curve
  // may not name one beyond them.
  const size_t channelCount = (data->bones.size() + data->slots.size()) * kChannels;
  for (size_t channel = 0; channel < channelCount; ++channel) {
    data->restPose.push_back(Number(description["pose"], channel));
  }
  for (const Json& clip : description["animations"]) data->animations.push_back(ReadClip(clip, channelCount));
  return data;
}

void SkeletonData::DecodePicturesAhead() const {
  for (const Slot& slot : slots)
    for (const Picture& picture : slot.pictures)
      if (picture.sprite && picture.sprite->texture) picture.sprite->texture->DecodeAheadToShow();
}

// The pointer leads into the rig's own list, so it is good only as long as the rig is kept.
const SkeletonClip* SkeletonData::FindAnimation(std::string_view animation) const {
  const int index = IndexOf(animations, animation);
  return index == kNone ? nullptr : &animations[index];
}

int SkeletonData::FindBone(std::string_view bone) const { return IndexOf(bones, bone); }

int SkeletonData::FindSlot(std::string_view slot) const { return IndexOf(slots, slot); }

int SkeletonData::FindSkin(std::string_view skin) const {
  const auto found = std::ranges::find(skins, skin);
  return found == skins.end() ? kNone : static_cast<int>(found - skins.begin());
}

}  // namespace velkars
