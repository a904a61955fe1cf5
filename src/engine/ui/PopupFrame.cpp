/*
 * Draws a window over a dimmed canvas and turns a tap beside it, or on its close button, into the
 * dismiss signal. The title and the close button are child nodes built on demand; the button is
 * looked up by its node name when the popup wakes, so it has to exist by then. For layout, the
 * window reports the size that its stretched children need, and it marks itself dirty when it is
 * enabled or its children change.
 */
#include "engine/ui/PopupFrame.h"

#include "engine/render/DrawList.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Theme.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace velkars {
namespace {

constexpr float kMargin = 28;
constexpr float kHeaderHeight = 76;
// A tap beside the window this soon after it appeared is the second of a double tap on what opened it.
constexpr double kDismissAfterSeconds = 0.3;

bool PopupFrameIsStretched(const Node& node, int axis) { return node.AnchorMin()[axis] != node.AnchorMax()[axis]; }

// Stretches the node along its parent's top edge. With a top of 20 and a height of 44 it reaches
// from 20 to 64 below that edge.
void SetHeaderBox(Node& node, float left, float right, float top, float height) {
  node.SetAnchors({0, 1}, {1, 1});
  node.SetOffsets({left, -top - height}, {-right, -top});
}

const auto kPopup = RegisterComponent<PopupFrame>("PopupFrame")
                        .Attribute<std::string>("title", &PopupFrame::SetTitle)
                        .Attribute<bool>("close",
                                         [](PopupFrame& self, bool wanted) {
                                           if (wanted) self.AddCloseButton();
                                         })
                        .Property("dim", &PopupFrame::dim)
                        .Reference("title-node", &PopupFrame::title)
                        .Event("dismiss", &PopupFrame::Dismissed);
const bool kPopupFrameTag = TemplateRegistry::AddTag("Popup", [](Node& node) {
  node.GetOrAdd<PopupFrame>();
  node.SetTag(kWindowTag);
});

}  // namespace

Text* PopupFrame::Title() {
  if (title) return title.Get();
  title = Node::Create("PopupTitle", GetNode())->Add<Text>();
  title->GetNode()->SetTag(kTitleTag);
  title->EditStyle() = {.size = Theme::GetSize("title"),
                        .bold = true,
                        .wrap = false,
                        .verticalAlign = TextVerticalAlign::Middle,
                        .minSize = 16};
  title->SetColor(Theme::GetColor("text"));
  SetHeaderBox(*title->GetNode(), kMargin + 18, kHeaderHeight, 20, 44);
  return title.Get();
}

void PopupFrame::AddCloseButton() {
  Node* node = Node::Create("PopupClose", GetNode());
  node->SetAnchors({1, 1}, {1, 1});
  node->SetSize({56, 56});
  node->SetAnchoredPosition({-44, -42});
  Button* button = node->Add<Button>();
  button->captionColor = Theme::GetColor("muted");
  button->Icon()->SetSprite("Icons/close");
}

void PopupFrame::OnWake() {
  // A title given by reference may carry a tag of its own, which is kept.
  if (title && title->GetNode()->Tag().empty()) title->GetNode()->SetTag(kTitleTag);
  if (Node* close = GetNode()->Find("PopupClose").Get())
    close->Require<Button>()->Clicked.Connect(this, [this] { Dismissed(); });
}

void PopupFrame::Draw(DrawList& list, const Mat4& toWorld, Color tint) {
  const auto paint = [&](const Rect& rect, const Mat4& space, Color color) {
    list.AddRect(rect, {0, 0, 1, 1}, space, {nullptr, color.WithAlpha(color.a * tint.a)});
  };
  // The dimming uses the root canvas's rectangle and matrix, so it covers the canvas wherever the
  // window stands, and it is drawn before the image to lie behind it. It fades with the window:
  // 0.72 at a tint alpha of 0.5 gives 0.36.
  if (const Canvas* canvas = Canvas::RootOf(*GetNode()); canvas && dim > 0) {
    paint(canvas->GetNode()->LocalRect(), canvas->GetNode()->WorldMatrix(), Color::Black().WithAlpha(dim));
  }
  Image::Draw(list, toWorld, tint);
  // A window whose title is empty or hidden has no header to mark.
  if (!title || title->GetText().empty() || !title->GetNode()->IsActive()) return;
  const Rect rect = GetNode()->LocalRect();
  // Spans 27 to 57 below the top, centred at 42 like the box that Title() makes.
  paint({rect.x + kMargin, rect.Max().y - 57, 5, 30}, toWorld, Theme::GetColor("accent"));
  paint({rect.x + kMargin, rect.Max().y - kHeaderHeight - 1, rect.width - 2 * kMargin, 1.5f}, toWorld,
        Theme::GetColor("line"));
}

bool PopupFrame::Fits(int axis) const {
  const auto* element = GetNode()->Get<LayoutElement>();
  return element && element->fit[axis];
}

bool PopupFrame::Measures(const Node& child) const {
  return (Fits(0) && PopupFrameIsStretched(child, 0)) || (Fits(1) && PopupFrameIsStretched(child, 1));
}

// The most that any child stretched along the axis asks for, with its insets.
float PopupFrame::Needed(int axis, float width) {
  float needed = 0;
  for (Node* child : GetNode()->Children()) {
    if (!child->IsActive() || !PopupFrameIsStretched(*child, axis)) continue;
    const Vec2 span = child->AnchorMax() - child->AnchorMin();
    const Vec2 insets = child->OffsetMin() - child->OffsetMax();
    const float across = PopupFrameIsStretched(*child, 0) ? span.x * width - insets.x : child->Width();
    // Turns round the anchor rule "child = span * parent - insets". The title made by Title() has
    // a span of 1 and insets of 46 + 76 = 122 across, so a text that wants 300 asks for a window
    // 422 wide.
    needed = std::max(needed, (Layout::Wanted(*child, axis, across) + insets[axis]) / span[axis]);
  }
  return needed;
}

void PopupFrame::OnEnable() {
  shownAt_ = Time::Unscaled();
  Layout::MarkDirty(*GetNode());
}

void PopupFrame::OnPointerClick(PointerEvent& event) {
  if (event.pressTime - shownAt_ < kDismissAfterSeconds) return;
  // The place of the press counts, not that of the release. While the window dims, HitTest accepts
  // every point, so the image's own test has to tell inside from beside. Clicks on a child can
  // arrive here too, and the check of the hit node drops them.
  const auto local = Canvas::ScreenToLocal(*GetNode(), event.pressPosition);
  if (event.hit == GetNode() && local && !Image::HitTest(*local)) Dismissed();
}

}  // namespace velkars
