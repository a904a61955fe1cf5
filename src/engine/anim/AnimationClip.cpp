/*
 * Reads key-frame tracks and timed handler calls from markup and applies the tracks to a subtree
 * of nodes at a given time. Read looks up each attribute's property once and stores it in the
 * track as a function that blends or switches. Sample then finds the nodes again by path, which
 * lets one clip serve many copies of a subtree. Events are only stored here; Receiver finds the
 * node that should get a call.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <map>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/scene/TemplateRegistry.h"

namespace velkars {
namespace {

using ParseFloats = std::function<Vec4(std::string_view)>;

struct NodeProperty {
  Vec4 (*parse)(std::string_view);
  void (*set)(Node&, Vec4);
};

Vec4 Numbers(std::string_view text) { return {ParseAttribute<Vec3>(text), 0}; }
// Two numbers leave z at 0, which would flatten the node, so z is raised to 1: 2 and 3 become (2,
// 3, 1).
Vec4 Scale(std::string_view text) { return Numbers(text) + Vec4(0, 0, SplitAttribute(text).size() == 2, 0); }
// A single number means a turn about z: 90 becomes (0, 0, 90). This relies on a lone number
// reaching z of the Vec3.
Vec4 Angles(std::string_view text) {
  return SplitAttribute(text).size() == 1 ? Vec4(0, 0, Numbers(text).z, 0) : Numbers(text);
}

const std::map<std::string_view, NodeProperty> kNodeProperties = {
    {"pos", {Numbers, [](Node& node, Vec4 value) { node.SetAnchoredPosition(value); }}},
    {"x", {Numbers, [](Node& node, Vec4 value) { node.SetAnchoredPosition({value.x, node.AnchoredPosition().y}); }}},
    {"y", {Numbers, [](Node& node, Vec4 value) { node.SetAnchoredPosition({node.AnchoredPosition().x, value.x}); }}},
    {"z", {Numbers, [](Node& node, Vec4 value) { node.SetLocalPosition({Vec2(node.LocalPosition()), value.x}); }}},
    // All three axes of a node in the world, which "pos" would take for a place on a canvas.
    {"local", {Numbers, [](Node& node, Vec4 value) { node.SetLocalPosition(Vec3(value)); }}},
    {"size", {Numbers, [](Node& node, Vec4 value) { node.SetSize(value); }}},
    {"width", {Numbers, [](Node& node, Vec4 value) { node.SetWidth(value.x); }}},
    {"height", {Numbers, [](Node& node, Vec4 value) { node.SetHeight(value.x); }}},
    {"scale", {Scale, [](Node& node, Vec4 value) { node.SetLocalScale(Vec3(value)); }}},
    {"rotation", {Angles, [](Node& node, Vec4 value) { node.SetLocalEuler(value); }}},
};

Node* Target(Node& root, const std::string& path) {
  return path.empty() || path == "." ? &root : root.FindDeep(path).Get();
}

// Finds the component by the identity of its property record, so a setter made for one node also
// works on its clones. A node without such a component gives null and is left as it was.
Component* Owner(const Node& node, const std::string& name, const ComponentType::Property* property) {
  for (Component* component : node.Components()) {
    if (TemplateRegistry::FindProperty(*component, name) == property) return component;
  }
  return nullptr;
}

// Answers how to read the keys of a property that blends, and nothing for one that switches.
ParseFloats BindProperty(AnimationClip::Track& track, const Node& node, const std::string& name) {
  // Node properties come first, so a component property of the same name cannot be animated.
  if (const auto known = kNodeProperties.find(name); known != kNodeProperties.end()) {
    track.blend = known->second.set;
    return known->second.parse;
  }
  if (name == "active") {
    track.set = [](Node& target, std::string_view text) { target.SetActive(ParseAttribute<bool>(text)); };
    return nullptr;
  }
  for (Component* component : node.Components()) {
    const auto* property = TemplateRegistry::FindProperty(*component, name);
    if (!property) continue;
    // Captures the name and the property record but not the component, since the track outlives
    // this lookup and runs on other nodes.
    const auto through = [=](auto setter) {
      return [=](Node& target, auto value) {
        if (Component* owner = Owner(target, name, property)) (property->*setter)(*owner, value);
      };
    };
    if (property->setFloats) {
      track.blend = through(&ComponentType::Property::setFloats);
    } else {
      track.set = through(&ComponentType::Property::parse);
    }
    return property->parseFloats;
  }
  Fail("{} has no property {}", node.Name(), name);
}

// "0: 1; 0.3 OutBack: 1.2"
AnimationClip::Track ReadTrack(const Attribute& attribute, const Node& node, std::string target, Ease ease) {
  AnimationClip::Track track{.target = std::move(target)};
  const ParseFloats parse = BindProperty(track, node, attribute.name);
  for (const std::string& key : Split(attribute.value, ';')) {
    const std::size_t colon = key.find(':');
    const auto head = SplitAttribute(std::string_view(key).substr(0, colon));
    if (colon == key.npos || head.empty() || head.size() > 2) Fail("\"{}\" is not \"time [ease]: value\"", Trim(key));
    const std::string text(Trim(std::string_view(key).substr(colon + 1)));
    const float time = ParseFloat(head[0]);
    // Equal times pass and make a jump: with "1: 0; 1: 5" the value turns from 0 to 5 at time 1.
    if (!track.keys.empty() && time < track.keys.back().time) Fail("the keys are out of order");
    track.keys.push_back(
        {time, text, parse ? parse(text) : Vec4(), head.size() == 2 ? ParseAttribute<Ease>(head[1]) : ease});
  }
  return track;
}

}  // namespace

AnimationClip AnimationClip::Read(const Element& element, Node& root) {
  AnimationClip clip{.loop = element.Get<bool>("loop")};
  for (const Element& child : element.children) {
    if (child.tag == "Event") {
      child.Allow({"time", "call"});
      const float time = child.Require("time").As<float>();
      for (HandlerCall& call : HandlerCall::ParseList(child.Require("call").value))
        clip.events.push_back({time, std::move(call), child.where});
      clip.length = std::max(clip.length, time);
    } else if (child.tag == "Track") {
      const auto target = child.Get<std::string>("target");
      const Node* node = Target(root, target);
      if (!node) child.where.Fail(fmt::format("unknown node \"{}\"", target));
      const Ease ease = child.Get("ease", element.Get("ease", Ease::Linear));
      for (const Attribute& attribute : child.attributes) {
        if (attribute.name == "target" || attribute.name == "ease") continue;
        clip.tracks.push_back(
            attribute.where.Blame(attribute.name, [&] { return ReadTrack(attribute, *node, target, ease); }));
        clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
      }
    } else if (child.tag != "To") {
      child.where.Fail(fmt::format("unknown tag <{}>", child.tag));
    }
  }
  // Stable, so calls at the same time keep their written order.
  std::ranges::stable_sort(clip.events, {}, &Event::time);
  // A given length wins over the last key or event, even when it is shorter.
  clip.length = element.Get("length", clip.length);
  // Looping code divides by the length, so a clip of almost none must not loop.
  if (clip.length < 0.001f) clip.loop = false;
  return clip;
}

Node* AnimationClip::Receiver(const HandlerCall& call, Node& root) {
  // The walk does not stop at root, so a node above it can also receive the call.
  for (Node* node = Target(root, call.target); node; node = node->Parent()) {
    for (Component* component : node->Components()) {
      if (Binder(*component).FindMethod(call.name)) return node;
    }
  }
  return nullptr;
}

void AnimationClip::Sample(Node& root, float time) const {
  for (const Track& track : tracks) {
    Node* node = Target(root, track.target);
    if (!node) continue;
    // Finds the first key later than the time. For "0: 1; 0.3 OutBack: 1.2" at 0.15, key is the
    // first and next the second; the fraction 0.5 goes through OutBack and blends 1 towards 1.2.
    // Before the first key and after the last, the nearest value holds.
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &Key::time);
    const Key& key = next == track.keys.begin() ? *next : next[-1];
    if (track.set) {
      track.set(*node, key.text);
    } else if (next == track.keys.begin() || next == track.keys.end()) {
      track.blend(*node, key.value);
    } else {
      // The divisor is above zero even when keys share a time, as next is later than time and key
      // is not.
      track.blend(*node,
                  Lerp(key.value, next->value, ApplyEase(next->ease, (time - key.time) / (next->time - key.time))));
    }
  }
}

}  // namespace velkars
