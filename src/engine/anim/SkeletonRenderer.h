#pragma once

#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace velkars {

// A skeleton in the world, at 100 design pixels a unit. It runs on scaled time while it is enabled.
class SkeletonRenderer : public Component, public Skeleton, public Drawable {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  const MaterialPtr& GetMaterial() const { return material_; }
  void SetMaterial(MaterialPtr material) { material_ = std::move(material); }
  const std::string& SortingLayer() const { return sortingLayerName_; }
  void SetSortingLayer(std::string name);
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  float UnitsPerPixel() const override { return 0.01f; }
  DrawPlacement Placement() const override;
  void Draw(DrawList& list, const Camera* camera) override;

 protected:
  void OnEnable() override { SetDrawn(true); }
  void OnDisable() override { SetDrawn(false); }
  void OnFrame() override;

 private:
  Color color_;
  MaterialPtr material_;
  std::string sortingLayerName_ = "Default";
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
};

}  // namespace velkars
