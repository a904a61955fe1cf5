#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace velkars {

// What the map scene draws from the run's bundle, loaded once a scene: the monster models by skin.
class RogueRes : public Component {
 public:
  void InitRes();
  // None, with an error, for a skin that the bundle lacks; asked again it is looked for again.
  Template GetEnemyRes(const std::string& SkinID);

 private:
  OrderedMap<std::string, Template> Enemy_Res;
};

}  // namespace velkars
