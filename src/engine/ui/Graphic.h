#pragma once

#include <optional>
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace velkars {

class DrawList;

// Anything that a canvas draws. A subclass fills BuildGeometry, which is cached, or replaces Draw.
class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  // Shown in place of the colour, for a control's state.
  void SetOverrideColor(std::optional<Color> color) { overrideColor_ = color; }
  Color ShownColor() const { return overrideColor_.value_or(color_); }
  void SetRaycastTarget(bool target) { raycastTarget = target; }

  virtual bool BlocksByDefault() const { return true; }
  virtual bool HitTest(Vec2 local) const { return GetNode()->LocalRect().Contains(local); }
  // `tint` is the shown colour times the opacity and tint of the ancestors.
  virtual void Draw(DrawList& list, const Mat4& toWorld, Color tint);

  MaterialPtr material;
  BlendMode blend = BlendMode::Alpha;
  std::optional<bool> raycastTarget;  // Unset: it is hit when it blocks by default or its node handles the pointer.

 protected:
  virtual void BuildGeometry(Geometry&) {}
  virtual Texture* MainTexture() const { return nullptr; }
  void InvalidateGeometry() { stale_ = true; }
  void OnRectChanged() override { stale_ = true; }

 private:
  Color color_;
  std::optional<Color> overrideColor_;
  Geometry geometry_;
  bool stale_ = true;
};

}  // namespace velkars
