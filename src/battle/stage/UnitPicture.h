#pragma once

#include "resources/BundleInfo.h"

namespace velkars {

class Image;
struct BattleCharInfo;

// Loads one of a unit's pictures into an image, at its own size. Which one depends on the unit's side.
void ShowUnitPicture(Image& image, const BattleCharInfo& unit, ArmResourceType ofDoll, EnemyResourceType ofEnemy);
// The battle picture, placed so that the face lies on the origin of the image's parent.
void ShowBattlePicture(Image& image, const BattleCharInfo& unit);
// The same for a small window. An enemy has no face to show, so it is shrunk until its shape can be told.
void ShowBattleThumbnail(Image& image, const BattleCharInfo& unit);

}  // namespace velkars
