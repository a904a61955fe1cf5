#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace velkars {

// The child of that name, or else one made from the template at `path` under that name, which `onMade` then sets up:
// a popup or panel made when it is first asked for and found again after.
inline Node* FindOrMake(Node& parent, const std::string& name, const std::string& path,
                        const std::function<void(Node&)>& onMade = nullptr) {
  if (Node* found = parent.Find(name).Get()) return found;
  Node* made = Instantiate(path, parent);
  made->SetName(name);
  if (onMade) onMade(*made);
  return made;
}

}  // namespace velkars
