/*
 * Gives the binder the field's cameras, layers, unit lists and pools, and has no logic of its own.
 */
#include "battle/field/FieldRoot.h"

#include "battle/field/BattleBackGround.h"
#include "battle/field/Battlefield.h"
#include "battle/field/Piece.h"
#include "battle/field/PlayerController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"

namespace velkars {

REGISTER_COMPONENT(FieldRoot);

// Members left out of this list are not handed to the binder, so a new reference in the header
// belongs here too.
void FieldRoot::Bind(Binder& bind) {
  BIND(bind, CameraRoot, SceneCamera, SceneMask, MyBattleField_Sky, MyBattleField_Ground, MyBackGround,
       MyPlayerController, DollsSceneList, EnemySceneList, MapObject, HighQualityEffects, Buffer_EasyRoot,
       Buffer_EasyEffect, Buffer_DamageText, Buffer_AttackEffect, Buffer_Buff_Show, Buffer_BuffEffect,
       Buffer_BuffEffect_Root, Buffer_Skill_Text);
}

}  // namespace velkars
