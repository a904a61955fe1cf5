#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class BattleBackGround;
class Battlefield;
class Camera;
class Image;
class Piece;
class PlayerController;

// The root of "Prefabs/BattleScene/Field"; it hands the director what lies inside.
class FieldRoot : public Component {
 public:
  // The camera's node. Its parent is the rig that view modes move and turn.
  Ref<Node> CameraRoot;
  Ref<Camera> SceneCamera;
  // Dims everything with a sorting order below 1000.
  Ref<Image> SceneMask;
  Ref<Battlefield> MyBattleField_Sky, MyBattleField_Ground;
  Ref<BattleBackGround> MyBackGround;
  Ref<PlayerController> MyPlayerController;
  // Twelve each: 0 to 5 on the ground, 6 to 11 in the sky.
  std::vector<Ref<Piece>> DollsSceneList, EnemySceneList;
  // What is hidden while the close-up stage covers the field.
  std::vector<Ref<Node>> MapObject;
  // Effects that only high quality shows.
  std::vector<Ref<Node>> HighQualityEffects;
  // Hidden pools.
  Ref<Node> Buffer_EasyRoot, Buffer_EasyEffect, Buffer_DamageText, Buffer_AttackEffect, Buffer_Buff_Show,
      Buffer_BuffEffect, Buffer_BuffEffect_Root, Buffer_Skill_Text;

 private:
  void Bind(Binder& bind) override;
};

}  // namespace velkars
