/*
 * Turns text attributes such as anchor, size and pos into setter calls on a Node.
 * ApplyNodeAttributes walks a fixed table rather than the list it is given, so the order of
 * writing does not matter. The table's order does, because steps read what earlier ones left on
 * the node: anchor replaces the pivot and clears stretched sizes, size and inset look at the
 * anchors, and pos adds to the position that inset may have set.
 */
#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Node.h"

namespace velkars {
namespace {

// Also derives a pivot: an axis whose two anchors coincide takes that anchor, a stretched one
// takes 0.5. For "top-fill", (0, 1, 1, 1), x is stretched and y is not, which gives the pivot
// (0.5, 1).
void ApplyAnchor(Node& node, std::string_view text) {
  Vec4 anchors;
  if (!text.empty() && std::isalpha(static_cast<unsigned char>(text[0]))) {
    anchors = ParseChoice<Vec4>(text, {{"center", {0.5f, 0.5f, 0.5f, 0.5f}},
                                       {"fill", {0, 0, 1, 1}},
                                       {"left", {0, 0.5f, 0, 0.5f}},
                                       {"right", {1, 0.5f, 1, 0.5f}},
                                       {"top", {0.5f, 1, 0.5f, 1}},
                                       {"bottom", {0.5f, 0, 0.5f, 0}},
                                       {"top-left", {0, 1, 0, 1}},
                                       {"top-right", {1, 1, 1, 1}},
                                       {"bottom-left", {0, 0, 0, 0}},
                                       {"bottom-right", {1, 0, 1, 0}},
                                       {"top-fill", {0, 1, 1, 1}},
                                       {"bottom-fill", {0, 0, 1, 0}},
                                       {"left-fill", {0, 0, 0, 1}},
                                       {"right-fill", {1, 0, 1, 1}},
                                       {"fill-x", {0, 0.5f, 1, 0.5f}},
                                       {"fill-y", {0.5f, 0, 0.5f, 1}}});
  } else {
    const auto numbers = ParseAttribute<std::vector<float>>(text);
    if (numbers.size() != 2 && numbers.size() != 4) Fail("\"{}\" is not two or four numbers", text);
    // Two numbers serve for both corners: "0.5 1" becomes (0.5, 1, 0.5, 1), the same as "top".
    for (int i = 0; i < 4; ++i) anchors[i] = numbers[i % numbers.size()];
  }
  const Vec2 min(anchors.x, anchors.y);
  const Vec2 max(anchors.z, anchors.w);
  node.SetAnchors(min, max);
  node.SetPivot({min.x == max.x ? min.x : 0.5f, min.y == max.y ? min.y : 0.5f});
  // A size that a tag gave by default must not add to a stretched axis.
  node.SetSizeDelta({min.x == max.x ? node.SizeDelta().x : 0, min.y == max.y ? node.SizeDelta().y : 0});
}

// Along a stretched axis a size would only add to the parent's, which nobody means: margins are `inset`.
void ApplyExtent(Node& node, int axis, float extent) {
  // With equal anchors the parent adds nothing, so the size delta is the size itself. The other
  // axis is left alone, which lets width or height override one half of size.
  if (node.AnchorMin()[axis] != node.AnchorMax()[axis]) return;
  Vec2 size = node.SizeDelta();
  size[axis] = extent;
  node.SetSizeDelta(size);
}

void ApplySize(Node& node, std::string_view text) {
  const Vec2 size = ParseAttribute<Vec2>(text);
  for (int axis : {0, 1}) ApplyExtent(node, axis, size[axis]);
}

// A stretched axis shrinks by both margins; one anchored to an edge moves away from it.
void ApplyInset(Node& node, std::string_view text) {
  const Insets insets = ParseAttribute<Insets>(text);
  const Vec2 low(insets.left, insets.bottom);
  const Vec2 high(insets.right, insets.top);
  Vec2 position = node.AnchoredPosition();
  Vec2 size = node.SizeDelta();
  for (int axis : {0, 1}) {
    const float anchor = node.AnchorMin()[axis];
    if (anchor != node.AnchorMax()[axis]) {
      // With margins 10 and 30 and a pivot of 0.5, the size delta is -40 and the position 10 - 20
      // = -10. That puts the low edge 10 above its anchor and the high edge 30 below its own.
      size[axis] = -low[axis] - high[axis];
      position[axis] = low[axis] + size[axis] * node.Pivot()[axis];
    } else if (anchor == 0 || anchor == 1) {
      // Margins point inwards, so the high edge needs a negative offset. An unstretched axis
      // anchored elsewhere, such as at 0.5, ignores the inset.
      position[axis] = anchor == 0 ? low[axis] : -high[axis];
    }
  }
  node.SetAnchoredPosition(position);
  node.SetSizeDelta(size);
}

void ApplyPosition(Node& node, std::string_view text) {
  if (SplitAttribute(text).size() < 2) Fail("\"{}\" is not two or three numbers", text);
  const Vec3 offset = ParseAttribute<Vec3>(text);
  // Must be worked out before SetLocalPosition, which is called for z but overwrites the anchored
  // position too.
  const Vec2 position = node.AnchoredPosition() + Vec2(offset);
  node.SetLocalPosition({0, 0, offset.z});
  node.SetAnchoredPosition(position);
}

void ApplyScale(Node& node, std::string_view text) {
  const Vec3 scale = ParseAttribute<Vec3>(text);
  node.SetLocalScale(SplitAttribute(text).size() == 2 ? Vec3(scale.x, scale.y, 1) : scale);
}

void ApplyRotation(Node& node, std::string_view text) {
  const Vec3 degrees = ParseAttribute<Vec3>(text);
  node.SetLocalEuler(SplitAttribute(text).size() == 1 ? Vec3(0, 0, degrees.z) : degrees);
}

void ApplyLayer(Node& node, std::string_view text) {
  const auto number = TryParseInt(text);
  node.SetLayerRecursively(number ? *number : Node::LayerNamed(text));
}

struct NodeAttribute {
  std::string_view name;
  void (*apply)(Node&, std::string_view);
};

// In the order in which they apply, however they are written.
constexpr NodeAttribute kNodeAttributes[] = {
    {"name", [](Node& node, std::string_view text) { node.SetName(std::string(text)); }},
    {"tag", [](Node& node, std::string_view text) { node.SetTag(std::string(text)); }},
    {"layer", ApplyLayer},
    {"active", [](Node& node, std::string_view text) { node.SetActive(ParseAttribute<bool>(text)); }},
    {"anchor", ApplyAnchor},
    {"pivot", [](Node& node, std::string_view text) { node.SetPivot(ParseAttribute<Vec2>(text)); }},
    {"size", ApplySize},
    {"width", [](Node& node, std::string_view text) { ApplyExtent(node, 0, ParseAttribute<float>(text)); }},
    {"height", [](Node& node, std::string_view text) { ApplyExtent(node, 1, ParseAttribute<float>(text)); }},
    {"inset", ApplyInset},
    {"pos", ApplyPosition},
    {"scale", ApplyScale},
    {"rotation", ApplyRotation},
};

}  // namespace

bool IsNodeAttribute(std::string_view name) {
  return std::ranges::count(kNodeAttributes, name, &NodeAttribute::name) > 0;
}

void ApplyNodeAttributes(Node& node, const std::vector<Attribute>& attributes) {
  for (const NodeAttribute& known : kNodeAttributes) {
    // Only the first attribute of a given name applies. Names outside the table are passed over
    // without an error; IsNodeAttribute tells a caller which ones belong here.
    const auto found = std::ranges::find(attributes, known.name, &Attribute::name);
    if (found != attributes.end()) found->where.Blame(known.name, [&] { known.apply(node, found->value); });
  }
}

}  // namespace velkars
