#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace velkars {

// What the map scene draws from the run's bundle, loaded once a scene: the monster models by skin and the layered
// building pictures by picture name.
class RogueRes : public Component {
 public:
  void InitRes();
  // None, with an error, for a skin that the bundle lacks; asked again it is looked for again.
  Template GetEnemyRes(const std::string& SkinID);
  // A building picture: a hidden node whose children are its layers; none for a name that no resource draws.
  Node* GetBuildRes(const std::string& name) const;

 private:
  OrderedMap<std::string, Template> Enemy_Res;
  OrderedMap<std::string, Ref<Node>> Build_Res;
};

}  // namespace velkars
