/*
 * Tracks the enabled lights and gives the lit shaders their direction and colours through global
 * material colours, while shadows are drawn as ordinary geometry. Publish compares the current
 * values with those it sent last and sends them only when one has changed; the late frame calls it
 * for the light that Main returns. A shadow draw runs from DrawShape through BuildShadows, which
 * passes each vertex of each caster to ShadowPoint and so rebuilds the whole shape on every draw.
 */
#include "engine/world/Light.h"

#include <algorithm>
#include <limits>

#include "engine/render/Material.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/world/Terrain.h"

namespace velkars {
namespace {

// Keeps a shadow off the ground it lies on.
constexpr float kShadowLift = 0.02f;

std::vector<Ref<Light>> enabledLights;

const auto kLight = RegisterComponent<Light>("Light")
                        .Property("light-color", &Light::color)
                        .Property("intensity", &Light::intensity)
                        .Property("ambient", &Light::ambient)
                        .Property("shadows", &Light::shadows)
                        .Property("shadow-strength", &Light::shadowStrength)
                        .Property("shadow-plane", &Light::shadowPlane);

}  // namespace

// Lights are appended when enabled and erased in place, so the front one has been enabled the
// longest.
Light* Light::Main() { return enabledLights.empty() ? nullptr : enabledLights.front().Get(); }

Vec3 Light::Direction() const { return GetNode()->Forward(); }

void Light::OnEnable() {
  WorldRenderer::OnEnable();
  enabledLights.emplace_back(this);
  // Drawn under whatever else is not opaque.
  SetSortingOrder(std::numeric_limits<int>::min() / 2);
  Publish();
}

void Light::OnDisable() {
  WorldRenderer::OnDisable();
  std::erase_if(enabledLights, [this](const Ref<Light>& light) { return !light || light == this; });
  if (Light* next = Main()) return next->Publish();
  // Lit shaders fall back to their own light when this one has no alpha.
  for (const char* name : {"_LightDirection", "_LightColor", "_AmbientColor"})
    Material::SetGlobalColor(name, Color::Clear());
  // Emptying the cache makes the comparison in Publish fail, so enabling this light again sends
  // the globals anew.
  published_ = {};
  publishedColor_ = publishedAmbient_ = Color::Clear();
}

void Light::OnLateFrame() {
  if (Main() == this) Publish();
}

void Light::Publish() {
  const Vec3 towards = -Direction();
  // Intensity scales only the colour channels and is not clamped here: red 1 at intensity 2 is
  // sent as 2. Alpha stays 1, which marks a light as present and also differs from the cleared
  // cache.
  const Color shown{color.r * intensity, color.g * intensity, color.b * intensity, 1};
  if (towards == published_ && shown == publishedColor_ && ambient == publishedAmbient_) return;
  Material::SetGlobalColor("_LightDirection", {towards.x, towards.y, towards.z, 1});
  Material::SetGlobalColor("_LightColor", shown);
  Material::SetGlobalColor("_AmbientColor", {ambient.r, ambient.g, ambient.b, 1});
  published_ = towards;
  publishedColor_ = shown;
  publishedAmbient_ = ambient;
}

// Slides the point along the light until it reaches ground height. With a direction of (0.6, -0.8,
// 0), a point 4 above flat ground travels 4 / 0.8 = 5 and lands 3 further along x. The -0.05 limit
// keeps the divisor away from zero, so a low light cannot throw points endlessly far.
Vec3 Light::ShadowPoint(Vec3 world) const {
  const Vec3 along = Direction();
  const Terrain* terrain = Terrain::Active();
  // A light that does not fall downwards throws no shadow.
  if (along.y > -0.05f) return {world.x, terrain ? terrain->SampleHeight(world) : shadowPlane, world.z};
  float ground = terrain ? terrain->SampleHeight(world) : shadowPlane;
  Vec3 point = world;
  // Twice over, so that slopes under a long shadow are followed.
  for (int pass = 0; pass < 2; ++pass) {
    point = world + along * ((world.y - ground) / -along.y);
    if (terrain) ground = terrain->SampleHeight(point);
  }
  point.y = ground + kShadowLift;
  return point;
}

void Light::BuildShadows(Geometry& into) const {
  // The default strength of 0.35 gives an alpha of 89, cut down from 89.25.
  const Color32 shade(0, 0, 0, static_cast<std::uint8_t>(std::clamp(shadowStrength, 0.0f, 1.0f) * 255));
  for (const Ref<MeshRenderer>& caster : MeshRenderer::Enabled()) {
    if (!caster || !caster->castShadows || !caster->mesh) continue;
    const Mat4& toWorld = caster->GetNode()->WorldMatrix();
    // Indices are relative to their own mesh, so they are shifted past the vertices already there:
    // with 8 present, index 2 becomes 10.
    const auto first = static_cast<std::uint32_t>(into.vertices.size());
    for (const Vertex& vertex : caster->mesh->vertices) {
      into.vertices.push_back({.position = ShadowPoint(Vec3(toWorld * Vec4(vertex.position, 1))), .color = shade});
    }
    for (const std::uint32_t index : caster->mesh->indices) into.indices.push_back(first + index);
  }
}

void Light::DrawShape(DrawList& list, const Camera&, Paint paint) {
  if (!shadows) return;
  Geometry geometry;
  BuildShadows(geometry);
  // The vertices are already in the world, hence the identity matrix.
  if (!geometry.IsEmpty()) list.Add(geometry, Mat4(1), paint);
}

}  // namespace velkars
