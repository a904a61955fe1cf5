/*
 * Turns a camera's settings and its node's placement into matrices, and converts points between
 * world, viewport and screen. The conversions rest on PixelRect, Aspect and ViewHeightAt, so the
 * projection and the point functions agree on the view's size. Enabled cameras enter a shared
 * list, from which Main and All answer.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Layers.h"
#include "engine/render/RenderAttributes.h"
#include "engine/render/Window.h"
#include "engine/scene/TemplateRegistry.h"

namespace velkars {
namespace {

// In order of enabling. An entry may have become empty, so readers test each one.
std::vector<Ref<Camera>> enabledCameras;

const auto kCamera =
    RegisterComponent<Camera>("Camera")
        .Property("orthographic", &Camera::orthographic)
        .Property("orthographic-size", &Camera::orthographicSize)
        .Property("field-of-view", &Camera::fieldOfView)
        .Property("min-aspect", &Camera::minAspect)
        .Property("near", &Camera::nearClip)
        .Property("far", &Camera::farClip)
        .Property("depth", &Camera::depth)
        .Property("viewport", &Camera::viewport)
        .Property("background", &Camera::background)
        .Property("target", &Camera::targetTexture)
        .Property("blur", &Camera::blurPasses)
        .Attribute("layers", [](Camera& camera, std::string_view names) { camera.cullingMask = LayerMask(names); })
        .Attribute("clear",
                   [](Camera& camera, std::string_view text) {
                     camera.clear = ParseChoice<Camera::Clear>(
                         text, {{"color", Camera::Clear::Color}, {"depth", Camera::Clear::Depth}});
                   })
        .Event("pre-render", &Camera::PreRender)
        .Event("post-render", &Camera::PostRender)
        .Copy([](Camera& from, Camera& to) {
          // These two are set by parsing text rather than through a property, so they are copied
          // by hand.
          to.cullingMask = from.cullingMask;
          to.clear = from.clear;
        });

}  // namespace

void Camera::OnEnable() { enabledCameras.emplace_back(this); }

void Camera::OnDisable() {
  std::erase_if(enabledCameras, [this](const Ref<Camera>& camera) { return !camera || camera == this; });
}

Camera* Camera::Main() {
  for (const Ref<Camera>& camera : enabledCameras)
    if (camera && camera->GetNode()->Tag() == "MainCamera") return camera.Get();
  return nullptr;
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras;
  for (const Ref<Camera>& camera : enabledCameras)
    if (camera) cameras.push_back(camera.Get());
  // Stable, so cameras of equal depth stay in the order they were enabled.
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  return cameras;
}

Vec2 Camera::TargetSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

Tween Camera::TweenFieldOfView(float to, float seconds) {
  return Tween::To(this, [this] { return fieldOfView; }, [this](float value) { fieldOfView = value; }, to, seconds);
}

Rect Camera::PixelRect() const {
  // The viewport is a fraction of the target: x from 0.5 to 1 on a 1280 pixel wide target gives
  // pixels 640 to 1280.
  return Rect::FromCorners(viewport.Min() * TargetSize(), viewport.Max() * TargetSize());
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return pixels.IsEmpty() ? 1 : pixels.width / pixels.height;
}

Vec3 Camera::Forward() const { return GetNode()->Forward(); }

Mat4 Camera::View() const {
  Mat4 view = glm::mat4_cast(glm::conjugate(GetNode()->Rotation()));
  // The right side is worked out while view is still a pure rotation, which turns the negated
  // position into the camera's own axes.
  view[3] = view * Vec4(-GetNode()->Position(), 1);
  return view;
}

Mat4 Camera::Projection() const {
  // At distance 1 half the height is the tangent of half the angle, widening included, so the
  // arctangent gives back the widened angle. A 60 degree view widened by 4/3 becomes about 75
  // degrees. An orthographic height ignores the distance.
  const float halfHeight = ViewHeightAt(1) / 2;
  if (!orthographic) return glm::perspectiveLH_NO(2 * std::atan(halfHeight), Aspect(), nearClip, farClip);
  const float halfWidth = halfHeight * Aspect();
  return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip);
}

float Camera::ViewHeightAt(float distance) const {
  // With minAspect 1.6 on an aspect of 0.8 the widening is 2: a height of 7.2 becomes 14.4, and
  // the width, 11.52, is what 7.2 would have at 1.6.
  const float widening = minAspect > Aspect() ? minAspect / Aspect() : 1;
  return 2 * widening * (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 local = glm::conjugate(GetNode()->Rotation()) * (world - GetNode()->Position());
  const float height = ViewHeightAt(local.z);
  // A perspective view has no height at the camera itself, so the centre stands in for a division
  // by zero. Behind it the height is negative, which mirrors x and y; the sign of z tells.
  if (height == 0) return {0.5f, 0.5f, local.z};
  return {local.x / (height * Aspect()) + 0.5f, local.y / height + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewportPoint) const {
  // Undoes WorldToViewportPoint: z is the distance at which the view's size is taken.
  const Vec2 across = (Vec2(viewportPoint) - 0.5f) * Vec2(Aspect(), 1) * ViewHeightAt(viewportPoint.z);
  return GetNode()->Position() + GetNode()->Rotation() * Vec3(across, viewportPoint.z);
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  const Rect pixels = PixelRect();
  // At least one pixel, so an empty rectangle does not divide by zero.
  return Vec3((Vec2(screen) - pixels.Min()) / glm::max(pixels.Size(), 1.0f), screen.z);
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewportPoint) const {
  const Rect pixels = PixelRect();
  return Vec3(pixels.Min() + Vec2(viewportPoint) * pixels.Size(), viewportPoint.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  // Starts on the near plane. Orthographic rays are parallel; perspective ones aim at the same
  // screen point on the far plane.
  const Vec3 origin = ScreenToWorldPoint(Vec3(screen, nearClip));
  if (orthographic) return {origin, Forward()};
  return {origin, glm::normalize(ScreenToWorldPoint(Vec3(screen, farClip)) - origin)};
}

void Camera::CaptureBlurred(const TexturePtr& target, BlurSettings settings) {
  Renderer::CaptureBlurred(target, settings, this);
}

}  // namespace velkars
