#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace velkars {

// What the map scene draws from the run's bundle, loaded once a scene: the monster models by skin and the layered
// building pictures by picture name.
struct Sprite;
struct TextAsset;

class RogueRes : public Component {
 public:
  void Bind(Binder& bind) override;
  void InitRes();
  // None, with an error, for a skin that the bundle lacks; asked again it is looked for again.
  Template GetEnemyRes(const std::string& SkinID);
  // A building picture: a hidden node whose children are its layers; none for a name that no resource draws.
  Node* GetBuildRes(const std::string& name) const;
  // A picture of the run's bundle, kept once found; the empty item icon for one that the bundle lacks.
  std::shared_ptr<Sprite> GetIconRes(const std::string& name);
  // A bridge picture of the run's bundle ("Bridge_" and an item's icon, "_L" for a lapsed one); none when it lacks it.
  std::shared_ptr<Sprite> GetBridgeSkin(const std::string& name);
  const OrderedMap<std::string, Template>& EnemyTemplates() const { return Enemy_Res; }

  // The icons of the five run resources: parts, building material, victory, railway, command material.
  std::vector<std::shared_ptr<Sprite>> Icon_Base;
  // The inline icons of the run's texts and where each lies on their sheet; none when the bundle lacks them.
  std::shared_ptr<TextAsset> TextAsset_Emoji;
  std::shared_ptr<Sprite> Material_Emoji;

 private:
  OrderedMap<std::string, Template> Enemy_Res;
  OrderedMap<std::string, Ref<Node>> Build_Res;
  OrderedMap<std::string, std::shared_ptr<Sprite>> Icon_Res;
  OrderedMap<std::string, std::shared_ptr<Sprite>> OtherBridge;
};

}  // namespace velkars
