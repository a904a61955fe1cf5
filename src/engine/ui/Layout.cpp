/*
 * Sizes and places nodes inside layout groups and fits containers to their content. MarkDirty
 * climbs to a node that no parent places and stores it in dirtyRoots; Flush, run in the layout
 * phase, fits and arranges each such root, and Layout::Place carries the work down by arranging
 * the child it has placed. Widths are settled before heights, because a height may depend on the
 * width. A LayoutElement remembers which length was set from outside and which one layout applied,
 * so layout can run again without taking its own result for a request.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Application.h"
#include "engine/scene/TemplateRegistry.h"

namespace velkars {
namespace {

std::vector<Ref<Node>> dirtyRoots;
// The node that layout itself is resizing; it is arranged next anyway.
const Node* resizing = nullptr;

LayoutContent* ContentOf(const Node& node) {
  for (Component* component : node.Components()) {
    auto* content = dynamic_cast<LayoutContent*>(component);
    if (content && component->IsEnabled()) return content;
  }
  return nullptr;
}

bool IsPlacedByParent(const Node& node) {
  if (!node.Parent()) return false;
  return std::ranges::any_of(node.Parent()->Components(), [&](Component* component) {
    auto* content = dynamic_cast<LayoutContent*>(component);
    return content && component->IsEnabled() && content->Places(node);
  });
}

// Such a parent takes its size from the child even if it doesn't place it, so MarkDirty has to
// carry the change on to it.
bool IsMeasuredByParent(const Node& node) {
  if (!node.Parent()) return false;
  return std::ranges::any_of(node.Parent()->Components(), [&](Component* component) {
    auto* content = dynamic_cast<LayoutContent*>(component);
    return content && component->IsEnabled() && content->Measures(node);
  });
}

bool IsStretched(const Node& node, int axis) { return node.AnchorMin()[axis] != node.AnchorMax()[axis]; }
LayoutElement& ElementOf(Node& node) { return *node.GetOrAdd<LayoutElement>(); }

// A maximum of 0 means none. The minimum is applied last and wins: with a minimum of 50 and a
// maximum of 40, a length of 100 becomes 50.
float Limited(const LayoutElement& element, int axis, float length) {
  return std::max(element.maxSize[axis] > 0 ? std::min(length, element.maxSize[axis]) : length, element.minSize[axis]);
}

// Its own length, else what its content needs.
float Wanted(Node& node, int axis, float width = 0) {
  LayoutElement& element = ElementOf(node);
  // An own length is taken as it is, past the minimum and maximum; 0 stands for having none.
  if (const float own = element.OwnSize()[axis]; own > 0) return own;
  LayoutContent* content = ContentOf(node);
  return Limited(element, axis,
                 !content    ? 0
                 : axis == 0 ? content->PreferredWidth()
                             : content->PreferredHeightAt(width));
}

// Its own length, else all the room.
float Filling(Node& node, int axis, float room) {
  LayoutElement& element = ElementOf(node);
  return element.OwnSize()[axis] > 0 ? element.OwnSize()[axis] : Limited(element, axis, room);
}

float Gaps(std::size_t count, float gap) { return count > 1 ? gap * static_cast<float>(count - 1) : 0; }

// Lengths along a row or column: those that grow share what the others leave, which stays in `room`.
template <class Natural>
std::vector<float> Distribute(const std::vector<Node*>& items, int axis, float& room, Natural natural) {
  std::vector<float> lengths;
  float shares = 0;
  for (Node* item : items) {
    LayoutElement& element = ElementOf(*item);
    shares += element.grow;
    room -= lengths.emplace_back(element.grow > 0 ? element.OwnSize()[axis] : natural(*item));
  }
  if (shares <= 0) return lengths;
  // Fixed before the loop, so that the shares are cut from the same amount. With 300 spare and
  // grow values of 1 and 2, the items gain 100 and 200. What a maximum cuts off stays in room for
  // alignment and is not shared out again. When the items overflow, room is negative and there is
  // nothing to share.
  const float spare = std::max(room, 0.0f);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const LayoutElement& element = ElementOf(*items[i]);
    if (element.grow <= 0) continue;
    const float grown = Limited(element, axis, lengths[i] + spare * element.grow / shares);
    room -= grown - std::exchange(lengths[i], grown);
  }
  return lengths;
}

void ArrangeChildren(Node& node) {
  // Indexed, with the size read again each round, because Arrange may add components, and that
  // could break an iterator.
  for (std::size_t i = 0; i < node.Components().size(); ++i) {
    Component* component = node.Components()[i];
    if (auto* content = dynamic_cast<LayoutContent*>(component); content && component->IsEnabled()) content->Arrange();
  }
}

void FitToContent(Node& node) {
  const auto unsized = [&](int axis) { return !IsStretched(node, axis) && node.SizeDelta()[axis] == 0; };
  if (!ContentOf(node) || (!node.Get<LayoutElement>() && !unsized(0) && !unsized(1))) return;
  LayoutElement& element = ElementOf(node);
  Vec2 size = node.Size();
  for (int axis : {0, 1}) {
    // Width goes first, so size.x is final when the height is measured against it. A stretched
    // axis follows its anchors unless fit asks otherwise.
    if (element.fit[axis] || !IsStretched(node, axis)) size[axis] = Wanted(node, axis, size.x);
  }
  element.Resize(size);
}

void LayOut(Node& node) {
  if (!IsPlacedByParent(node)) FitToContent(node);
  ArrangeChildren(node);
}

void ParseFit(Node& node, std::string_view text) {
  const int axes = ParseChoice<int>(text, {{"none", 0}, {"width", 1}, {"height", 2}, {"both", 3}});
  ElementOf(node).fit = {(axes & 1) != 0, (axes & 2) != 0};
}

template <class Value>
bool AddElementAttribute(std::string name, Value LayoutElement::* field) {
  return TemplateRegistry::AddNodeAttribute(std::move(name), [field](Node& node, std::string_view text) {
    ElementOf(node).*field = ParseAttribute<Value>(text);
  });
}

const bool kLayoutAttributes = AddElementAttribute("grow", &LayoutElement::grow) &&
                               AddElementAttribute("ignore-layout", &LayoutElement::ignoreLayout) &&
                               AddElementAttribute("min-size", &LayoutElement::minSize) &&
                               AddElementAttribute("max-size", &LayoutElement::maxSize) &&
                               TemplateRegistry::AddNodeAttribute("fit", ParseFit) &&
                               TemplateRegistry::AddTag("Spacer", [](Node& node) { ElementOf(node); });
const auto kElement =
    RegisterComponent<LayoutElement>("LayoutElement").Copy([](LayoutElement& from, LayoutElement& to) {
      to.CopyFrom(from);
    });
const auto kLayoutGroup =
    RegisterComponent<LayoutGroup>("LayoutGroup")
        .Property("gap", &LayoutGroup::gap)
        .Property("padding", &LayoutGroup::padding)
        .Attribute("align", [](LayoutGroup& self, std::string_view text) { self.align = ParseAlignment(text); })
        .Copy([](LayoutGroup& from, LayoutGroup& to) { to.align = from.align; });
const auto kRow = RegisterComponent<Row>("Row");
const auto kColumn = RegisterComponent<Column>("Column");
const auto kGrid = RegisterComponent<Grid>("Grid")
                       .Property("cell", &Grid::cell)
                       .Property("columns", &Grid::columns)
                       .Property("rows", &Grid::rows);
const bool kLayoutHooked = Application::AddHook(Phase::Layout, Layout::Flush);

}  // namespace

// The fractions say how much of the spare room goes before the content, from the left and from the
// top: 0.5 centres it, 1 pushes it to the far side.
Vec2 ParseAlignment(std::string_view text) {
  return ParseChoice<Vec2>(text, {{"top-left", {0, 0}},
                                  {"top", {0.5f, 0}},
                                  {"top-right", {1, 0}},
                                  {"left", {0, 0.5f}},
                                  {"center", {0.5f, 0.5f}},
                                  {"right", {1, 0.5f}},
                                  {"bottom-left", {0, 1}},
                                  {"bottom", {0.5f, 1}},
                                  {"bottom-right", {1, 1}}});
}

void Layout::MarkDirty(Node& node) {
  // Layout's own SetSize can come back here through OnRectChanged; without this test a layout
  // would ask for another.
  if (&node == resizing) return;
  Node* root = &node;
  while (IsPlacedByParent(*root)) root = root->Parent();
  // Catches only repeats in a row; Flush removes the rest.
  if (dirtyRoots.empty() || dirtyRoots.back() != root) dirtyRoots.emplace_back(root);
  if (IsMeasuredByParent(*root)) MarkDirty(*root->Parent());
}

void Layout::Flush() {
  // Resizing a node can dirty what is anchored inside it; the limit stops a layout that never settles.
  for (int pass = 0; pass < 16 && !dirtyRoots.empty(); ++pass) {
    // Swapped out first: marks made while laying out go into the new list and wait for the next
    // pass. Roots left after the last pass remain for the next Flush.
    std::vector<Ref<Node>> roots = std::exchange(dirtyRoots, {});
    const auto id = [](const Ref<Node>& root) { return root.GetLifetime().id; };
    std::ranges::sort(roots, {}, id);
    roots.erase(std::ranges::unique(roots, {}, id).begin(), roots.end());
    for (const Ref<Node>& root : roots) {
      if (!root || !root->IsActiveInHierarchy()) continue;
      // It may have joined a group since it was marked.
      if (IsPlacedByParent(*root)) {
        MarkDirty(*root);
      } else {
        Guard("layout", [&] { LayOut(*root); });
      }
    }
  }
}

void Layout::Rebuild(NodeArg node) {
  MarkDirty(*node);
  Flush();
  // Flush passes over inactive nodes, so an inactive tree is laid out here directly, node by node.
  if (node->IsActiveInHierarchy()) return;
  LayOut(*node);
  for (Node* child : node->Children()) Rebuild(child);
}

void Layout::Place(Node& child, Vec2 topLeft, Vec2 size) {
  LayoutElement& element = ElementOf(child);
  // Has to run before the anchors change: a stretched axis must be recorded as having no own
  // length while it is still stretched.
  element.OwnSize();
  const Node* outer = std::exchange(resizing, &child);
  if (child.AnchorMin() != Vec2(0, 1) || child.AnchorMax() != Vec2(0, 1)) child.SetAnchors({0, 1}, {0, 1});
  resizing = outer;
  element.Resize(glm::max(size, 0.0f));
  // Goes from the corner to the pivot and from y down to y up: a corner at 10, 20 with a size of
  // 100 by 40 and a central pivot gives x 60 and y -40.
  child.SetAnchoredPosition({topLeft.x + size.x * child.Pivot().x, -topLeft.y - size.y * (1 - child.Pivot().y)});
  ArrangeChildren(child);
}

float Layout::Wanted(Node& node, int axis, float width) { return velkars::Wanted(node, axis, width); }

Vec2 LayoutElement::OwnSize() {
  const Node& node = *GetNode();
  for (int axis : {0, 1}) {
    // A size that differs from the one last applied was set from outside and becomes the own
    // length. Set a width of 200 and let layout shrink it to 150: applied_ is 150, the own 200
    // survives, and a later width of 180 replaces it. While resizing names this node, the
    // difference is layout's own doing.
    if (&node != resizing && node.Size()[axis] != applied_[axis]) {
      applied_[axis] = node.Size()[axis];
      own_[axis] = IsStretched(node, axis) ? 0 : applied_[axis];
    }
    if (fit[axis]) own_[axis] = 0;
  }
  return own_;
}

void LayoutElement::Resize(Vec2 size) {
  // Records an outside change first; applied_ is overwritten below, and the change would be lost.
  OwnSize();
  const Node* outer = std::exchange(resizing, GetNode());
  if (GetNode()->Size() != size) GetNode()->SetSize(size);
  resizing = outer;
  applied_ = GetNode()->Size();
}

void LayoutElement::CopyFrom(const LayoutElement& other) {
  grow = other.grow;
  ignoreLayout = other.ignoreLayout;
  fit = other.fit;
  minSize = other.minSize;
  maxSize = other.maxSize;
  // Both go along, or the copy would take a length that layout had applied for one of its own.
  own_ = other.own_;
  applied_ = other.applied_;
}

void LayoutElement::OnRectChanged() { Layout::MarkDirty(*GetNode()); }

bool LayoutGroup::Places(const Node& child) const {
  const auto* element = child.Get<LayoutElement>();
  return !element || !element->ignoreLayout;
}

std::vector<Node*> LayoutGroup::Items() const {
  std::vector<Node*> items = GetNode()->Children();
  std::erase_if(items, [this](const Node* child) { return !child->IsActive() || !Places(*child); });
  return items;
}

float Row::PreferredWidth() {
  const auto items = Items();
  float width = PaddingSize().x + Gaps(items.size(), gap.x);
  for (Node* item : items) width += Wanted(*item, 0);
  return width;
}

float Row::PreferredHeightAt(float width) {
  const auto items = Items();
  // Shares out the width just as Arrange does, so each height is measured at the width the item
  // will get; wrapped text depends on it.
  float room = width - PaddingSize().x - Gaps(items.size(), gap.x);
  const auto widths = Distribute(items, 0, room, [](Node& item) { return Wanted(item, 0); });
  float height = 0;
  for (std::size_t i = 0; i < items.size(); ++i) height = std::max(height, Wanted(*items[i], 1, widths[i]));
  return height + PaddingSize().y;
}

void Row::Arrange() {
  const auto items = Items();
  Vec2 room = GetNode()->Size() - PaddingSize() - Vec2(Gaps(items.size(), gap.x), 0);
  const auto widths = Distribute(items, 0, room.x, [](Node& item) { return Wanted(item, 0); });
  // Distribute has reduced room.x to what is left over. If an item has grown into all of it,
  // align.x has no effect.
  float x = padding.left + room.x * align.x;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const float height = Filling(*items[i], 1, room.y);
    Layout::Place(*items[i], {x, padding.top + (room.y - height) * align.y}, {widths[i], height});
    x += widths[i] + gap.x;
  }
}

// With align.x at 0 children fill the column. Otherwise a child without an own width takes what
// its content wants, up to the room: in 300, a wanted 120 stays 120 and a wanted 500 becomes 300.
// One that wants nothing fills the room.
float Column::WidthOf(Node& child, float room) const {
  const float filling = Filling(child, 0, room);
  const float wanted = align.x > 0 ? Wanted(child, 0) : 0;
  return wanted > 0 ? std::min(wanted, filling) : filling;
}

float Column::PreferredWidth() {
  float width = 0;
  for (Node* item : Items()) width = std::max(width, Wanted(*item, 0));
  return width + PaddingSize().x;
}

float Column::PreferredHeightAt(float width) {
  const auto items = Items();
  float height = PaddingSize().y + Gaps(items.size(), gap.y);
  for (Node* item : items) height += Wanted(*item, 1, WidthOf(*item, width - PaddingSize().x));
  return height;
}

void Column::Arrange() {
  const auto items = Items();
  Vec2 room = GetNode()->Size() - PaddingSize() - Vec2(0, Gaps(items.size(), gap.y));
  const auto heights = Distribute(items, 1, room.y, [&](Node& item) { return Wanted(item, 1, WidthOf(item, room.x)); });
  float y = padding.top + room.y * align.y;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const float width = WidthOf(*items[i], room.x);
    Layout::Place(*items[i], {padding.left + (room.x - width) * align.x, y}, {width, heights[i]});
    y += heights[i] + gap.y;
  }
}

int Grid::ColumnsAt(float width, int count) const {
  if (columns > 0) return columns;
  if (rows > 0) return std::max(1, (count + rows - 1) / rows);
  // A row has one gap fewer than cells, so a gap is added to the width: with cells of 100, gaps of
  // 10 and no padding, 320 holds 3. The 0.01 absorbs rounding when the fit is exact.
  return std::max(1, FloorToInt((width - PaddingSize().x + gap.x + 0.01f) / (cell.x + gap.x)));
}

float Grid::PreferredWidth() {
  const int count = static_cast<int>(Items().size());
  const int across = columns > 0 || rows > 0 ? ColumnsAt(0, count) : count;
  return PaddingSize().x + across * cell.x + Gaps(across, gap.x);
}

float Grid::PreferredHeightAt(float width) {
  const int count = static_cast<int>(Items().size());
  const int across = ColumnsAt(width, count);
  const int down = rows > 0 ? rows : (count + across - 1) / across;
  return PaddingSize().y + down * cell.y + Gaps(down, gap.y);
}

void Grid::Arrange() {
  const auto items = Items();
  const int count = static_cast<int>(items.size());
  const Vec2 area = GetNode()->Size();
  const int across = ColumnsAt(area.x, count);
  const float room = area.x - PaddingSize().x - Gaps(across, gap.x);
  const Vec2 size(cell.x > 0 ? cell.x : room / across, cell.y);
  // Fewer cells than fit across are aligned as a row of their own, not as the first cells of a full one.
  const int used = rows > 0 ? across : std::clamp(count, 1, across);
  // room was reduced by the gaps of a full row, so these are swapped for the gaps in use. At a
  // width of 340 with cells of 100, gaps of 10 and no padding, 3 fit; 2 items leave 320 - 200 - 10
  // + 20 = 130, and centring starts them at 65.
  const Vec2 spare(room - size.x * used - Gaps(used, gap.x) + Gaps(across, gap.x), area.y - PreferredHeightAt(area.x));
  const Vec2 origin = Vec2(padding.left, padding.top) + spare * align;
  for (int i = 0; i < count; ++i) {
    // With rows set, cells fill column by column: for 3 rows, index 5 lands in column 1, row 2.
    // Otherwise they fill row by row, and with 3 across it lands in column 2, row 1.
    const Vec2 place = rows > 0 ? Vec2(i / rows, i % rows) : Vec2(i % across, i / across);
    Layout::Place(*items[i], origin + place * (size + gap), size);
  }
}

}  // namespace velkars
