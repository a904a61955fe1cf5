/*
 * Holds what world renderers share: colour, materials, sorting and masking. Draw sets up the mask,
 * calls the subclass's DrawShape once for each material, then removes the mask. Placement reports
 * the sorting data and whether the renderer counts as opaque. Attributes from templates end up in
 * the same public fields that code can set directly.
 */
#include "engine/world/WorldRenderer.h"

#include "engine/render/RenderAttributes.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/world/SpriteRenderer.h"

namespace velkars {
namespace {

void AddMaterials(WorldRenderer& renderer, std::string_view text) {
  renderer.materials.clear();
  // Text without '|' is a single material and goes through SetMaterial, which leaves the list
  // empty for a null one. With '|', each piece is parsed as a material of its own.
  if (text.find('|') == text.npos) return renderer.SetMaterial(ParseAttribute<MaterialPtr>(text));
  for (const std::string_view description : SplitAttribute(text))
    renderer.materials.push_back(Material::Parse(description));
}

void SetMaskInteraction(WorldRenderer& renderer, std::string_view text) {
  using enum MaskInteraction;
  renderer.maskInteraction =
      ParseChoice<MaskInteraction>(text, {{"none", None}, {"inside", Inside}, {"outside", Outside}});
}

const auto kWorldRenderer =
    RegisterComponent<WorldRenderer>("WorldRenderer")
        .Property("color", &WorldRenderer::GetColor, &WorldRenderer::SetColor)
        .Property("opacity", &WorldRenderer::Alpha, &WorldRenderer::SetAlpha)
        .Property("sorting-layer", &WorldRenderer::SortingLayer, &WorldRenderer::SetSortingLayer)
        .Property("sorting-order", &WorldRenderer::SortingOrder, &WorldRenderer::SetSortingOrder)
        .Attribute("material", AddMaterials)
        .Attribute("masked", SetMaskInteraction)
        .Copy([](WorldRenderer& from, WorldRenderer& to) {
          to.maskInteraction = from.maskInteraction;
          to.materials.clear();
          // Clones keep later changes to one renderer's materials from showing on its copy. Null
          // entries are skipped, so later ones move up.
          for (const MaterialPtr& material : from.materials)
            if (material) to.materials.push_back(material->Clone());
        });

}  // namespace

// Asking for index 2 with one material present adds two. The reference points into the vector, so
// it does not outlive a change to the list.
const MaterialPtr& WorldRenderer::GetMaterial(std::size_t index) {
  while (materials.size() <= index) materials.push_back(Material::Create());
  return materials[index];
}

void WorldRenderer::SetMaterial(MaterialPtr material) {
  materials.clear();
  if (material) materials.push_back(std::move(material));
}

void WorldRenderer::SetSortingLayer(std::string name) {
  // The lookup must come before the name is moved away.
  sortingLayer_ = SortingLayerByName(name);
  sortingLayerName_ = std::move(name);
}

DrawPlacement WorldRenderer::Placement() const {
  // The first material alone decides opacity; with none, or a null one, the renderer counts as not
  // opaque.
  return {.layer = GetNode()->Layer(),
          .sortingLayer = sortingLayer_,
          .sortingOrder = sortingOrder_,
          .position = GetNode()->Position(),
          .opaque = !materials.empty() && materials[0] && materials[0]->Blend() == BlendMode::Opaque};
}

void WorldRenderer::Draw(DrawList& list, const Camera* camera) {
  const bool masked = maskInteraction != MaskInteraction::None;
  // The mask shapes go between BeginMask and EndMask, and the mask then holds for all draws below
  // until PopMask. An early return in between would leave it on the list.
  if (masked) {
    list.BeginMask();
    SpriteMask::AddShapes(list, *camera, sortingOrder_);
    list.EndMask(maskInteraction == MaskInteraction::Inside ? MaskTest::Inside : MaskTest::Outside);
  }
  // Without materials the shape is still drawn once, with the colour alone.
  if (materials.empty()) DrawShape(list, *camera, {.tint = color_});
  for (const MaterialPtr& material : materials) DrawShape(list, *camera, {.tint = color_, .material = material.get()});
  if (masked) list.PopMask();
}

}  // namespace velkars
