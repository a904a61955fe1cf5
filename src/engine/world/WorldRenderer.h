#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace velkars {

// How a renderer is cut by the sprite masks that cover its sorting order.
enum class MaskInteraction { None, Inside, Outside };

// Base of what cameras see in the world: a colour, materials of its own and a place in the drawing order.
class WorldRenderer : public Component, public Drawable {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  // Makes default materials up to that index when there are fewer.
  const MaterialPtr& GetMaterial(std::size_t index = 0);
  // Replaces all of them; none draws plainly.
  void SetMaterial(MaterialPtr material);

  const std::string& SortingLayer() const { return sortingLayerName_; }
  void SetSortingLayer(std::string name);
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  DrawPlacement Placement() const override;
  void Draw(DrawList& list, const Camera* camera) final;

  std::vector<MaterialPtr> materials;  // The shape is drawn once with each.
  MaskInteraction maskInteraction = MaskInteraction::None;

 protected:
  void OnEnable() override { SetDrawn(true); }
  void OnDisable() override { SetDrawn(false); }
  // `paint` has the colour and the material.
  virtual void DrawShape(DrawList& list, const Camera& camera, Paint paint) = 0;

 private:
  Color color_;
  std::string sortingLayerName_ = "Default";
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
};

}  // namespace velkars
