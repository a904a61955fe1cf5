#pragma once

#include <array>
#include <optional>
#include <vector>
#include "engine/scene/Attribute.h"
#include "engine/scene/Component.h"

namespace velkars {

// "top-left" to "bottom-right", as fractions from the top left.
Vec2 ParseAlignment(std::string_view text);

// A component that knows how large its content is, and may place its node's children.
class LayoutContent {
 public:
  virtual float PreferredWidth() = 0;
  virtual float PreferredHeightAt(float width) = 0;
  virtual bool Places(const Node& /*child*/) const { return false; }
  // Sizes itself by a child that its anchors place: a change in the child lays out this node too.
  virtual bool Measures(const Node& /*child*/) const { return false; }
  virtual void Arrange() {}

 protected:
  ~LayoutContent() = default;
};

// Lays out what has changed, once a frame. A width or height of zero means "as the content needs".
class Layout {
 public:
  static void MarkDirty(Node& node);
  // Does all pending work now, so that sizes can be read in the same frame.
  static void Flush();
  // The same, and also for a subtree that is hidden.
  static void Rebuild(NodeArg node);
  // For Arrange: gives a child a box measured from its parent's top left, y down.
  static void Place(Node& child, Vec2 topLeft, Vec2 size);
  // Along an axis (0 across, 1 down): the node's own length, else what its content needs within its limits.
  static float Wanted(Node& node, int axis, float width = 0);
};

// A node's wishes towards layout. It remembers the size that the node was given by hand.
class LayoutElement : public Component {
 public:
  // Zero on an axis that follows the content.
  Vec2 OwnSize();
  void Resize(Vec2 size);
  void CopyFrom(const LayoutElement& other);

  float grow = 0;
  bool ignoreLayout = false;
  std::array<bool, 2> fit{};  // Follows the content whatever size is set.
  Vec2 minSize{0, 0};
  Vec2 maxSize{0, 0};  // Zero is no limit.

 protected:
  void OnRectChanged() override;

 private:
  Vec2 own_{0, 0};
  Vec2 applied_{-1, -1};
};

// Base of rows, columns and grids. Call Layout::MarkDirty after changing a field.
class LayoutGroup : public Component, public LayoutContent {
 public:
  bool Places(const Node& child) const override;

  Vec2 gap{0, 0};
  Insets padding;
  Vec2 align{0, 0};  // From the top left (0, 0) to the bottom right (1, 1).

 protected:
  std::vector<Node*> Items() const;
  Vec2 PaddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
  void OnEnable() override { Layout::MarkDirty(*GetNode()); }
  void OnRectChanged() override { Layout::MarkDirty(*GetNode()); }
  void OnChildrenChanged() override { Layout::MarkDirty(*GetNode()); }
};

// Children from left to right.
class Row : public LayoutGroup {
 public:
  Row() { align = {0, 0.5f}; }
  float PreferredWidth() override;
  float PreferredHeightAt(float width) override;
  void Arrange() override;
};

// Children from top to bottom.
class Column : public LayoutGroup {
 public:
  float PreferredWidth() override;
  float PreferredHeightAt(float width) override;
  void Arrange() override;

 private:
  float WidthOf(Node& child, float room) const;
};

// Children in equal cells, line by line.
class Grid : public LayoutGroup {
 public:
  float PreferredWidth() override;
  float PreferredHeightAt(float width) override;
  void Arrange() override;

  Vec2 cell{100, 100};  // With `columns`, a width of zero shares out the room.
  int columns = 0;      // With neither of these, as many columns as fit.
  int rows = 0;         // Fills column by column.

 private:
  int ColumnsAt(float width, int count) const;
};

}  // namespace velkars
