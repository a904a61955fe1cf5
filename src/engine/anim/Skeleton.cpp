/*
 * Plays animations on numbered tracks and turns them into bone transforms and textured quads. Play
 * and Queue put motions on a track; Advance moves their clocks, hands over to queued ones and
 * collects what happened, and only then tells the listeners. Changes to tracks and twists mark the
 * pose as stale, and Bones rebuilds both pose_ and bones_ on the next look. Drawing therefore
 * calls Bones before it reads pose_.
 */
#include "engine/anim/Skeleton.h"

#include <cmath>

#include "engine/render/DrawList.h"

namespace velkars {
namespace {

// Bounds the work of one step over very short loops, and the chain of motions that are still fading.
constexpr int kMaxLoopsPerStep = 16;
constexpr int kMaxFadingMotions = 4;
constexpr float kLongestLoopTime = 3600;

// The end of a lap reads as the start of the next: 4 in a loop of 2 seconds gives 0. A one-shot
// keeps its full time, and its curves then hold their last key.
float SkeletonClipTime(const Motion& motion) {
  return motion.Loops() && motion.Duration() > 0 ? std::fmod(motion.time, motion.Duration()) : motion.time;
}

// The time at which the current lap began: 7.5 in a loop of 2 seconds gives 6. Motions that do not
// loop, or have no length, count from 0.
double LoopStart(const Motion& motion) {
  if (!motion.Loops() || motion.Duration() <= 0) return 0;
  return std::floor(double{motion.time} / motion.Duration()) * motion.Duration();
}

}  // namespace

float BoneTransform::Degrees() const { return glm::degrees(std::atan2(xAxis.y, xAxis.x)); }

// A mirrored bone carries the minus sign on y, whichever axis was flipped, since Degrees follows
// the x axis. Axes (-1, 0) and (0, 1) read as 180 degrees with a scale of (1, -1).
Vec2 BoneTransform::Scale() const {
  const bool isMirrored = xAxis.x * yAxis.y < xAxis.y * yAxis.x;
  return {glm::length(xAxis), glm::length(yAxis) * (isMirrored ? -1.0f : 1.0f)};
}

Wait operator co_await(const MotionPtr& motion) {
  // The wait holds only a weak pointer, so it does not keep the motion alive; one that is gone
  // counts as ended.
  return Until([weak = std::weak_ptr<const Motion>(motion)] {
    const auto motion = weak.lock();
    return !motion || motion->HasEnded();
  });
}

// Marks every motion as left, so that a routine waiting on one it still holds can go on.
Skeleton::~Skeleton() { ClearTracks(); }

void Skeleton::SetData(SkeletonDataPtr data) {
  ClearTracks();
  data_ = std::move(data);
  twists_.assign(data_ ? data_->bones.size() : 0, 0);
  skin_ = 0;
  timeScale_ = 1;
  // Comes last, so that an override can already play animations of the new data and set twists for
  // its bones.
  OnDataChanged();
}

bool Skeleton::SetSkin(std::string_view skin) {
  const int index = data_ ? data_->FindSkin(skin) : SkeletonData::kNone;
  skin_ = std::max(index, 0);
  return index != SkeletonData::kNone;
}

std::string Skeleton::Skin() const { return data_ && !data_->skins.empty() ? data_->skins[skin_] : ""; }

bool Skeleton::HasAnimation(std::string_view animation) const { return data_ && data_->FindAnimation(animation); }

MotionPtr Skeleton::MakeMotion(std::string_view animation, Repeat repeat) const {
  auto motion = std::make_shared<Motion>();
  if (HasAnimation(animation)) {
    // This pointer shares ownership of the whole rig while it points at one clip, so the motion
    // stays usable after SetData has swapped the rig.
    motion->clip_ = {data_, data_->FindAnimation(animation)};
    motion->repeat_ = repeat;
    motion->mixSeconds = data_->defaultMixSeconds;
  } else {
    Log::Error("The skeleton \"{}\" has no animation \"{}\"", data_ ? data_->name : "", animation);
    // A clip with a name but no length or curves changes nothing in the pose and completes in the
    // next step.
    motion->clip_ = std::make_shared<SkeletonClip>(SkeletonClip{std::string(animation)});
  }
  return motion;
}

// Ends the waits on all motions of the track but keeps the current one in place, because Begin
// needs it as the motion to fade from.
void Skeleton::Leave(Track& track) {
  for (const MotionPtr& queued : track.queue) queued->hasLeft_ = true;
  track.queue.clear();
  if (track.current) track.current->hasLeft_ = true;
}

void Skeleton::Begin(Track& track, MotionPtr motion) {
  if (track.current) track.current->hasLeft_ = true;
  motion->fadingOut_ = std::move(track.current);
  track.current = std::move(motion);
  Motion* oldest = track.current.get();
  // Walks to the last motion that may still fade and cuts off what lies behind it. With six
  // motions played in quick succession, the sixth fades from the fifth to the second, and the
  // first is dropped.
  for (int depth = 0; depth < kMaxFadingMotions && oldest->fadingOut_; ++depth) oldest = oldest->fadingOut_.get();
  oldest->fadingOut_ = nullptr;
}

MotionPtr Skeleton::Play(int track, std::string_view animation, Repeat repeat) {
  MotionPtr motion = MakeMotion(animation, repeat);
  Leave(tracks_[track]);
  Begin(tracks_[track], motion);
  isPoseStale_ = true;
  return motion;
}

MotionPtr Skeleton::Queue(int track, std::string_view animation, Repeat repeat, float delay) {
  // An empty track has nothing to wait for, so the motion starts at once and the delay is not
  // used.
  if (!Current(track)) return Play(track, animation, repeat);
  MotionPtr motion = MakeMotion(animation, repeat);
  motion->delay_ = delay;
  return tracks_[track].queue.emplace_back(std::move(motion));
}

void Skeleton::FadeOutTrack(int track, float seconds) {
  if (!Current(track)) return;
  // A motion without curves leaves the pose of the lower tracks as it is, so mixing towards it
  // fades the old one out. It is marked as completed so that it signals nothing, and it stays on
  // the track without a name.
  auto nothing = std::make_shared<Motion>();
  nothing->clip_ = std::make_shared<SkeletonClip>();
  nothing->mixSeconds = seconds;
  nothing->hasCompleted_ = true;
  Leave(tracks_[track]);
  Begin(tracks_[track], std::move(nothing));
  isPoseStale_ = true;
}

void Skeleton::ClearTrack(int track) {
  if (const auto found = tracks_.find(track); found != tracks_.end()) Leave(found->second);
  tracks_.erase(track);
  isPoseStale_ = true;
}

void Skeleton::ClearTracks() {
  for (auto& [number, track] : tracks_) Leave(track);
  tracks_.clear();
  isPoseStale_ = true;
}

MotionPtr Skeleton::Current(int track) const {
  const auto found = tracks_.find(track);
  return found == tracks_.end() ? nullptr : found->second.current;
}

std::string Skeleton::CurrentName(int track) const { return Current(track) ? Current(track)->Name() : ""; }

void Skeleton::Advance(float seconds) {
  seconds *= timeScale_;
  // Written this way round, the test also turns away a NaN.
  if (!(seconds > 0)) return;
  isPoseStale_ = true;
  // Listeners may change the tracks, so none runs while the map is being walked. Each entry holds
  // its motion, which keeps the clip and its event alive until they are signalled.
  std::vector<Happening> happenings;
  for (auto& [number, track] : tracks_) AdvanceTrack(track, seconds, happenings);
  if (happenings.empty()) return;

  // Copies, because a listener may destroy this skeleton.
  const auto completed = MotionCompleted;
  const auto eventReached = EventReached;
  for (const auto& [motion, event] : happenings) {
    if (event) {
      motion->EventReached(*event);
      eventReached(*event);
    } else {
      motion->Completed();
      completed(*motion);
    }
  }
}

void Skeleton::AdvanceTrack(Track& track, float seconds, std::vector<Happening>& happenings) {
  // The wait is divided by the time scale, so a motion that stands still keeps its queue waiting.
  while (!track.queue.empty() && track.current->timeScale > 0) {
    const Motion& motion = *track.current;
    const float delay = track.queue.front()->delay_;
    const float handOver = delay > 0 ? delay : static_cast<float>(LoopStart(motion) + motion.Duration());
    // For a motion at 0.9 of 1 second and a step of 0.25, the wait is 0.1; the next motion then
    // starts and gets the remaining 0.15. The loop repeats because that one may also end within
    // the step.
    const float wait = std::max(handOver - motion.time, 0.0f) / motion.timeScale;
    if (wait > seconds) break;
    AdvanceMotion(track.current, std::max(handOver, motion.time), happenings);
    seconds -= wait;
    Begin(track, std::move(track.queue.front()));
    track.queue.pop_front();
  }
  AdvanceMotion(track.current, track.current->time + seconds * std::max(track.current->timeScale, 0.0f), happenings);

  for (Motion* motion = track.current.get(); motion->fadingOut_; motion = motion->fadingOut_.get()) {
    motion->mixed_ += seconds;
    if (motion->mixed_ >= motion->mixSeconds) {
      motion->fadingOut_ = nullptr;
      // Leaving here is needed: the loop's own step would go on to the pointer that has just been
      // cleared.
      break;
    }
    // Only the clock of a fading motion moves. It does not pass through AdvanceMotion, so it
    // reports no events and no completions.
    motion->fadingOut_->time += seconds * motion->fadingOut_->timeScale;
  }
}

void Skeleton::AdvanceMotion(const MotionPtr& motion, float until, std::vector<Happening>& happenings) {
  // A loop without length is treated as a one-shot: it completes once, and fmod never divides by
  // zero.
  const bool loops = motion->Loops() && motion->Duration() > 0;
  const float from = motion->time;
  double start = LoopStart(*motion);
  // Each round covers one lap. Going from 0.9 to 2.1 in a loop of 1 second reports the rest of the
  // first lap, all of the second and the start of the third, with two completions. Laps beyond the
  // limit pass unreported, though the time still moves on.
  for (int round = 0; round < kMaxLoopsPerStep && !motion->hasCompleted_; ++round, start += motion->Duration()) {
    const auto end = static_cast<float>(start + motion->Duration());
    // Rounding can put a time that has just completed a loop back inside it.
    if (loops && from >= end) continue;
    for (const SkeletonEvent& event : motion->clip_->events) {
      const auto at = static_cast<float>(start + event.time);
      // An event exactly at the new time waits for the next step, which starts there, so it is not
      // reported twice. At the end of a lap it goes out now, ahead of the completion.
      if (at >= from && (at < until || until >= end)) happenings.push_back({motion, &event});
    }
    if (until < end) break;
    happenings.push_back({motion, nullptr});
    motion->hasCompleted_ = !loops;
    motion->hasCompletedOnce_ = true;
  }
  // A loop that has run an hour goes back to its lap: a float that grew on would step ever coarser, and after some
  // days stand still. fmod is exact, so the pose and the events stay where they were.
  motion->time = loops && until >= kLongestLoopTime ? std::fmod(until, motion->Duration()) : until;
}

float Skeleton::Blend(int channel, float from, float to, float share) const {
  // A choice is a picture's number and has no values in between, so it switches as soon as the mix
  // has begun.
  if (data_->IsChoiceChannel(channel)) return share > 0 ? to : from;
  const bool isAngle =
      channel < data_->SlotChannelStart(0) && channel % SkeletonData::kChannels == SkeletonData::kRotation;
  // Angles take the short way round: from 350 to 10 the difference is 20, not -340, and half way
  // gives 360. Slots are excluded above because their blue channel has the same offset as a
  // rotation.
  return from + (isAngle ? std::remainder(to - from, 360.0f) : to - from) * share;
}

void Skeleton::Apply(const Motion& motion, std::vector<float>& pose) const {
  const bool isMixing = motion.fadingOut_ && motion.mixed_ < motion.mixSeconds;
  std::vector<float> before;
  // The fading motion works on a copy of the same lower pose. Channels that only one of the two
  // motions keys thus mix with what the lower tracks show.
  if (isMixing) Apply(*motion.fadingOut_, before = pose);

  const float time = SkeletonClipTime(motion);
  for (const SkeletonClip::Curve& curve : motion.clip_->curves) {
    float& value = pose[curve.channel];
    value = motion.weight == 1 ? curve.At(time) : Blend(curve.channel, value, curve.At(time), motion.weight);
  }
  for (int channel = 0; channel < static_cast<int>(before.size()); ++channel) {
    if (before[channel] == pose[channel]) continue;
    // With 0.1 of 0.4 seconds mixed, a channel going from 10 to 20 stands at 12.5.
    pose[channel] = Blend(channel, before[channel], pose[channel], motion.mixed_ / motion.mixSeconds);
  }
}

const std::vector<BoneTransform>& Skeleton::Bones() const {
  if (!std::exchange(isPoseStale_, false)) return bones_;
  bones_.clear();
  if (!data_) return bones_;
  pose_ = data_->restPose;
  // The map runs in ascending order, which is what lets higher tracks override lower ones.
  for (const auto& [number, track] : tracks_) Apply(*track.current, pose_);

  for (size_t index = 0; index < data_->bones.size(); ++index) {
    const float* local = &pose_[index * SkeletonData::kChannels];
    const int parentIndex = data_->bones[index].parent;
    // Parents come earlier in the list, so theirs is already worked out and one pass is enough.
    const BoneTransform parent = parentIndex == SkeletonData::kNone ? BoneTransform{} : bones_[parentIndex];
    const float angle = glm::radians(local[SkeletonData::kRotation] + twists_[index]);
    const float cosine = std::cos(angle), sine = std::sin(angle);
    bones_.push_back({(parent.xAxis * cosine + parent.yAxis * sine) * local[SkeletonData::kScaleX],
                      (parent.yAxis * cosine - parent.xAxis * sine) * local[SkeletonData::kScaleY],
                      parent.Apply({local[SkeletonData::kX], local[SkeletonData::kY]})});
  }
  return bones_;
}

std::optional<BoneTransform> Skeleton::FindBone(std::string_view name) const {
  if (!data_) return std::nullopt;
  // A bone wins over a slot of the same name.
  if (const int bone = data_->FindBone(name); bone != SkeletonData::kNone) return Bones()[bone];
  if (const int slot = data_->FindSlot(name); slot != SkeletonData::kNone) return Bones()[data_->slots[slot].bone];
  return std::nullopt;
}

void Skeleton::SetTwist(int bone, float degrees) {
  twists_.at(bone) = degrees;
  isPoseStale_ = true;
}

// Prefers a picture of the current skin and falls back to skin 0. Null means that the slot shows
// nothing for this choice.
const SkeletonData::Picture* Skeleton::PictureOf(const SkeletonData::Slot& slot, int choice) const {
  const SkeletonData::Picture* fallback = nullptr;
  for (const SkeletonData::Picture& picture : slot.pictures) {
    if (picture.choice != choice) continue;
    if (picture.skin == skin_) return &picture;
    if (picture.skin == 0) fallback = &picture;
  }
  return fallback;
}

void Skeleton::DrawSlots(DrawList& list, const Mat4& toWorld, const Paint& paint) const {
  static constexpr std::uint32_t kQuad[] = {0, 1, 2, 2, 3, 0};
  if (!data_) return;
  // This call also refreshes pose_, which the loop reads directly, so it has to come first.
  const std::vector<BoneTransform>& bones = Bones();
  const float units = UnitsPerPixel();
  for (int index = 0; index < static_cast<int>(data_->slots.size()); ++index) {
    const SkeletonData::Slot& slot = data_->slots[index];
    const float* state = &pose_[data_->SlotChannelStart(index)];
    const SkeletonData::Picture* picture = PictureOf(slot, TruncateToInt(state[SkeletonData::kChoice]));
    if (!picture || state[SkeletonData::kAlpha] <= 0) continue;

    const Color32 color = Color{state[0], state[1], state[2], state[3]};
    const auto corner = [&](float right, float top) {
      const Rect &rect = picture->rect, &uv = picture->uv;
      const Vec2 position = bones[slot.bone].Apply({rect.x + rect.width * right, rect.y + rect.height * top}) * units;
      return Vertex{Vec3(position, 0), {uv.x + uv.width * right, uv.y + uv.height * top}, color};
    };
    const Vertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    Paint slotPaint = paint;
    slotPaint.texture = picture->sprite->texture.get();
    if (slot.isAdditive) slotPaint.blend = BlendMode::Additive;
    list.Add(corners, kQuad, toWorld, slotPaint);
  }
}

}  // namespace velkars
