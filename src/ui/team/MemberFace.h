#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class CanvasGroup;
class Image;
class Text;
struct Doll;
struct NpcBaseInfo;

// How a team member looks in a slot box and on a card of the to-battle view.
class MemberFace : public Component {
 public:
  enum class Badge { Job, GunType };

  void Show(const Doll& doll);
  void Show(const NpcBaseInfo& npc);
  // `share` fills the bar, which is cut into `most` parts as far as there are dividers.
  void ShowUnits(int count, int most, float share);
  void SetBadge(Badge badge);
  void FadeToBadge(Badge badge);
  void OpenRestFX();

  void Bind(Binder& bind) override;

 private:
  void ShowLook(const std::string& skinId, int rarity, int baseStars, int stars, int level);
  void ShowIcons(int unitClass, int weight, int jobId, int bulletType);

  Ref<Image> ImageQualityBg, ImageQuality, ImageChar, ImageStar, ImageHpSlider;
  Ref<Image> ImageRound, ImageUnitType, ImageVariant, ImageJobIcon, ImageGunTypeIcon;
  Ref<Text> TextLv, TextHasCount, TextTotalCount, TextStateStr, TextMopCount;
  Ref<CanvasGroup> CGJobRoot, CGGunTypeRoot;
  Ref<Node> TrfStateType, RestFX;
  std::vector<Ref<Node>> RectSpaceArray;
  std::vector<Color> RarityColors;
};

}  // namespace velkars
