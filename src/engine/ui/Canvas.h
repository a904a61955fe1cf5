#pragma once

#include <optional>
#include <unordered_map>
#include <vector>
#include "engine/render/Drawable.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace velkars {

class Graphic;
class Selectable;

enum class CanvasMode { Overlay, Camera, World };

// Opacity and input for a whole subtree.
class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

  bool interactable = true;
  bool blocksRaycasts = true;

 private:
  float alpha_ = 1;
};

// Cuts the subtree to the node's rectangle.
class RectMask : public Component {};

// Cuts the subtree to the opaque pixels of the node's graphic.
class Mask : public Component {
 public:
  bool showGraphic = false;
  bool inverted = false;
};

// Draws the graphics beneath it in tree order. An outermost canvas covers the screen unless it is in the world.
class Canvas : public Component, public Drawable {
 public:
  // The outermost canvas above a node, or none.
  static Canvas* RootOf(const Node& node);
  // Every node under a screen point that takes the pointer, topmost first.
  static std::vector<Node*> RaycastAll(Vec2 screen);
  // Between screen pixels and a node's own space, through its canvas's camera.
  static std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screen);
  static std::optional<Vec2> RayToLocal(const Node& node, const Ray& ray);
  static Vec2 LocalToScreen(const Node& node, Vec2 local);
  static Rect ScreenRect(const Node& node);
  // The screen rects of the shown controls that a press at their centre reaches now, or would but for an invisible wall
  // such as the input mask, for what must not cover them.
  static std::vector<Rect> ReachableControlRects();
  // The screen rects of the shown nodes that carry the tag, within the masks round them, for what must not cover them
  // either.
  static std::vector<Rect> ShownRectsTagged(std::string_view tag);
  // The four edges of those nodes, a pixel thick, for what may lie within such a window or beside it but not across
  // its frame.
  static std::vector<Rect> ShownEdgesTagged(std::string_view tag);
  // The screen rects of the lines of the shown texts that nothing drawn over them covers, within the masks round them,
  // but those inside `besides`, for what must not hide words.
  static std::vector<Rect> ShownTextRects(const Node* besides = nullptr);
  // The shift that brings `box` to the nearest spot on the screen where, with `room` round it, it covers none of
  // `taken` and crosses none of `frames` (a window's edges); else the nearest where the box alone does neither; else,
  // of those where it crosses no frame, where with its room it covers the least of `taken`; else where it covers the
  // least of both, each rect counting by the share of it covered. Spots lie a whole number of steps apart each way; a
  // step aside counts as two up or down, so a box leaves the middle only where that saves twice the way, and on a tie
  // the lower spot wins, then the one on the left.
  static Vec2 ClearSpot(const Rect& box, float room, const std::vector<Rect>& taken, const std::vector<Rect>& frames,
                        float step);
  static float OpacityOf(const Node& node);
  static void FitAll();

  Camera* GetCamera() const;
  // Also turns an overlay into a camera's canvas.
  void SetCamera(Camera* camera);
  int SortingOrder() const { return sortingOrder_; }
  // A nested canvas that has been given an order is sorted on its own.
  void SetSortingOrder(int order);
  bool OverridesSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool overrides) { overrideSorting_ = overrides; }
  float ScaleFactor() const;  // Pixels a unit.
  void Fit();

  DrawPlacement Placement() const override;
  void Draw(DrawList& list, const Camera* camera) override;

  CanvasMode mode = CanvasMode::Overlay;
  int sortingLayer = 0;
  float planeDistance = 100;
  Vec2 referenceSize{1280, 720};
  float match = -1;  // 0 follows the screen's width, 1 its height; below 0 the reference size always fits.

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

 private:
  friend class CanvasHits;

  // A node of the subtree, in drawing order; its descendants follow up to `end`.
  struct Entry {
    Node* node = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    Selectable* control = nullptr;
    Mask* mask = nullptr;
    Canvas* canvas = nullptr;
    bool clips = false;
    std::size_t end = 0;
  };

  // What lies above the canvas, read again when the tree changes: its outermost canvas, and what fades it.
  struct Above {
    std::uint64_t revision = 0;
    Canvas* root = nullptr;
    std::vector<const CanvasGroup*> groups;
    bool hidden = false;  // Under a disabled canvas.
  };

  const Above& Ancestry() const;
  float InheritedOpacity() const;
  bool IsRoot() const { return Ancestry().root == this; }
  bool SortsItself() const { return overrideSorting_ || IsRoot(); }
  Camera* ViewCamera() const;
  void Collect(Node& node);
  void DrawEntry(DrawList& list, std::size_t index, Color tint);

  Ref<Component> camera_;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  bool fitted_ = false;
  std::vector<Entry> entries_;
  std::uint64_t entriesRevision_ = 0;
  mutable Above above_;
};

// What takes the pointer, read once from the canvases as they are now, for testing many points against one frame.
// It is stale as soon as the tree or a component changes.
class CanvasHits {
 public:
  CanvasHits();
  // Every node under a screen point that takes the pointer, topmost first.
  std::vector<Node*> At(Vec2 screen) const;
  // Every node that takes the pointer, in no particular order.
  std::vector<Node*> Targets() const;
  // Whether a node that takes the pointer, other than the node and its parents, is drawn over it at a screen point at
  // half its strength or more, as a panel or a popup's dimming over a label; an invisible wall hides nothing.
  bool IsCovered(const Node& node, Vec2 screen) const;

 private:
  struct Entry {
    Node* node = nullptr;
    const Graphic* graphic = nullptr;
    bool clips = false;
    bool targets = false;
    std::size_t end = 0;
  };
  // Where each sorted canvas's subtree begins, topmost first, and the camera that it is seen through.
  struct Top {
    std::size_t first = 0;
    const Camera* camera = nullptr;
  };

  void Gather(Node& node);
  void Collect(std::size_t index, const Ray& ray, std::vector<Node*>& hits) const;

  std::vector<Entry> entries_;
  std::vector<Top> tops_;
  mutable std::unordered_map<const Node*, std::size_t> order_;  // The index of each node's entry, made on first use.
};

}  // namespace velkars
