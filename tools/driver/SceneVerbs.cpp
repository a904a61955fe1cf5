#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tools/driver/Driver.h"

namespace velkars {
namespace {

bool AnyVisible(std::string_view path) {
  return std::ranges::any_of(Driver::FindAll(path), [](const Node* node) { return Driver::IsVisible(*node); });
}

void ExpectVisible(const DriverLine& line) {
  if (Driver::WaitUntil([&] { return AnyVisible(line.Word(0)); })) return;
  Fail("{}", Driver::FindAll(line.Word(0), Search::All).empty() ? "there is no such node" : "it is hidden");
}

void ExpectHidden(const DriverLine& line) {
  if (!Driver::WaitUntil([&] { return !AnyVisible(line.Word(0)); })) Fail("it is visible");
}

// What a mask above a node, or the screen's edge, cuts off of it; empty when the player sees all of it.
std::string CutOf(const Node& node) {
  const Rect rect = Canvas::ScreenRect(node);
  constexpr float kSlack = 0.5f;  // of a pixel, for rounding
  const auto covers = [&](const Rect& box) {
    return glm::all(glm::lessThanEqual(box.Min(), rect.Min() + kSlack)) &&
           glm::all(glm::lessThanEqual(rect.Max(), box.Max() + kSlack));
  };
  if (!covers(Rect::FromCorners({0, 0}, Screen::Size()))) return node.Path() + " runs off the screen";
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (above->Get<RectMask>() && !covers(Canvas::ScreenRect(*above)))
      return node.Path() + " is cut by " + above->Path();
  }
  return {};
}

// expect whole NODE: every shown node of that name is seen whole, not cut by a scroll view's edge or the screen's.
void ExpectWhole(const DriverLine& line) {
  std::string cut;
  const auto whole = [&] {
    const auto nodes = Driver::FindAll(line.Word(0));
    cut = nodes.empty() ? "there is no such node" : "";
    for (const Node* node : nodes) {
      if (cut.empty() && Driver::IsVisible(*node)) cut = CutOf(*node);
    }
    return cut.empty();
  };
  if (!Driver::WaitUntil(whole)) Fail("{}", cut);
}

auto ShownNamed(std::string_view name) {
  auto nodes = Driver::FindAll(name);
  std::erase_if(nodes, [](const Node* node) { return !Driver::IsVisible(*node); });
  return nodes;
}

// expect apart A B: no shown node of the first name lies over one of the second, as a label over the box beside it.
void ExpectApart(const DriverLine& line) {
  std::string fault;
  const auto apart = [&] {
    const auto firsts = ShownNamed(line.Word(0)), seconds = ShownNamed(line.Word(1));
    fault = firsts.empty() || seconds.empty() ? "no node of each name is shown" : "";
    for (const Node* first : firsts) {
      for (const Node* second : seconds) {
        if (fault.empty() && first != second && Canvas::ScreenRect(*first).Overlaps(Canvas::ScreenRect(*second)))
          fault = first->Path() + " lies over " + second->Path();
      }
    }
    return fault.empty();
  };
  if (!Driver::WaitUntil(apart)) Fail("{}", fault);
}

// expect within A B: every shown node of the first name lies between the left and right edges of a shown node of the
// second, as a panel under the bar whose ends it keeps to.
void ExpectWithin(const DriverLine& line) {
  std::string fault;
  const auto within = [&] {
    const auto firsts = ShownNamed(line.Word(0)), seconds = ShownNamed(line.Word(1));
    fault = firsts.empty() || seconds.empty() ? "no node of each name is shown" : "";
    constexpr float kSlack = 0.5f;  // of a pixel, for rounding
    for (const Node* first : firsts) {
      const Rect inner = Canvas::ScreenRect(*first);
      const bool kept = std::ranges::any_of(seconds, [&](const Node* second) {
        const Rect outer = Canvas::ScreenRect(*second);
        return outer.Min().x <= inner.Min().x + kSlack && inner.Max().x <= outer.Max().x + kSlack;
      });
      if (fault.empty() && !kept)
        fault = fmt::format("{} runs from {:.1f} to {:.1f}, past the sides of {}", first->Path(), inner.Min().x,
                            inner.Max().x, line.Word(1));
    }
    return fault.empty();
  };
  if (!Driver::WaitUntil(within)) Fail("{}", fault);
}

// expect centred A B: every shown node of the first name has its middle, from left to right, within a pixel and a half
// of the middle of a shown node of the second, as a short row of cards in the panel that centres it.
void ExpectCentred(const DriverLine& line) {
  std::string fault;
  const auto centred = [&] {
    const auto firsts = ShownNamed(line.Word(0)), seconds = ShownNamed(line.Word(1));
    fault = firsts.empty() || seconds.empty() ? "no node of each name is shown" : "";
    constexpr float kSlack = 1.5f;  // of a pixel: odd and even widths round their middles apart
    for (const Node* first : firsts) {
      const float middle = Canvas::ScreenRect(*first).Center().x;
      const bool kept = std::ranges::any_of(seconds, [&](const Node* second) {
        return second != first && std::abs(Canvas::ScreenRect(*second).Center().x - middle) <= kSlack;
      });
      if (fault.empty() && !kept)
        fault =
            fmt::format("the middle of {} stands at {:.1f}, off the middle of {}", first->Path(), middle, line.Word(1));
    }
    return fault.empty();
  };
  if (!Driver::WaitUntil(centred)) Fail("{}", fault);
}

// The screen height of the middle of a text's first line, or none while it shows no line; of a node that is no text,
// as a tag or an icon, the middle of its box.
std::optional<float> FirstLineMiddle(const Node& node) {
  Text* text = node.Get<Text>();
  if (!text) return Canvas::ScreenRect(node).Center().y;
  if (text->GetText().empty()) return std::nullopt;
  const auto& lines = text->GetLayout().Lines();
  if (lines.empty()) return std::nullopt;
  const Rect line = lines.front().rect;
  return (Canvas::LocalToScreen(node, line.Min()).y + Canvas::LocalToScreen(node, line.Max()).y) / 2;
}

// expect level A B: the first line of every shown text of the first name stands level with the first line of a shown
// text of the second, as a count beside the title it belongs to: their middles lie within a pixel and a half. A node
// that is no text stands by the middle of its box, as a tag beside its title.
void ExpectLevel(const DriverLine& line) {
  std::string fault;
  const auto level = [&] {
    const auto firsts = ShownNamed(line.Word(0)), seconds = ShownNamed(line.Word(1));
    fault = firsts.empty() || seconds.empty() ? "no node of each name is shown" : "";
    constexpr float kSlack = 1.5f;  // of a pixel: sizes that differ round their middles apart
    for (const Node* first : firsts) {
      if (!fault.empty()) break;
      const std::optional<float> middle = FirstLineMiddle(*first);
      if (!middle) {
        fault = first->Path() + " shows no line of text";
        break;
      }
      std::optional<float> nearest;
      for (const Node* second : seconds) {
        const std::optional<float> other = second != first ? FirstLineMiddle(*second) : std::nullopt;
        if (other && (!nearest || std::abs(*other - *middle) < std::abs(*nearest - *middle))) nearest = other;
      }
      if (!nearest)
        fault = "no other text named " + std::string(line.Word(1)) + " shows a line";
      else if (std::abs(*nearest - *middle) > kSlack)
        fault = fmt::format("the first line of {} stands at {:.1f}, and the nearest of {} at {:.1f}", first->Path(),
                            *middle, line.Word(1), *nearest);
    }
    return fault.empty();
  };
  if (!Driver::WaitUntil(level)) Fail("{}", fault);
}

// expect one size A [B…]: every shown text of these names is drawn at one size once best fit has shrunk those that
// need it, as the labels of a row of tabs.
void ExpectOneSize(const DriverLine& line) {
  std::string fault;
  const auto alike = [&] {
    std::vector<std::pair<const Node*, float>> sizes;
    for (const std::string& name : line.words) {
      for (const Node* node : ShownNamed(name))
        if (Text* text = node->Get<Text>()) sizes.emplace_back(node, text->GetLayout().FontSize());
    }
    fault = sizes.size() < 2 ? "fewer than two of these texts are shown" : "";
    for (const auto& [node, size] : sizes) {
      if (fault.empty() && std::abs(size - sizes.front().second) > 0.01f)
        fault = fmt::format("{} is drawn at {:.1f}, and {} at {:.1f}", node->Path(), size, sizes.front().first->Path(),
                            sizes.front().second);
    }
    return fault.empty();
  };
  if (!Driver::WaitUntil(alike)) Fail("{}", fault);
}

// How many pixels of a screen's box differ between two pictures of it. Their rows run down from the top; the box counts
// up from the foot.
std::pair<int, int> PixelsThatDiffer(const Texture& one, const Texture& other, const Rect& box) {
  const int width = one.Width(), height = one.Height();
  const int right = std::min(CeilToInt(box.Max().x), width), top = std::min(CeilToInt(box.Max().y), height);
  int differ = 0, pixels = 0;
  for (int y = std::max(FloorToInt(box.y), 0); y < top; ++y) {
    for (int x = std::max(FloorToInt(box.x), 0); x < right; ++x, ++pixels) {
      const std::size_t at = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
      if (!std::ranges::equal(one.Pixels().subspan(at, 3), other.Pixels().subspan(at, 3))) ++differ;
    }
  }
  return {differ, pixels};
}

// expect covered NODE: the node is shown but cannot be seen, as a button under a panel that covers it: the screen over
// its box is the same without it. It waits for what moves there to come to rest.
void ExpectCovered(const DriverLine& line) {
  Node& node = Driver::WaitFor(line.Word(0));
  std::string fault;
  const auto covered = [&] {
    const TexturePtr shown = Renderer::Screenshot();
    // A frame lays the canvas out again without the node, and one more with it.
    node.SetActive(false);
    Driver::Step();
    const TexturePtr without = Renderer::Screenshot();
    node.SetActive(true);
    Driver::Step();
    const Rect box = Canvas::ScreenRect(node).Intersection(Rect::FromCorners({0, 0}, Screen::Size()));
    const auto [seen, pixels] = PixelsThatDiffer(*shown, *without, box);
    fault = pixels == 0 ? node.Path() + " lies off the screen"
            : seen > 0  ? fmt::format("{} of the {} pixels over {} show it", seen, pixels, node.Path())
                        : "";
    return fault.empty();
  };
  if (!Driver::WaitUntil(covered)) Fail("{}", fault);
}

void PrintTree(const Node& node, int depth) {
  const Rect rect = node.WorldRect();
  std::string components;
  for (const Component* component : node.Components()) components += " " + component->TypeName();
  fmt::print("{:{}}{}", "", depth * 2, node.Name());
  if (!node.IsActive()) return fmt::print(" (hidden)\n");
  fmt::print(" [{:.4g} {:.4g} {:.4g}x{:.4g}]{}\n", rect.x, rect.y, rect.width, rect.height, components);
  for (const Node* child : node.Children()) PrintTree(*child, depth + 1);
}

void Tree(const DriverLine& line) {
  if (!line.words.empty()) return PrintTree(Driver::WaitFor(line.Word(0)), 0);
  for (const Node* root : Scenes::AllRoots()) PrintTree(*root, 0);
}

// open TEMPLATE [PARENT]
void Open(const DriverLine& line) {
  Instantiate(line.Word(0), line.words.size() > 1 ? &Driver::WaitFor(line.Word(1)) : nullptr);
  Driver::Step();
}

bool Register() {
  Driver::AddVerb("wait", [](const DriverLine& line) { Driver::Wait(line.Number(0)); });
  Driver::AddVerb("focus", [](const DriverLine& line) { Application::SetFocused(ParseAttribute<bool>(line.Word(0))); });
  Driver::AddVerb("expect visible", ExpectVisible);
  Driver::AddVerb("expect hidden", ExpectHidden);
  Driver::AddVerb("expect whole", ExpectWhole);
  Driver::AddVerb("expect apart", ExpectApart);
  Driver::AddVerb("expect within", ExpectWithin);
  Driver::AddVerb("expect centred", ExpectCentred);
  Driver::AddVerb("expect level", ExpectLevel);
  Driver::AddVerb("expect one size", ExpectOneSize);
  Driver::AddVerb("expect covered", ExpectCovered);
  Driver::AddVerb("tree", Tree);
  return Driver::AddVerb("open", Open);
}

[[maybe_unused]] const bool kSceneVerbsRegistered = Register();

}  // namespace
}  // namespace velkars
