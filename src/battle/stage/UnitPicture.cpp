/*
 * Fills an image with a unit's picture in layers: the thumbnail builds on the battle picture,
 * which builds on the general loader, and each layer then adjusts the node.
 */
#include "battle/stage/UnitPicture.h"

#include "app/KeltoHelper.h"
#include "engine/ui/Image.h"
#include "model/battle/BattleCharInfo.h"
#include "resources/ResMgr.h"

namespace velkars {

void ShowUnitPicture(Image& image, const BattleCharInfo& unit, ArmResourceType ofDoll, EnemyResourceType ofEnemy) {
  // The callback refers to the image itself, so the image must still exist when the sprite
  // arrives.
  const ResMgr::SpriteCallback show(&image,
                                    [&image](SpritePtr sprite) { KeltoHelper::ChangeImageSize(&image, sprite, true); });
  if (unit.IsEnemy()) {
    ResMgr::GetEnemyResource(unit.SkinId, ofEnemy, show, false);
  } else {
    ResMgr::GetArmResource(unit.SkinId, ofDoll, show, false);
  }
}

void ShowBattlePicture(Image& image, const BattleCharInfo& unit) {
  ShowUnitPicture(image, unit, ArmResourceType::Battle, EnemyResourceType::Battle);
  image.GetNode()->SetAnchoredPosition(ResMgr::GetTextureOffest(unit.SkinId));
}

void ShowBattleThumbnail(Image& image, const BattleCharInfo& unit) {
  ShowBattlePicture(image, unit);
  image.GetNode()->SetLocalScale(unit.IsEnemy() ? 0.42f : 1);
  // Has to follow ShowBattlePicture, whose offset for the skin would otherwise stay on the enemy's
  // node.
  if (unit.IsEnemy()) image.GetNode()->SetAnchoredPosition({0, 0});
}

}  // namespace velkars
