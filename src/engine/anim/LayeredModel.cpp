/*
 * Runs a layered character on three animation tracks, with a spring for each swaying bone. New
 * data starts the idle loop and collects the bones that sway; later motions and expressions
 * replace what their own track plays. In each frame the springs first read the pose as the last
 * frame left it and twist their bones, then the tracks advance.
 */
#include "engine/anim/LayeredModel.h"

#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Time.h"

namespace velkars {
namespace {

constexpr char kIdle[] = "Idle";
constexpr char kBlink[] = "Blink";
// An expression lies above the blink, so that one with closed eyes keeps them closed.
enum { kMotionTrack, kBlinkTrack, kExpressionTrack };

constexpr float kPendulumLength = 120;
constexpr float kStiffness = 45;
constexpr float kDamping = 5;
constexpr float kMaxSwingDegrees = 25;
constexpr float kMaxSwingStep = 1.0f / 20;

const auto kLayeredModel =
    RegisterComponent<LayeredModel>("LayeredModel").Attribute("expression", &LayeredModel::SetExpression);

}  // namespace

void LayeredModel::OnDataChanged() {
  expression_.clear();
  pendulums_.clear();
  if (!Data()) return;
  Play(kMotionTrack, kIdle, Repeat::Loop);
  if (HasAnimation(kBlink)) Play(kBlinkTrack, kBlink, Repeat::Loop);
  for (int bone = 0; bone < static_cast<int>(Data()->bones.size()); ++bone) {
    // Swing reads the parent's transform, so a root bone gets no pendulum even when it has sway.
    if (Data()->bones[bone].sway != 0 && Data()->bones[bone].parent != SkeletonData::kNone)
      pendulums_.push_back({bone});
  }
}

void LayeredModel::PlayMotion(std::string_view motion) {
  if (motion == CurrentMotion()) return;
  Play(kMotionTrack, motion, motion == kIdle ? Repeat::Loop : Repeat::Once);
  if (motion != kIdle) Queue(kMotionTrack, kIdle, Repeat::Loop);
}

std::string LayeredModel::CurrentMotion() const { return CurrentName(kMotionTrack); }

void LayeredModel::SetExpression(std::string_view expression) {
  expression_ = expression;
  if (expression_.empty()) {
    FadeOutTrack(kExpressionTrack, Data() ? Data()->defaultMixSeconds : 0);
  } else {
    Play(kExpressionTrack, "Expression_" + expression_);
  }
}

std::vector<std::string> LayeredModel::HitAreas(const Ray& ray) const {
  std::vector<std::string> names;
  const auto distance = ray.HitPlane(GetNode()->Position(), GetNode()->Forward());
  if (!distance || !Data()) return names;
  const Vec2 point = Vec2(GetNode()->WorldToLocal(ray.At(*distance))) / UnitsPerPixel();
  for (const SkeletonData::HitArea& area : Data()->hitAreas) {
    const BoneTransform& bone = Bones()[area.bone];
    // The inverse takes the point into the bone's own axes, where the rect is given: for a bone at
    // (10, 0) turned by 90 degrees, the point (10, 5) becomes (5, 0).
    if (area.rect.Contains(glm::inverse(glm::mat2(bone.xAxis, bone.yAxis)) * (point - bone.origin))) {
      names.push_back(area.name);
    }
  }
  return names;
}

void LayeredModel::OnFrame() {
  // Advance applies the time scale itself, but Swing does not. The cap makes a frame of 0.5 s
  // count as 0.05 s for the springs.
  Swing(std::min(Time::Delta() * TimeScale(), kMaxSwingStep));
  Advance(Time::Delta());
}

// Each hangs from its joint: where a rigid tip would have moved sideways, it stays behind and then springs back.
void LayeredModel::Swing(float seconds) {
  if (!(seconds > 0)) return;
  for (Pendulum& pendulum : pendulums_) {
    const SkeletonData::Bone& bone = Data()->bones[pendulum.bone];
    const BoneTransform& parent = Bones()[bone.parent];
    const Vec2 tip = Bones()[pendulum.bone].origin - parent.yAxis * kPendulumLength;
    // The first step has no last tip and so measures no movement, which keeps new data from
    // starting with a jolt.
    const float sideways = glm::dot(tip - pendulum.lastTip.value_or(tip), parent.xAxis);
    pendulum.lastTip = tip;
    pendulum.velocity -= (kStiffness * pendulum.degrees + kDamping * pendulum.velocity) * seconds;
    // A tip that moved 12 pixels sideways under a sway of 1 turns the bone back by 12 / 120
    // radians, about 5.7 degrees.
    pendulum.degrees += pendulum.velocity * seconds - bone.sway * glm::degrees(sideways / kPendulumLength);
    pendulum.degrees = Clamp(pendulum.degrees, -kMaxSwingDegrees, kMaxSwingDegrees);
  }
  // Twists are set only after the loop above, because each one makes the pose stale and the next
  // Bones() would work it out again.
  for (const Pendulum& pendulum : pendulums_) SetTwist(pendulum.bone, pendulum.degrees);
}

}  // namespace velkars
