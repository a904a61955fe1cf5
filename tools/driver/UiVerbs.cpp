#include <ranges>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Theme.h"
#include "engine/ui/Input.h"
#include "engine/ui/Ui.h"
#include "tools/driver/Driver.h"
#include "tools/driver/UiProbe.h"

namespace velkars {
namespace {

using Type = WindowEvent::Type;

Rect ScreenBox() { return Rect::FromCorners({0, 0}, Screen::Size()); }

// Reads "NAME" or "X Y" and steps past it. Coordinates are pixels from the top left, as in a screenshot.
Vec2 ReadPoint(const DriverLine& line, std::size_t& next) {
  if (line.words.size() < next + 2 || !TryParseFloat(line.Word(next))) return UiProbe::WaitForTarget(line.Word(next++));
  next += 2;
  return {line.Number(next - 2), Screen::Height() - line.Number(next - 1)};
}

void Press(const DriverLine& line, float usualSeconds) {
  std::size_t next = 0;
  const Vec2 point = ReadPoint(line, next);
  UiProbe::Tap(point, next < line.words.size() ? line.Number(next) : usualSeconds);
}

// A player's quick second tap on the same spot, a sixth of a second after the first, whatever lies there by then.
void TapTwice(const DriverLine& line) {
  std::size_t next = 0;
  const Vec2 point = ReadPoint(line, next);
  UiProbe::Tap(point);
  Driver::Wait(next < line.words.size() ? line.Number(next) : 1 / 6.0f);
  UiProbe::Tap(point);
}

// Where a player sees the node now, whatever covers it or moves it: a tap that does not wait for the screen to settle.
Vec2 PointNow(const DriverLine& line, std::size_t& next) {
  if (line.words.size() >= next + 2 && TryParseFloat(line.Word(next))) return ReadPoint(line, next);
  const std::string& path = line.Word(next++);
  for (Node* node : Driver::FindAll(path) | std::views::reverse) {
    const Rect box = Canvas::ScreenRect(*node);
    if (Driver::IsVisible(*node) && ScreenBox().Contains(box.Center())) return box.Center();
  }
  Fail("no node named {} shows on screen", path);
}

void TapNow(const DriverLine& line) {
  std::size_t next = 0;
  UiProbe::Tap(PointNow(line, next));
}

// Two fingers that come down in one frame and up in the next, as a player who hits two buttons at once. Each target
// is tapped where it shows, settled or not.
void TapTogether(const DriverLine& line) {
  std::size_t next = 0;
  const Vec2 first = PointNow(line, next), second = PointNow(line, next);
  for (const Type type : {Type::PointerDown, Type::PointerUp}) {
    Input::Feed({.type = type, .pointer = 0, .position = first});
    Input::Feed({.type = type, .pointer = 1, .position = second});
    Driver::Step();
  }
}

// Lets that many frames run, whatever is pending, for a tap at a given moment of a transition.
void StepFrames(const DriverLine& line) {
  for (int frame = 0; frame < CeilToInt(line.Number(0)); ++frame) Driver::Step();
}

// A finger that stays down until "release", so that what shows only while held can be looked at.
Vec2 pressedAt;
bool pressed = false;

void PressDown(const DriverLine& line) {
  if (pressed) Fail("a finger is down already");
  std::size_t next = 0;
  pressedAt = ReadPoint(line, next);
  pressed = true;
  Input::Feed({.type = Type::PointerDown, .position = pressedAt});
  Driver::Step();
}

void Release(const DriverLine&) {
  if (!pressed) Fail("no finger is down");
  pressed = false;
  Input::Feed({.type = Type::PointerUp, .position = pressedAt});
  Driver::Step();
}

// Moves each finger from its first point to its second.
void Slide(const std::vector<std::pair<Vec2, Vec2>>& fingers, float seconds) {
  const auto feed = [&](Type type, float progress) {
    for (int i = 0; i < std::ssize(fingers); ++i) {
      Input::Feed({.type = type, .pointer = i, .position = Lerp(fingers[i].first, fingers[i].second, progress)});
    }
    Driver::Step();
  };
  const int frames = std::max(2, CeilToInt(seconds * 60));
  feed(Type::PointerDown, 0);
  for (int frame = 1; frame <= frames; ++frame) feed(Type::PointerMove, static_cast<float>(frame) / frames);
  feed(Type::PointerUp, 1);
}

void Drag(const DriverLine& line) {
  std::size_t next = 0;
  const Vec2 from = ReadPoint(line, next);
  Vec2 to;
  if (TryParseFloat(line.Word(next))) {
    to = from + Vec2(line.Number(next), -line.Number(next + 1));
    next += 2;
  } else {
    to = Canvas::ScreenRect(Driver::WaitFor(line.Word(next++))).Center();
  }
  Slide({{from, to}}, next < line.words.size() ? line.Number(next) : 0.3f);
}

void Pinch(const DriverLine& line) {
  std::size_t next = 0;
  const Vec2 centre = line.words.size() > 1 ? ReadPoint(line, next) : Screen::Size() / 2.0f;
  const Vec2 before(80, 0), after = before * line.Number(next);
  Slide({{centre - before, centre - after}, {centre + before, centre + after}}, 0.3f);
}

void AwaitFocusedField() {
  if (!Driver::WaitUntil([] { return InputField::Focused() != nullptr; })) Fail("no input field has the focus");
}

void TypeText(const DriverLine& line) {
  AwaitFocusedField();
  Input::Feed({.type = Type::KeyDown, .key = Key::A, .control = true});
  Input::Feed({.type = Type::KeyUp, .key = Key::A});
  Input::Feed({.type = Type::Text, .text = line.text});
  Driver::Step();
}

// A key of the keyboard on the focused field, where it ends a line, submits or edits what was typed.
void PressKey(const DriverLine& line) {
  constexpr std::pair<std::string_view, Key> kKeys[] = {
      {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"left", Key::Left},
      {"right", Key::Right}, {"home", Key::Home},           {"end", Key::End}};
  const auto known = std::ranges::find(kKeys, line.Word(0), &std::pair<std::string_view, Key>::first);
  if (known == std::end(kKeys)) Fail("no key \"{}\": enter, backspace, delete, left, right, home or end", line.Word(0));
  AwaitFocusedField();
  Input::Feed({.type = Type::KeyDown, .key = known->second});
  Input::Feed({.type = Type::KeyUp, .key = known->second});
  Driver::Step();
}

template <class T>
std::vector<T*> AllShown() {
  Layout::Flush();
  std::vector<T*> shown;
  for (Node* root : Scenes::AllRoots()) {
    for (T* each : root->GetAllInChildren<T>()) {
      const Node& node = *each->GetNode();
      if (each->IsActiveAndEnabled() && Canvas::RootOf(node) && Canvas::OpacityOf(node) > 0) shown.push_back(each);
    }
  }
  return shown;
}

std::string Plain(const Text& text) {
  return text.Style().richText ? TextLayout::StripTags(text.GetText()) : text.GetText();
}

std::vector<Text*> ReadableTexts() {
  std::vector<Text*> texts = AllShown<Text>();
  std::erase_if(texts, [](Text* text) {
    const Node& node = *text->GetNode();
    return text->GetText().empty() || text->Alpha() <= 0 ||
           (!node.GetInParents<ScrollView>() && !Canvas::ScreenRect(node).Overlaps(ScreenBox()));
  });
  return texts;
}

void ListControls(const DriverLine&) {
  for (Node* node : UiProbe::Controls()) {
    const Text* text = node->GetInChildren<Text>();
    const Vec2 centre = Canvas::ScreenRect(*node).Center();
    fmt::print("{} ({:.0f} {:.0f}) {}\n", node->Path(), centre.x, Screen::Height() - centre.y,
               text ? Plain(*text) : "");
  }
}

void ListTexts(const DriverLine&) {
  for (Text* text : ReadableTexts())
    fmt::print("{}: {}\n", text->GetNode()->Path(), Replace(Plain(*text), "\n", "\\n"));
}

void ExpectText(const DriverLine& line) {
  const auto shown = [&] {
    return std::ranges::any_of(ReadableTexts(), [&](Text* text) { return Contains(Plain(*text), line.text); });
  };
  if (!Driver::WaitUntil(shown)) Fail("no text on screen holds \"{}\"", line.text);
}

// expect texts in NODE A B…: the readable texts inside a node of that name are, in order, these.
void ExpectTextsIn(const DriverLine& line) {
  const std::string inside = "/" + line.Word(0) + "/";
  const std::vector<std::string> wanted(line.words.begin() + 1, line.words.end());
  std::vector<std::string> shown;
  const auto same = [&] {
    shown.clear();
    for (Text* text : ReadableTexts()) {
      if (Contains(text->GetNode()->Path(), inside)) shown.push_back(Plain(*text));
    }
    return shown == wanted;
  };
  if (!Driver::WaitUntil(same)) Fail("the texts in {} are \"{}\"", line.Word(0), Join(shown, " "));
}

// expect no toast: no toast shows now. It does not wait, so that one which would fade later is caught where it lingers.
void ExpectNoToast(const DriverLine&) {
  std::vector<std::string> shown;
  for (Text* text : ReadableTexts()) {
    if (Contains(text->GetNode()->Path(), "/GeneralTipPopWin/")) shown.push_back(Plain(*text));
  }
  if (!shown.empty()) Fail("a toast shows \"{}\"", Join(shown, " "));
}

void Audit(const DriverLine&) {
  std::vector<std::string> faults;
  for (Text* text : ReadableTexts()) {
    const Node& node = *text->GetNode();
    const TextLayout& layout = text->GetLayout();
    // An ellipsis keeps a text inside its box, but the player still cannot read what it cuts off.
    const bool isCut = text->Style().overflow != TextOverflow::Overflow;
    // A line that previews what players wrote, as the home screen's chat does, is cut where it must be.
    const bool mayBeCut = node.GetInParents<InputField>() || node.Tag() == "MayBeCut";
    if (layout.Overflows() && !mayBeCut)
      faults.push_back(fmt::format("{} {} its {}x{} box: {}", node.Path(), isCut ? "is cut short by" : "overflows",
                                   node.Width(), node.Height(), Plain(*text)));
    if (!layout.MissingGlyphs().empty())
      faults.push_back(node.Path() + " lacks glyphs: " + Utf8::Encode(layout.MissingGlyphs()));
  }
  for (Selectable* control : AllShown<Selectable>()) {
    const Node& node = *control->GetNode();
    if (node.GetInParents<ScrollView>() || Canvas::RootOf(node)->mode == CanvasMode::World) continue;
    if (!ScreenBox().Contains(Canvas::ScreenRect(node).Center())) faults.push_back(node.Path() + " is off screen");
  }
  if (!faults.empty()) Fail("{}", Join(faults, "\n"));
}

void ExpectOn(const DriverLine& line) {
  if (!Driver::WaitFor(line.Word(0)).Require<Toggle>()->IsOn()) Fail("\"{}\" is off", line.Word(0));
}

void ExpectOff(const DriverLine& line) {
  if (Driver::WaitFor(line.Word(0)).Require<Toggle>()->IsOn()) Fail("\"{}\" is on", line.Word(0));
}

void ExpectDisabled(const DriverLine& line) {
  if (Driver::WaitFor(line.Word(0)).Require<Selectable>()->IsInteractable()) Fail("\"{}\" can be tapped", line.Word(0));
}

void ExpectValue(const DriverLine& line) {
  const float value = Driver::WaitFor(line.Word(0)).Require<Slider>()->Value();
  if (std::abs(value - line.Number(1)) > 0.01f) Fail("\"{}\" stands at {}", line.Word(0), value);
}

// The opacity that the node's groups give it, as a dimmed button shows.
void ExpectOpacity(const DriverLine& line) {
  const float opacity = Canvas::OpacityOf(Driver::WaitFor(line.Word(0)));
  if (std::abs(opacity - line.Number(1)) > 0.01f) Fail("\"{}\" is drawn at opacity {}", line.Word(0), opacity);
}

// expect colour NODE COLOUR: the node is drawn in that colour of the theme; its opacity, which a fade moves, is not
// compared.
void ExpectColour(const DriverLine& line) {
  const Node& node = Driver::WaitFor(line.Word(0));
  const Graphic* graphic = node.Get<Graphic>();
  if (!graphic) Fail("\"{}\" draws nothing", line.Word(0));
  const Color shown = graphic->ShownColor(), wanted = Theme::GetColor(line.Word(1));
  const auto near = [](float a, float b) { return std::abs(a - b) <= 0.01f; };
  if (!near(shown.r, wanted.r) || !near(shown.g, wanted.g) || !near(shown.b, wanted.b))
    Fail("\"{}\" is drawn in {:.2f} {:.2f} {:.2f}, not in {}", line.Word(0), shown.r, shown.g, shown.b, line.Word(1));
}

const bool kUiVerbs =
    Driver::AddVerb("tap", [](const DriverLine& line) { Press(line, 0); }) && Driver::AddVerb("tap twice", TapTwice) &&
    Driver::AddVerb("tap now", TapNow) && Driver::AddVerb("tap together", TapTogether) &&
    Driver::AddVerb("frames", StepFrames) &&
    Driver::AddVerb("hold", [](const DriverLine& line) { Press(line, 1.2f); }) && Driver::AddVerb("press", PressDown) &&
    Driver::AddVerb("release", Release) && Driver::AddVerb("drag", Drag) && Driver::AddVerb("pinch", Pinch) &&
    Driver::AddVerb("type", TypeText) && Driver::AddVerb("key", PressKey) &&
    Driver::AddVerb("back", [](const DriverLine&) { UiProbe::PressBack(); }) &&
    Driver::AddVerb("controls", ListControls) && Driver::AddVerb("texts", ListTexts) &&
    Driver::AddVerb("expect text", ExpectText) && Driver::AddVerb("expect texts in", ExpectTextsIn) &&
    Driver::AddVerb("expect no toast", ExpectNoToast) && Driver::AddVerb("audit", Audit) &&
    Driver::AddVerb("expect on", ExpectOn) && Driver::AddVerb("expect off", ExpectOff) &&
    Driver::AddVerb("expect value", ExpectValue) && Driver::AddVerb("expect disabled", ExpectDisabled) &&
    Driver::AddVerb("expect opacity", ExpectOpacity) && Driver::AddVerb("expect colour", ExpectColour) &&
    Driver::AddVisibilityTest([](const Node& node) { return Canvas::OpacityOf(node) > 0; });

}  // namespace
}  // namespace velkars
