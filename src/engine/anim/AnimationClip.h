#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Blueprint.h"
#include "engine/scene/Ease.h"

namespace velkars {

// Key frames for properties of a subtree. It holds no nodes, so clones share it.
struct AnimationClip {
  struct Key {
    float time;
    std::string text;
    Vec4 value;
    Ease ease;  // On the way to this key.
  };
  struct Track {
    std::string target;
    std::vector<Key> keys;
    // One of the two: values that blend, or values that switch.
    std::function<void(Node&, Vec4)> blend;
    std::function<void(Node&, std::string_view)> set;
  };
  struct Event {
    float time;
    HandlerCall call;
    SourceLine where;
  };

  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Event> events;  // By time.

  // Reads the <Track> and <Event> children, checking them against the nodes under `root`.
  static AnimationClip Read(const Element& clip, Node& root);
  // The nearest node from the call's target upwards that has its handler.
  static Node* Receiver(const HandlerCall& call, Node& root);
  void Sample(Node& root, float time) const;
};

}  // namespace velkars
