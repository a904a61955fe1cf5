#include <map>
#include <set>

#include "app/scene/OrvSceneManager.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/media/Sound.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "sample/device/JavaStandIn.h"
#include "sample/server/Server.h"
#include "tools/driver/Driver.h"
#include "tools/driver/GameVerbs.h"
#include "tools/driver/ServerVerbs.h"
#include "tools/driver/UiProbe.h"

namespace velkars {
namespace {

// What a player can see of the screen, one entry for each drawn thing, keyed by its path (and its place among
// namesakes), so that two states can be told apart without drawing them.
using Look = std::map<std::string, std::string>;

Look LookNow() {
  Layout::Flush();
  Look look;
  std::map<std::string, int> namesakes;
  const auto add = [&](const Node& node, const std::string& kind, std::string value) {
    const std::string path = node.Path() + kind;
    look[fmt::format("{}#{}", path, namesakes[path]++)] = std::move(value);
  };
  for (Node* root : Scenes::AllRoots()) {
    for (Component* component : root->ComponentsInChildren(Search::Active)) {
      if (!component->IsActiveAndEnabled()) continue;
      const Node& node = *component->GetNode();
      // The ripple under the finger answers every tap.
      if (Contains(node.Path(), "/TouchEffect/")) continue;
      if (!Canvas::RootOf(node) || Canvas::OpacityOf(node) <= 0) continue;
      if (const auto* graphic = dynamic_cast<const Graphic*>(component)) {
        const Rect box = Canvas::ScreenRect(node);
        const Color colour = graphic->ShownColor();
        std::string value =
            fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f} {:.2f}{:.2f}{:.2f}{:.2f} {:.2f}", box.x / 2, box.y / 2,
                        box.width / 2, box.height / 2, colour.r, colour.g, colour.b, colour.a, Canvas::OpacityOf(node));
        if (const auto* text = dynamic_cast<const Text*>(graphic)) value += " " + text->GetText();
        if (const auto* image = dynamic_cast<const Image*>(graphic); image && image->GetSprite())
          value += " " + image->GetSprite()->name;
        add(node, "", std::move(value));
      } else if (const auto* toggle = dynamic_cast<const Toggle*>(component)) {
        add(node, ":on", toggle->IsOn() ? "on" : "off");
      } else if (const auto* control = dynamic_cast<const Selectable*>(component)) {
        add(node, ":enabled", control->IsInteractable() ? "yes" : "no");
      } else if (const auto* scroll = dynamic_cast<const ScrollView*>(component)) {
        const Vec2 at = scroll->NormalizedPosition();
        add(node, ":scroll", fmt::format("{:.2f} {:.2f}", at.x, at.y));
      }
    }
  }
  return look;
}

// The outermost of the paths: those that no other of them holds.
std::vector<std::string> Outermost(const std::set<std::string>& paths) {
  std::vector<std::string> outer;
  for (const std::string& path : paths) {
    if (outer.empty() || !path.starts_with(outer.back() + "/")) outer.push_back(path);
  }
  return outer;
}

std::string PathOf(const std::string& key) {
  std::string path = key.substr(0, key.rfind('#'));
  if (const auto colon = path.rfind(':'); colon != std::string::npos && path.find('/', colon) == std::string::npos)
    path.resize(colon);
  return path;
}

std::string Listed(const std::vector<std::string>& paths) {
  constexpr std::size_t kShown = 6;
  std::vector<std::string> shown(paths.begin(), paths.begin() + std::min(paths.size(), kShown));
  return Join(shown, ", ") + (paths.size() > kShown ? fmt::format(" and {} more", paths.size() - kShown) : "");
}

// What the tap changed for the player, in words; "nothing" when the screen, the scene and the server are as before.
std::string Difference(const Look& before, const Look& after, const std::set<std::string>& restless) {
  std::set<std::string> shown, hidden, changed;
  for (const auto& [key, value] : after) {
    if (restless.contains(key)) continue;
    const auto old = before.find(key);
    if (old == before.end()) {
      shown.insert(PathOf(key));
    } else if (old->second != value) {
      changed.insert(PathOf(key));
    }
  }
  for (const auto& [key, value] : before) {
    if (!restless.contains(key) && !after.contains(key)) hidden.insert(PathOf(key));
  }
  std::vector<std::string> parts;
  if (!shown.empty()) parts.push_back("shows " + Listed(Outermost(shown)));
  if (!hidden.empty()) parts.push_back("hides " + Listed(Outermost(hidden)));
  if (!changed.empty()) parts.push_back("changes " + Listed(Outermost(changed)));
  return parts.empty() ? "nothing" : Join(parts, "; ");
}

// probe N|CONTROL: taps the N-th of what `controls` lists (from 1), or that control, once the screen rests, and says
// what changed: the scene, the requests sent, what shows, hides or changes on the screen; or "nothing". What moves on
// its own while the screen rests, as a looping glow, is left out.
void Probe(const DriverLine& line) {
  WaitUntilIdle();
  Driver::Wait(1);
  std::string path = line.Word(0);
  if (const auto index = TryParseInt(path)) {
    const std::vector<Node*> controls = UiProbe::Controls();
    if (*index < 1 || *index > std::ssize(controls)) Fail("the screen has {} controls", controls.size());
    Node* target = controls[*index - 1];
    const auto namesakes = Driver::FindAll(target->Path());
    path = fmt::format("{}#{}", target->Path(), std::ranges::find(namesakes, target) - namesakes.begin() + 1);
  }
  // A toast left by what came before would hide the same toast that the tap brings.
  Driver::WaitUntil([] {
    return std::ranges::none_of(LookNow(),
                                [](const auto& entry) { return Contains(entry.first, "/GeneralTipPopWin/"); });
  });
  Vec2 point = UiProbe::WaitForTarget(path);
  // What changes while nobody touches the screen, as a strip of banners that turns, is watched for a while.
  Look before = LookNow();
  std::set<std::string> restless;
  for (int look = 0; look < 32; ++look) {
    Driver::Wait(0.25f);
    Look now = LookNow();
    for (const auto& [key, value] : now) {
      if (const auto old = before.find(key); old == before.end() || old->second != value) restless.insert(key);
    }
    for (const auto& [key, value] : before) {
      if (!now.contains(key)) restless.insert(key);
    }
    before = std::move(now);
  }
  const std::string scene = OrvSceneManager::NowScene();
  Node& tapped = Driver::WaitFor(path);
  const auto* toggle = tapped.Get<Toggle>();
  const std::string wasOn = toggle && toggle->IsOn() ? " (on already)" : "";
  const std::size_t requests = DriverServer().Requests().size();
  const std::size_t calls = standin::JavaStandIn::Instance().Calls().size();
  const auto voices = Sound::PlayingCues("Category_Voice");
  point = UiProbe::WaitForTarget(path);
  UiProbe::Tap(point);
  if (Application::IsQuitting()) {
    fmt::print("probe {} at ({:.0f} {:.0f}): quits\n", path, point.x, Screen::Height() - point.y);
    return;
  }
  // A voice is heard rather than seen; the first frames after the tap are where it starts.
  std::set<std::string> spoken;
  for (int frame = 0; frame < 30; ++frame) {
    for (const std::string& cue : Sound::PlayingCues("Category_Voice")) {
      if (std::ranges::find(voices, cue) == voices.end()) spoken.insert(cue);
    }
    Driver::Step();
  }
  WaitUntilIdle();
  Driver::Wait(1);
  std::vector<std::string> parts;
  if (!spoken.empty()) parts.push_back("speaks " + Listed({spoken.begin(), spoken.end()}));
  if (OrvSceneManager::NowScene() != scene) parts.push_back("opens the scene " + OrvSceneManager::NowScene());
  std::vector<std::string> asked;
  const auto log = DriverServer().Requests();
  for (std::size_t index = requests; index < log.size(); ++index) {
    if (!log[index].path.ends_with(".json") && !Contains(log[index].path, "/download"))
      asked.push_back(log[index].path);
  }
  if (!asked.empty()) parts.push_back("asks " + Listed(asked));
  // What the device's own side is asked for, as a mail to support or a share, happens outside the game's screen.
  const auto& sdk = standin::JavaStandIn::Instance().Calls();
  if (sdk.size() > calls) parts.push_back("calls the device's " + Listed({sdk.begin() + calls, sdk.end()}));
  if (parts.empty() || !Contains(parts.front(), "scene")) {
    const std::string difference = Difference(before, LookNow(), restless);
    if (difference != "nothing" || parts.empty()) parts.push_back(difference);
  }
  fmt::print("probe {}{} at ({:.0f} {:.0f}): {}\n", path, wasOn, point.x, Screen::Height() - point.y,
             Join(parts, "; "));
}

const bool kProbe = Driver::AddVerb("probe", Probe);

}  // namespace
}  // namespace velkars
