/*
 * Keeps a node's place in its tree, both as a rectangle laid out from the parent's size and as a
 * 3D transform. The local position is not stored: it is the anchor origin plus the anchored
 * position, with z kept apart. Setters that change something lead to Moved, which marks the node
 * and its descendants stale, and WorldMatrix rebuilds on the next read. Size changes pass through
 * RefreshRect and on down the children.
 */
#include <cmath>
#include <limits>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace velkars {
namespace {

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

// Undoes FromEuler, which turns about z first, then x, then y. The x angle comes back within -90
// to 90 degrees, so other angles may return for the same rotation: an x of 100 reads as 80 with y
// and z half a turn round.
Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float cosX = std::hypot(m[0][1], m[1][1]);
  const float x = std::atan2(-m[2][1], cosX);
  // Looking straight up or down, the turns about y and z are one and the same.
  if (cosX < 1e-5f) return glm::degrees(Vec3(x, std::atan2(-m[0][2], m[0][0]), 0));
  return glm::degrees(Vec3(x, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

}  // namespace

void Node::Moved() {
  World::Changed();
  // A stale node's descendants are stale already.
  if (std::exchange(worldStale_, true)) return;
  for (Node* child : children_) child->Moved();
}

Vec2 Node::AnchorSpan() const { return parent_ ? parent_->size_ * (anchorMax_ - anchorMin_) : Vec2(0); }

// Measured from the parent's pivot: in a parent 800 wide with pivot 0.5, both anchors at 1 give
// 800 * (1 - 0.5) = 400.
Vec2 Node::AnchorOrigin() const {
  return parent_ ? parent_->size_ * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_) : Vec2(0);
}

void Node::RefreshRect(bool pivotChanged) {
  const Vec2 size = AnchorSpan() + sizeDelta_;
  if (size == size_ && !pivotChanged) return;
  size_ = size;
  Moved();
  // Children go first, so that their rectangles are settled when this node's components are
  // notified. The index is checked against the current count on each pass, as a notification may
  // change the list.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshRect();
  Notify(&Component::OnRectChanged, "OnRectChanged");
}

Vec3 Node::LocalPosition() const { return {AnchorOrigin() + anchoredPosition_, z_}; }

void Node::SetLocalPosition(Vec3 position) {
  if (std::exchange(z_, position.z) != position.z) Moved();
  SetAnchoredPosition(Vec2(position) - AnchorOrigin());
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(scale_, scale) != scale) Moved();
}

void Node::SetLocalEuler(Vec3 degrees) {
  if (std::exchange(euler_, degrees) != degrees) Moved();
}

Quat Node::LocalRotation() const { return FromEuler(euler_); }
void Node::SetLocalRotation(Quat rotation) { SetLocalEuler(ToEuler(rotation)); }
void Node::Rotate(Vec3 degrees) { SetLocalRotation(LocalRotation() * FromEuler(degrees)); }

Vec3 Node::Position() const { return WorldMatrix()[3]; }
void Node::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position); }
Quat Node::Rotation() const { return parent_ ? parent_->Rotation() * LocalRotation() : LocalRotation(); }
void Node::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

// Under an unrotated parent the stored angles are returned as they were set, without the round
// trip through ToEuler that could change them.
Vec3 Node::Euler() const { return !parent_ || parent_->Rotation() == Quat(1, 0, 0, 0) ? euler_ : ToEuler(Rotation()); }

void Node::SetEuler(Vec3 degrees) {
  if (!parent_ || parent_->Rotation() == Quat(1, 0, 0, 0)) return SetLocalEuler(degrees);
  SetRotation(FromEuler(degrees));
}

Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }
Vec3 Node::Forward() const { return Rotation() * Vec3(0, 0, 1); }
Vec3 Node::Right() const { return Rotation() * Vec3(1, 0, 0); }
Vec3 Node::Up() const { return Rotation() * Vec3(0, 1, 0); }

void Node::LookAt(Vec3 target, Vec3 up) {
  const Vec3 direction = target - Position();
  if (glm::length(direction) < 1e-6f) return;
  const Vec3 forward = glm::normalize(direction);
  // An up along the view direction fixes no roll, so another is made from forward: looking along
  // (0, 1, 0) uses (0, 0, -1).
  if (glm::length(glm::cross(up, forward)) < 1e-6f) up = Vec3(forward.z, forward.x, -forward.y);
  SetRotation(glm::quatLookAtLH(forward, up));
}

Mat4 Node::LocalMatrix() const {
  Mat4 matrix = euler_ == Vec3(0) ? Mat4(1) : glm::mat4_cast(LocalRotation());
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale_[axis];
  matrix[3] = Vec4(LocalPosition(), 1);
  return matrix;
}

const Mat4& Node::WorldMatrix() const {
  if (worldStale_) {
    // Refreshing the parent first ensures that a fresh node has no stale ancestor, which is what
    // lets Moved stop at a node that is already stale.
    world_ = parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
    worldStale_ = false;
    ++version_;
  }
  return world_;
}

std::uint32_t Node::TransformVersion() const {
  // Brings pending moves into the count. Several moves between two reads raise the version once.
  WorldMatrix();
  return version_;
}

Vec3 Node::LocalToWorld(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }

Vec3 Node::WorldToLocal(Vec3 point) const {
  // Step by step rather than by the inverse matrix, which a scale of zero on one axis would ruin on all.
  if (parent_) point = parent_->WorldToLocal(point);
  point -= LocalPosition();
  if (euler_ != Vec3(0)) point = glm::inverse(LocalRotation()) * point;
  for (int axis = 0; axis < 3; ++axis) point[axis] = scale_[axis] == 0 ? 0 : point[axis] / scale_[axis];
  return point;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (anchorMin_ == min && anchorMax_ == max) return;
  anchorMin_ = min;
  anchorMax_ = max;
  // Needed besides RefreshRect, which returns early when the size stays the same, as when a point
  // anchor goes from left to right.
  Moved();
  RefreshRect();
}

void Node::SetPivot(Vec2 pivot) {
  if (std::exchange(pivot_, pivot) != pivot) RefreshRect(true);
}

void Node::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(anchoredPosition_, position) != position) Moved();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
  sizeDelta_ = sizeDelta;
  RefreshRect();
}

// With an anchor span of 400, a size of 300 is stored as a delta of -100.
void Node::SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
Vec2 Node::OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
Vec2 Node::OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vec2(1) - pivot_); }

void Node::SetOffsets(Vec2 min, Vec2 max) {
  SetAnchoredPosition(min + (max - min) * pivot_);
  SetSizeDelta(max - min);
}

void Node::Fill() {
  SetAnchors(Vec2(0), Vec2(1));
  SetOffsets(Vec2(0), Vec2(0));
}

Rect Node::LocalRect() const { return {-size_.x * pivot_.x, -size_.y * pivot_.y, size_.x, size_.y}; }

Rect Node::WorldRect() const {
  const Rect local = LocalRect();
  Vec2 min(std::numeric_limits<float>::max());
  Vec2 max = -min;
  // All four corners count, since under rotation any of them may be the outermost.
  for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec2 point = LocalToWorld(Vec3(local.Min() + local.Size() * corner, 0));
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::FromCorners(min, max);
}

}  // namespace velkars
