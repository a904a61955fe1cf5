#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Routine.h"

namespace velkars {

class DrawList;
struct Paint;

enum class Repeat { Once, Loop };

// One playing, or queued, of an animation on a track. Once it has been replaced it signals nothing more.
// A routine can `co_await` it: `co_await figure->Play(0, "jump");`.
class Motion {
 public:
  const std::string& Name() const { return clip_->name; }
  float Duration() const { return clip_->duration; }
  bool Loops() const { return repeat_ == Repeat::Loop; }
  // It has completed once (a loop counts), or left its track, or its skeleton is gone.
  bool HasEnded() const { return hasCompletedOnce_ || hasLeft_; }

  Signal<> Completed;  // At the end, and at the end of each loop.
  Signal<const SkeletonEvent&> EventReached;
  float time = 0;  // Setting it skips the events in between.
  float timeScale = 1;
  float mixSeconds = 0;  // How long the motion before it takes to fade.
  float weight = 1;

 private:
  friend class Skeleton;

  std::shared_ptr<const SkeletonClip> clip_;
  std::shared_ptr<Motion> fadingOut_;
  Repeat repeat_ = Repeat::Once;
  float delay_ = 0;
  float mixed_ = 0;
  bool hasCompleted_ = false;
  bool hasCompletedOnce_ = false;
  bool hasLeft_ = false;
};
using MotionPtr = std::shared_ptr<Motion>;

// Waits until the motion has ended, as HasEnded says.
Wait operator co_await(const MotionPtr& motion);

// Where a bone is in its skeleton's space.
struct BoneTransform {
  Vec2 Apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
  float Degrees() const;
  Vec2 Scale() const;

  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};
};

// A rig in motion; the base of SkeletonRenderer and SkeletonView. Higher tracks override what lower ones key, and a
// motion that has ended holds its last pose. The pose is worked out only when somebody looks at it.
class Skeleton {
 public:
  // Clears the tracks and goes back to the default skin and a time scale of 1, also for the same data.
  void SetData(SkeletonDataPtr data);
  const SkeletonDataPtr& Data() const { return data_; }
  // A skin that the rig lacks shows the default one, and answers false.
  bool SetSkin(std::string_view skin);
  std::string Skin() const;
  bool HasAnimation(std::string_view animation) const;

  // Replaces all that the track plays or has queued. An unknown animation logs an error and completes at once.
  MotionPtr Play(int track, std::string_view animation, Repeat repeat = Repeat::Once);
  // Starts when the motion before it next completes or, given a delay, that long after that one started.
  MotionPtr Queue(int track, std::string_view animation, Repeat repeat = Repeat::Once, float delay = 0);
  // Fades to what the lower tracks show.
  void FadeOutTrack(int track, float seconds);
  void ClearTrack(int track);
  void ClearTracks();
  // Null, and "", for an empty track.
  MotionPtr Current(int track) const;
  std::string CurrentName(int track) const;

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }
  // Listeners run at the end, and may do anything to the skeleton.
  void Advance(float seconds);

  // In design pixels; none for an unknown name. A slot answers its bone.
  std::optional<BoneTransform> FindBone(std::string_view name) const;
  // Local units of the node for each design pixel.
  virtual float UnitsPerPixel() const { return 1; }

  // For every motion, after its own listeners.
  Signal<const Motion&> MotionCompleted;
  Signal<const SkeletonEvent&> EventReached;

 protected:
  Skeleton() = default;
  virtual ~Skeleton();

  virtual void OnDataChanged() {}
  const std::vector<BoneTransform>& Bones() const;
  // Adds to whatever rotation the animations give the bone.
  void SetTwist(int bone, float degrees);
  void DrawSlots(DrawList& list, const Mat4& toWorld, const Paint& paint) const;

 private:
  struct Track {
    MotionPtr current;
    std::deque<MotionPtr> queue;
  };
  struct Happening {
    MotionPtr motion;
    const SkeletonEvent* event;  // None for a completion.
  };

  MotionPtr MakeMotion(std::string_view animation, Repeat repeat) const;
  static void Begin(Track& track, MotionPtr motion);
  static void Leave(Track& track);
  static void AdvanceTrack(Track& track, float seconds, std::vector<Happening>& happenings);
  static void AdvanceMotion(const MotionPtr& motion, float until, std::vector<Happening>& happenings);
  void Apply(const Motion& motion, std::vector<float>& pose) const;
  float Blend(int channel, float from, float to, float share) const;
  const SkeletonData::Picture* PictureOf(const SkeletonData::Slot& slot, int choice) const;

  SkeletonDataPtr data_;
  std::map<int, Track> tracks_;
  std::vector<float> twists_;
  int skin_ = 0;
  float timeScale_ = 1;
  mutable std::vector<float> pose_;
  mutable std::vector<BoneTransform> bones_;
  mutable bool isPoseStale_ = true;
};

}  // namespace velkars
