/*
 * Fits canvases to the screen or camera, draws their node trees, and answers what lies under a
 * screen point and which parts of the interface can be seen. Enabled canvases enter a shared list,
 * which the layout phase walks to fit them before layouts are flushed. Drawing and hit testing
 * each flatten the tree into an array in which a node is followed by its subtree and stores where
 * that ends, so a subtree is skipped by jumping to its end. CanvasHits is a snapshot taken when
 * constructed, ordered from the topmost down, and the queries for shown rects, texts and controls
 * build on it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopupFrame.h"
#include "engine/ui/Text.h"

namespace velkars {

// This specialisation has to stand before the registration of "mode" below, which makes use of it.
template <>
struct AttributeParser<CanvasMode> {
  static CanvasMode Parse(std::string_view text) {
    return ParseChoice<CanvasMode>(
        text, {{"overlay", CanvasMode::Overlay}, {"camera", CanvasMode::Camera}, {"world", CanvasMode::World}});
  }
};

namespace {

// Filled by OnEnable and pruned by OnDisable. A reference may be empty in between, so each reader
// tests it first.
std::vector<Ref<Canvas>> enabledCanvases;

// Tests the component's own switch and not whether its node is active; the tree walks leave out
// inactive children themselves.
template <class T>
T* Enabled(const Node& node) {
  T* component = node.Get<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

// The opacity with which what a hit landed on is drawn: none for an invisible wall, such as the input mask.
float DrawnOpacity(const Node& node) {
  const auto* graphic = Enabled<Graphic>(node);
  return graphic ? graphic->ShownColor().a * Canvas::OpacityOf(node) : 0;
}

bool IsUnderPassiveGroup(const Node* node) {
  for (; node; node = node->Parent()) {
    if (const auto* group = Enabled<CanvasGroup>(*node); group && !group->blocksRaycasts) return true;
  }
  return false;
}

const auto kCanvas =
    RegisterComponent<Canvas>("Canvas")
        .Property("mode", &Canvas::mode)
        .Reference("camera", &Canvas::GetCamera, &Canvas::SetCamera)
        .Attribute<int>("order", &Canvas::SetSortingOrder)
        .Attribute("sorting-layer",
                   [](Canvas& self, std::string_view name) { self.sortingLayer = SortingLayerByName(name); })
        .Property("distance", &Canvas::planeDistance)
        .Property("reference", &Canvas::referenceSize)
        .Property("match", &Canvas::match)
        .Copy([](Canvas& from, Canvas& to) {
          // SetSortingOrder switches overriding on as a side effect, so SetOverrideSorting must
          // follow it to restore the source's flag.
          to.SetSortingOrder(from.SortingOrder());
          to.SetOverrideSorting(from.OverridesSorting());
          to.sortingLayer = from.sortingLayer;
        });
const auto kGroup = RegisterComponent<CanvasGroup>("CanvasGroup")
                        .Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
                        .Property("interactable", &CanvasGroup::interactable)
                        .Property("blocks", &CanvasGroup::blocksRaycasts);
const auto kRectMask = RegisterComponent<RectMask>("RectMask");
const auto kMask =
    RegisterComponent<Mask>("Mask").Property("show-mask", &Mask::showGraphic).Property("invert", &Mask::inverted);
// "alpha" and "blocks" share one CanvasGroup, whichever comes first. Setting "clip" to false still
// adds a RectMask, but a disabled one, which clips nothing.
const bool kAttributes =
    TemplateRegistry::AddNodeAttribute("alpha",
                                       [](Node& node, std::string_view text) {
                                         node.GetOrAdd<CanvasGroup>()->SetAlpha(ParseAttribute<float>(text));
                                       }) &&
    TemplateRegistry::AddNodeAttribute("blocks",
                                       [](Node& node, std::string_view text) {
                                         node.GetOrAdd<CanvasGroup>()->blocksRaycasts = ParseAttribute<bool>(text);
                                       }) &&
    TemplateRegistry::AddNodeAttribute(
        "clip",
        [](Node& node, std::string_view text) { node.GetOrAdd<RectMask>()->SetEnabled(ParseAttribute<bool>(text)); }) &&
    TemplateRegistry::AddTag("Mask", [](Node& node) {
      // A mask takes its shape from the graphic on the same node, and DrawEntry ignores a Mask
      // without one.
      node.GetOrAdd<Image>();
      node.GetOrAdd<Mask>();
    });
const bool kCanvasHooked = Application::AddHook(Phase::Layout, [] {
  // Fitting comes first because it sets the canvas sizes that the layouts beneath are worked out
  // from.
  Canvas::FitAll();
  Layout::Flush();
});

}  // namespace

// Climbs all the way instead of stopping at the first canvas, so the outermost one wins. The
// result is null for a node outside any canvas.
Canvas* Canvas::RootOf(const Node& node) {
  Canvas* root = nullptr;
  for (const Node* above = &node; above; above = above->Parent()) {
    if (auto* canvas = above->Get<Canvas>()) root = canvas;
  }
  return root;
}

std::vector<Node*> Canvas::RaycastAll(Vec2 screen) { return CanvasHits().At(screen); }

CanvasHits::CanvasHits() {
  std::vector<Canvas*> canvases;
  for (const Ref<Canvas>& canvas : enabledCanvases) {
    if (canvas && canvas->SortsItself() && !IsUnderPassiveGroup(canvas->GetNode())) canvases.push_back(canvas.Get());
  }
  // Ranks from the bottom up, and the loop below reads it backwards. Canvases without a camera
  // come on top, then the greater camera depth, sorting layer and order, and last the nearer one:
  // distances 10 and 5 give -1000 and -500. Rounding to hundredths lets nearly equal distances
  // tie, and the stable sort then puts the later enabled canvas on top.
  const auto rank = [](const Canvas* canvas) {
    const Camera* camera = Canvas::RootOf(*canvas->GetNode())->ViewCamera();
    const DrawPlacement placement = canvas->Placement();
    const float distance = camera ? camera->WorldToViewportPoint(placement.position).z : 0;
    return std::tuple(!camera, camera ? camera->depth : 0, placement.sortingLayer, placement.sortingOrder,
                      -std::round(distance * 100));
  };
  std::vector<std::pair<decltype(rank(nullptr)), Canvas*>> ranked;
  for (Canvas* canvas : canvases) ranked.emplace_back(rank(canvas), canvas);
  std::ranges::stable_sort(ranked, {}, [](const auto& pair) { return pair.first; });
  for (auto canvas = ranked.rbegin(); canvas != ranked.rend(); ++canvas) {
    Node& node = *canvas->second->GetNode();
    tops_.push_back({entries_.size(), Canvas::RootOf(node)->ViewCamera()});
    Gather(node);
  }
}

// Records the subtree with the last child first, since that is the topmost.
void CanvasHits::Gather(Node& node) {
  // A group that lets presses through takes its whole subtree out of the snapshot, whatever the
  // nodes below say.
  if (const auto* group = Enabled<CanvasGroup>(node); group && !group->blocksRaycasts) return;
  const auto* graphic = Enabled<Graphic>(node);
  const auto* mask = Enabled<Mask>(node);
  // A node whose graphic is disabled is no target, even if it handles the pointer. With an enabled
  // graphic, an explicit raycastTarget decides before the defaults do.
  const bool targets = (graphic || !node.Get<Graphic>()) &&
                       (graphic ? graphic->raycastTarget.value_or(graphic->BlocksByDefault() || HandlesPointer(node))
                                : HandlesPointer(node));
  const std::size_t index = entries_.size();
  // An inverted mask shows what lies outside its shape, so it must not confine hits to its rect.
  entries_.push_back({&node, graphic, Enabled<RectMask>(node) || (mask && !mask->inverted), targets});
  for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child) {
    const auto* canvas = (*child)->Get<Canvas>();
    // A disabled nested canvas hides its content, and one that overrides sorting is ranked as a
    // top of its own; gathering it here too would list it twice.
    if (canvas && (!canvas->IsEnabled() || canvas->OverridesSorting())) continue;
    if ((*child)->IsActive()) Gather(**child);
  }
  // Reached by index because the pushes for the children may have moved the array.
  entries_[index].end = entries_.size();
}

std::vector<Node*> CanvasHits::At(Vec2 screen) const {
  std::vector<Node*> hits;
  for (std::size_t top = 0; top < tops_.size(); ++top) {
    const Camera* camera = tops_[top].camera;
    // Without a camera, world units are pixels, so the ray starts at the screen point and runs
    // straight along z.
    const Ray ray = camera ? camera->ScreenPointToRay(screen) : Ray{Vec3(screen, 0), {0, 0, 1}};
    const std::size_t end = top + 1 < tops_.size() ? tops_[top + 1].first : entries_.size();
    for (std::size_t entry = tops_[top].first; entry < end; entry = entries_[entry].end) Collect(entry, ray, hits);
  }
  return hits;
}

bool CanvasHits::IsCovered(const Node& node, Vec2 screen) const {
  // The lookup table is built on the first question and kept, which holds because the entries do
  // not change after construction.
  if (order_.empty()) {
    for (std::size_t index = 0; index < entries_.size(); ++index) order_.emplace(entries_[index].node, index);
  }
  const auto under = order_.find(&node);
  // A node that was not recorded, as one beneath a passive group, has no place in the order and is
  // reported as uncovered.
  if (under == order_.end()) return false;
  // The entries run from the topmost down, each node before what it holds: an earlier one that is not a parent lies
  // over the node, and hides it when it is drawn at half its strength or more, as a popup's dimming is.
  for (const Node* hit : At(screen)) {
    if (DrawnOpacity(*hit) < 0.5f) continue;
    const Node* parent = &node;
    while (parent && parent != hit) parent = parent->Parent();
    if (const auto over = order_.find(hit); !parent && over != order_.end() && over->second < under->second)
      return true;
  }
  return false;
}

std::vector<Node*> CanvasHits::Targets() const {
  std::vector<Node*> targets;
  for (const Entry& entry : entries_) {
    if (entry.targets) targets.push_back(entry.node);
  }
  return targets;
}

// Children are asked before the node itself, since they lie over it, so hits come out topmost
// first. A point outside a clipping node's rect drops the node and its whole subtree.
void CanvasHits::Collect(std::size_t index, const Ray& ray, std::vector<Node*>& hits) const {
  const Entry& entry = entries_[index];
  std::optional<Vec2> local;
  if (entry.clips) {
    local = Canvas::RayToLocal(*entry.node, ray);
    if (!local || !entry.node->LocalRect().Contains(*local)) return;
  }
  for (std::size_t child = index + 1; child < entry.end; child = entries_[child].end) Collect(child, ray, hits);
  if (!entry.targets) return;
  if (!entry.clips) local = Canvas::RayToLocal(*entry.node, ray);
  if (local && (entry.graphic ? entry.graphic->HitTest(*local) : entry.node->LocalRect().Contains(*local)))
    hits.push_back(entry.node);
}

std::optional<Vec2> Canvas::ScreenToLocal(const Node& node, Vec2 screen) {
  const Canvas* root = RootOf(node);
  const Camera* camera = root ? root->ViewCamera() : nullptr;
  return RayToLocal(node, camera ? camera->ScreenPointToRay(screen) : Ray{Vec3(screen, 0), {0, 0, 1}});
}

std::optional<Vec2> Canvas::RayToLocal(const Node& node, const Ray& ray) {
  // Solves origin + t * direction = pivot + x * right + y * up.
  const Mat4& world = node.WorldMatrix();
  // The unknowns are x, y and t, so the third column is the negated direction. For an overlay node
  // at (100, 50) with scale 2 and the screen point (120, 60), the offset (20, 10) solves to the
  // local point (10, 5). The determinant is zero when the ray runs along the node's plane or the
  // node is scaled flat, and then there is no answer.
  const glm::mat3 basis{Vec3(world[0]), Vec3(world[1]), -ray.direction};
  if (glm::determinant(basis) == 0) return std::nullopt;
  return Vec2(glm::inverse(basis) * (ray.origin - Vec3(world[3])));
}

Vec2 Canvas::LocalToScreen(const Node& node, Vec2 local) {
  const Canvas* root = RootOf(node);
  const Camera* camera = root ? root->ViewCamera() : nullptr;
  const Vec3 world = node.LocalToWorld(Vec3(local, 0));
  return Vec2(camera ? camera->WorldToScreenPoint(world) : world);
}

Rect Canvas::ScreenRect(const Node& node) {
  // A mirrored node swaps its corners on the screen, so they are put in order before the rect is
  // made.
  const Vec2 a = LocalToScreen(node, node.LocalRect().Min()), b = LocalToScreen(node, node.LocalRect().Max());
  return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

std::vector<Rect> Canvas::ReachableControlRects() {
  const CanvasHits hits;
  const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
  std::vector<Rect> rects;
  for (Node* node : hits.Targets()) {
    const auto* control = node->Get<Selectable>();
    if (!control || !control->IsActiveAndEnabled() || !control->IsInteractable() || OpacityOf(*node) <= 0) continue;
    // Cut to the screen so that the probe below falls on a visible part: a button from x = -100 to
    // 100 is probed at 50, not at its edge.
    const Rect rect = ScreenRect(*node).Intersection(screen);
    if (rect.IsEmpty()) continue;
    // An invisible wall that takes no press, as the input mask while a request is out, hides nothing.
    const std::vector<Node*> above = hits.At(rect.Center());
    const auto front =
        std::ranges::find_if(above, [](Node* hit) { return PressTargetOf(hit) || DrawnOpacity(*hit) > 0; });
    if (front != above.end() && PressTargetOf(*front) == node) rects.push_back(rect);
  }
  return rects;
}

namespace {

// Whether another window lies over the point of the node: what lies under a popup is dimmed or hidden, and what floats
// above may lie on it.
bool UnderOtherWindow(const CanvasHits& hits, const Node& node, Vec2 point) {
  // Compares the nearest PopupFrame of the topmost hit with the node's own, so content of a popup
  // does not count as lying under that popup. With no hit, or one outside any popup, nothing is
  // over it.
  const std::vector<Node*> above = hits.At(point);
  const PopupFrame* over = above.empty() ? nullptr : above.front()->GetInParents<PopupFrame>();
  return over && over != node.GetInParents<PopupFrame>();
}

std::vector<Rect> ShownUnclipped(std::string_view tag) {
  const CanvasHits hits;
  std::vector<Rect> rects;
  for (const Node* node : Node::FindAllWithTag(tag)) {
    if (!node->IsActiveInHierarchy() || Canvas::OpacityOf(*node) <= 0) continue;
    const Rect rect = Canvas::ScreenRect(*node);
    if (!UnderOtherWindow(hits, *node, rect.Center())) rects.push_back(rect);
  }
  return rects;
}

// A node counts as within itself. With a null outer the answer is false, so ShownTextRects called
// without an exception leaves no text out for this reason.
bool IsWithin(const Node* node, const Node* outer) {
  for (; node; node = node->Parent()) {
    if (node == outer) return true;
  }
  return false;
}

// The part of the screen in which the node can be seen, inside the masks round it.
Rect UnmaskedScreen(const Node& node) {
  Rect seen = Rect::FromCorners({0, 0}, Screen::Size());
  // Starts at the parent, since a mask on the node itself does not cut down its own rect. An empty
  // result ends the climb early.
  for (const Node* outer = node.Parent(); outer && !seen.IsEmpty(); outer = outer->Parent()) {
    if (Enabled<RectMask>(*outer) || Enabled<Mask>(*outer)) seen = seen.Intersection(Canvas::ScreenRect(*outer));
  }
  return seen;
}

// Each rect counts by the share of it that the box covers: a big card with its top covered stays readable and can
// still be tapped, a small button half covered does not.
float CoveredShare(const Rect& box, const std::vector<Rect>& taken) {
  // Covering a 100 by 10 strip of a 100 by 50 card adds 0.2, and half of a small button adds 0.5.
  // Several rects can bring the sum above 1. The floor of one on the area avoids dividing by zero.
  float share = 0;
  for (const Rect& rect : taken) {
    if (const Rect both = box.Intersection(rect); !both.IsEmpty())
      share += both.width * both.height / std::max(rect.width * rect.height, 1.0f);
  }
  return share;
}

}  // namespace

std::vector<Rect> Canvas::ShownRectsTagged(std::string_view tag) {
  const CanvasHits hits;
  std::vector<Rect> rects;
  for (const Node* node : Node::FindAllWithTag(tag)) {
    if (!node->IsActiveInHierarchy() || Canvas::OpacityOf(*node) <= 0) continue;
    // Only the part that its masks let through, as of a banner in a scrolled page.
    const Rect rect = Canvas::ScreenRect(*node).Intersection(UnmaskedScreen(*node));
    if (!rect.IsEmpty() && !UnderOtherWindow(hits, *node, rect.Center())) rects.push_back(rect);
  }
  return rects;
}

std::vector<Rect> Canvas::ShownEdgesTagged(std::string_view tag) {
  const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
  std::vector<Rect> edges;
  // Uses the uncut rects so that an edge beyond the screen drops out. Cutting the rect first would
  // invent an edge along the screen's border.
  for (const Rect& shown : ShownUnclipped(tag)) {
    for (const Rect& edge :
         {Rect{shown.x, shown.y, shown.width, 1}, Rect{shown.x, shown.Max().y - 1, shown.width, 1},
          Rect{shown.x, shown.y, 1, shown.height}, Rect{shown.Max().x - 1, shown.y, 1, shown.height}}) {
      if (const Rect cut = edge.Intersection(screen); !cut.IsEmpty()) edges.push_back(cut);
    }
  }
  return edges;
}

std::vector<Rect> Canvas::ShownTextRects(const Node* besides) {
  const CanvasHits hits;
  std::vector<Rect> rects;
  for (const Ref<Canvas>& canvas : enabledCanvases) {
    // The search from a root also reaches the texts of nested canvases, so walking those as well
    // would list them twice.
    if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsRoot()) continue;
    for (Text* text : canvas->GetNode()->GetAllInChildren<Text>()) {
      const Node& node = *text->GetNode();
      if (!text->IsActiveAndEnabled() || text->GetText().empty() || text->Alpha() <= 0 || OpacityOf(node) <= 0 ||
          IsWithin(&node, besides))
        continue;
      const Rect seen = UnmaskedScreen(node);
      std::vector<Rect> lines;
      for (const TextLayout::Line& line : text->GetLayout().Lines()) {
        const Vec2 a = LocalToScreen(node, line.rect.Min()), b = LocalToScreen(node, line.rect.Max());
        if (const Rect rect = Rect::FromCorners(glm::min(a, b), glm::max(a, b)).Intersection(seen); !rect.IsEmpty())
          lines.push_back(rect);
      }
      // What lies over the middle of its first line, as a panel over the page beneath, hides the whole text.
      if (!lines.empty() && !hits.IsCovered(node, lines.front().Center()))
        std::ranges::copy(lines, std::back_inserter(rects));
    }
  }
  return rects;
}

// Returns the shift that moves the box, not its new position. Four rules are tried in turn: a spot
// clear even with its room, one where the box itself is clear of everything, the least covered one
// that crosses no frame, and the least covered of all. The step must be above zero, as it is
// divided by and added until the far end is reached.
Vec2 Canvas::ClearSpot(const Rect& box, float room, const std::vector<Rect>& taken, const std::vector<Rect>& frames,
                       float step) {
  const Rect roomy{box.x - room, box.y - room, box.width + 2 * room, box.height + 2 * room};
  // The whole steps by which the box with its room may move and stay on the screen, and none if it cannot.
  const auto steps = [step](float low, float high) {
    // Zero is always on offer, even when the box does not fit the screen, so there is at least one
    // spot to choose from. From -25 to 18 in steps of 10 the shifts are 0, -20, -10 and 10.
    std::vector<float> shifts{0};
    for (float at = std::ceil(low / step) * step; at <= high; at += step) {
      if (at != 0) shifts.push_back(at);
    }
    return shifts;
  };
  struct Spot {
    Vec2 shift;
    float cost, covered, crossed;  // The shares of what is taken, and of frames, within the box's room.
    bool bare, inFrames;           // The box alone covers nothing taken; it crosses no frame.
  };
  std::vector<Spot> spots;
  const auto moved = [](const Rect& rect, Vec2 shift) {
    return Rect{rect.x + shift.x, rect.y + shift.y, rect.width, rect.height};
  };
  const std::vector<float> across = steps(-roomy.x, static_cast<float>(Screen::Width()) - roomy.Max().x);
  std::vector<Rect> row, rowFrames;
  for (const float y : steps(-roomy.y, static_cast<float>(Screen::Height()) - roomy.Max().y)) {
    // Only what lies level with the spots of one height can be covered from them.
    const auto level = [&](const std::vector<Rect>& all, std::vector<Rect>& found) {
      found.clear();
      for (const Rect& rect : all) {
        if (rect.y < roomy.Max().y + y && roomy.y + y < rect.Max().y) found.push_back(rect);
      }
    };
    level(taken, row);
    level(frames, rowFrames);
    for (const float x : across) {
      const Vec2 shift{x, y};
      const Rect spot = moved(box, shift), spotRoom = moved(roomy, shift);
      const auto clear = [&spot](const std::vector<Rect>& rects) {
        return std::ranges::none_of(rects, [&](const Rect& rect) { return spot.Overlaps(rect); });
      };
      // Moving sideways costs double, so 10 across ranks equal to 20 up or down. The shares are
      // measured with the room included, while the two flags test the bare box.
      spots.push_back({shift, std::hypot(2 * x, y), CoveredShare(spotRoom, row), CoveredShare(spotRoom, rowFrames),
                       clear(row), clear(rowFrames)});
    }
  }
  // Nearest first; on a tie the lower, then the one further left.
  std::ranges::sort(spots, [](const Spot& a, const Spot& b) {
    return std::tuple(a.cost, a.shift.y, a.shift.x) < std::tuple(b.cost, b.shift.y, b.shift.x);
  });
  const auto first = [&spots](auto&& fits) { return std::ranges::find_if(spots, fits); };
  // Comparing with exactly zero is sound here, because a share is added to just for rects that
  // really overlap.
  if (const auto clear = first([](const Spot& spot) { return spot.covered == 0 && spot.crossed == 0; });
      clear != spots.end())
    return clear->shift;
  if (const auto bare = first([](const Spot& spot) { return spot.bare && spot.inFrames; }); bare != spots.end())
    return bare->shift;
  // Covering something is better than lying across a window's frame.
  const auto least = [&spots](auto&& weight, auto&& allowed) {
    // The strict comparison keeps the earlier spot on a tie, which is the nearer one since the
    // spots are sorted.
    std::optional<Spot> best;
    for (const Spot& spot : spots) {
      if (allowed(spot) && (!best || weight(spot) < weight(*best))) best = spot;
    }
    return best;
  };
  if (const auto inside =
          least([](const Spot& spot) { return spot.covered; }, [](const Spot& spot) { return spot.inFrames; }))
    return inside->shift;
  return least([](const Spot& spot) { return spot.covered + spot.crossed; }, [](const Spot&) { return true; })->shift;
}

// Multiplies up to the root: two nested groups at 0.5 give 0.25. A disabled group counts as 1, but
// a disabled canvas makes everything in it invisible.
float Canvas::OpacityOf(const Node& node) {
  const auto* group = Enabled<CanvasGroup>(node);
  const auto* canvas = node.Get<Canvas>();
  if (canvas && !canvas->IsEnabled()) return 0;
  return (group ? group->Alpha() : 1) * (node.Parent() ? OpacityOf(*node.Parent()) : 1);
}

void Canvas::FitAll() {
  // Goes by index and reads the size each turn, so the loop stays valid if fitting a canvas adds
  // another to the list.
  for (std::size_t i = 0; i < enabledCanvases.size(); ++i) {
    if (enabledCanvases[i]) enabledCanvases[i]->Fit();
  }
}

Camera* Canvas::GetCamera() const { return static_cast<Camera*>(camera_.Get()); }

// A canvas in overlay mode would ignore the camera, so giving it one also changes its mode. This
// has to happen before Fit, which asks ViewCamera.
void Canvas::SetCamera(Camera* camera) {
  camera_ = camera;
  if (camera && mode == CanvasMode::Overlay) mode = CanvasMode::Camera;
  if (IsActiveAndEnabled()) Fit();
}

// A world canvas without a camera of its own falls back to the main one. A canvas in camera mode
// without one gets null and is then fitted like an overlay.
Camera* Canvas::ViewCamera() const {
  if (mode == CanvasMode::Overlay) return nullptr;
  return mode == CanvasMode::World && !camera_ ? Camera::Main() : GetCamera();
}

// Any call makes the canvas sort by itself, even with order 0. A nested canvas then leaves its
// parent's drawing and is drawn on its own.
void Canvas::SetSortingOrder(int order) {
  sortingOrder_ = order;
  overrideSorting_ = true;
}

// A negative match takes the smaller ratio, so the whole reference area fits. Otherwise 0 follows
// the width, 1 the height, and values between blend them. For a reference of 1000 by 2000 on 2000
// by 2000 the ratios are 2 and 1: a negative match gives 1, match 0 gives 2 and 0.5 gives about
// 1.41.
float Canvas::ScaleFactor() const {
  const Vec2 ratios = (ViewCamera() ? ViewCamera()->PixelRect().Size() : Screen::Size()) / referenceSize;
  return match < 0 ? std::min(ratios.x, ratios.y) : std::pow(ratios.x, 1 - match) * std::pow(ratios.y, match);
}

void Canvas::Fit() {
  Node& node = *GetNode();
  if (mode == CanvasMode::World) return;
  if (!IsRoot()) {
    // A nested canvas keeps the place it was given, unless it has no size or layout of its own or
    // was fitted as a root before. In those cases it fills its parent, and the scale, rotation and
    // depth left from before are reset.
    const bool unsized = node.Size() == Vec2(0) && node.AnchorMin() == node.AnchorMax() && !node.Get<LayoutContent>();
    if (!std::exchange(fitted_, false) && !unsized) return;
    node.Fill();
    node.SetLocalScale(1);
    node.SetLocalEuler({});
    node.SetLocalPosition(Vec3(Vec2(node.LocalPosition()), 0));
    return;
  }
  const Camera* camera = ViewCamera();
  const Vec2 pixels = camera ? camera->PixelRect().Size() : Screen::Size();
  // A view without area would make the size zero and the scale below a division by zero.
  if (pixels.x <= 0 || pixels.y <= 0) return;
  const Vec2 size = pixels / ScaleFactor();
  const float height = camera ? camera->ViewHeightAt(planeDistance) : pixels.y;
  // Scales so that the canvas spans the view's height. At 2000 by 1000 pixels and a factor of 2,
  // the size is 1000 by 500 and an overlay scales by 1000 / 500 = 2. Dividing by the parent's
  // scale makes the resulting world scale come out right.
  const Vec3 scale = Vec3(height / size.y) / (node.Parent() ? node.Parent()->WorldScale() : Vec3(1));
  const Vec3 position =
      camera ? camera->GetNode()->Position() + camera->Forward() * planeDistance : Vec3(pixels / 2.0f, 0);
  if (!std::exchange(fitted_, true)) {
    node.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    node.SetPivot(Vec2(0.5f));
  }
  // Only real changes are written, so that a still screen stays clean.
  if (node.Size() != size) node.SetSize(size);
  if (node.LocalScale() != scale) node.SetLocalScale(scale);
  if (glm::distance(node.Position(), position) > 1e-4f) node.SetPosition(position);
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared:
  // close to 1 means already aligned.
  if (camera && std::abs(glm::dot(node.Rotation(), camera->GetNode()->Rotation())) < 0.9999999f)
    node.SetRotation(camera->GetNode()->Rotation());
}

void Canvas::OnEnable() {
  enabledCanvases.emplace_back(this);
  SetDrawn(true);
  Fit();
}

void Canvas::OnDisable() {
  // Also sweeps out references to canvases that have since been destroyed.
  std::erase_if(enabledCanvases, [this](const Ref<Canvas>& canvas) { return !canvas || canvas == this; });
  SetDrawn(false);
}

void Canvas::OnParentChanged() {
  // A new parent can turn a root into a nested canvas or back, and Fit treats the two differently.
  if (IsActiveAndEnabled()) Fit();
}

// Cached until the hierarchy revision moves or the root is gone. The list of groups relies on that
// revision, while their alphas are read at each use, so fading a group needs no rebuild. Assigning
// above_ also empties the old groups and the hidden flag.
const Canvas::Above& Canvas::Ancestry() const {
  if (above_.revision == Node::HierarchyRevision() && above_.root) return above_;
  above_ = {Node::HierarchyRevision(), RootOf(*GetNode())};
  for (const Node* node = GetNode()->Parent(); node; node = node->Parent()) {
    if (const auto* group = Enabled<CanvasGroup>(*node)) above_.groups.push_back(group);
    if (const auto* canvas = node->Get<Canvas>(); canvas && !canvas->IsEnabled()) above_.hidden = true;
  }
  return above_;
}

// As OpacityOf the parent, without looking up each node's components every frame.
float Canvas::InheritedOpacity() const {
  const Above& above = Ancestry();
  if (above.hidden) return 0;
  // From the top down, as OpacityOf multiplies, so that the same bits come out.
  float opacity = 1;
  for (auto group = above.groups.rbegin(); group != above.groups.rend(); ++group) opacity = (*group)->Alpha() * opacity;
  return opacity;
}

// A nested canvas takes the root's sorting layer when its own is 0, but keeps its own order. The
// root's position is used throughout, so canvases of one root tie on distance.
DrawPlacement Canvas::Placement() const {
  const Canvas& root = *Ancestry().root;
  const Camera* camera = root.mode == CanvasMode::Camera ? root.GetCamera() : nullptr;
  const bool inWorld = camera || root.mode == CanvasMode::World;
  return {inWorld ? DrawPlacement::Space::World : DrawPlacement::Space::Screen,
          camera,
          GetNode()->Layer(),
          sortingLayer != 0 ? sortingLayer : root.sortingLayer,
          sortingOrder_,
          root.GetNode()->Position()};
}

void Canvas::Collect(Node& node) {
  const std::size_t index = entries_.size();
  // The canvas being drawn is not recorded as nested in itself; otherwise DrawEntry would skip it
  // whenever it overrides sorting.
  Canvas* nested = &node == GetNode() ? nullptr : node.Get<Canvas>();
  if (nested && !nested->IsEnabled()) return;
  entries_.push_back({&node, Enabled<Graphic>(node), Enabled<CanvasGroup>(node), Enabled<Selectable>(node),
                      Enabled<Mask>(node), nested, Enabled<RectMask>(node) != nullptr});
  for (Node* child : node.Children()) {
    if (child->IsActive()) Collect(*child);
  }
  entries_[index].end = entries_.size();
}

void Canvas::Draw(DrawList& list, const Camera*) {
  if (!SortsItself()) return;
  // The flattened tree is reused from frame to frame and collected again when the hierarchy
  // revision has moved.
  if (entries_.empty() || entriesRevision_ != Node::HierarchyRevision()) {
    entries_.clear();
    Collect(*GetNode());
    entriesRevision_ = Node::HierarchyRevision();
  }
  DrawEntry(list, 0, Color::White().WithAlpha(InheritedOpacity()));
}

void Canvas::DrawEntry(DrawList& list, std::size_t index, Color tint) {
  const Entry& entry = entries_[index];
  // Such a canvas draws itself. The test stands here and not in Collect, so a change of the flag
  // takes effect without collecting again.
  if (entry.canvas && entry.canvas->overrideSorting_) return;
  if (entry.group) tint.a *= entry.group->Alpha();
  // The tint is passed on to the children by value, so a pressed or disabled control darkens its
  // whole subtree but not its siblings.
  if (entry.control) tint = tint * entry.control->StateTint();
  if (tint.a <= 0) return;

  const Mat4& world = entry.node->WorldMatrix();
  // Culling is limited to clipping nodes, because the children of others may reach outside the
  // node's rect.
  if (entry.clips && list.IsCulled(entry.node->LocalRect(), world)) return;
  const bool masks = entry.mask && entry.graphic;
  if (entry.graphic && (!masks || entry.mask->showGraphic)) {
    if (const Color color = tint * entry.graphic->ShownColor(); color.a > 0) entry.graphic->Draw(list, world, color);
  }
  // The visible graphic has already been drawn above, so it is not subject to its own mask. The
  // shape is drawn in plain white, which keeps a faded tint from weakening the mask.
  if (masks) {
    list.BeginMask();
    entry.graphic->Draw(list, world, Color::White());
    list.EndMask(entry.mask->inverted ? MaskTest::Outside : MaskTest::Inside);
  }
  if (entry.clips) list.PushClip(entry.node->LocalRect(), world);
  for (std::size_t child = index + 1; child < entry.end; child = entries_[child].end) DrawEntry(list, child, tint);
  // Undone in the reverse order of the pushes. A return added between them would leave the clip or
  // mask on everything drawn afterwards.
  if (entry.clips) list.PopClip();
  if (masks) list.PopMask();
}

}  // namespace velkars
