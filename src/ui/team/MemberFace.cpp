/*
 * Draws a team member from either of two sources, a doll or a lent unit. Both Show overloads
 * reduce their source to plain values and pass them through ShowLook, ShowIcons and ShowUnits, so
 * the two kinds look alike. The job and gun type badges are separate groups told apart by alpha
 * alone: SetBadge switches at once, FadeToBadge over time.
 */
#include "ui/team/MemberFace.h"

#include "app/Game.h"
#include "app/UnitLabels.h"
#include "engine/scene/Theme.h"
#include "model/BaseDataLibrary.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollReadiness.h"
#include "model/enemy/NpcBaseInfo.h"
#include "model/skill/Improvement.h"

namespace velkars {

namespace {
constexpr int kAmmunitionSlot = 3;
constexpr float kLowShare = 0.3f;
constexpr float kBadgeSeconds = 0.2f;
}  // namespace

REGISTER_COMPONENT(MemberFace);

void MemberFace::Bind(Binder& bind) {
  BIND(bind, ImageQualityBg, ImageQuality, ImageChar, ImageStar, ImageHpSlider, ImageRound, ImageUnitType, ImageVariant,
       ImageJobIcon, ImageGunTypeIcon, TextLv, TextHasCount, TextTotalCount, TextStateStr, TextMopCount, CGJobRoot,
       CGGunTypeRoot, TrfStateType, RestFX, RectSpaceArray, RarityColors);
}

void MemberFace::Show(const Doll& doll) {
  const Arms& arms = WornArms(doll);
  // The ammunition slot may have no data, and the bullet type is then 0.
  const Improvement* ammunition = BaseDataLibrary::Instance().GetImpData(arms.ImproveIds[kAmmunitionSlot]);
  ShowLook(arms.Skinid(), doll.BaseRare, doll.BaseRare, doll.Rare(), doll.Lv);
  ShowIcons(arms.CharClass, arms.Variant, arms.Jobid(), ammunition ? ammunition->BulletType : 0);
  ShowUnits(UnitCount(doll), MaxUnitCount(doll), UnitShare(doll));
  TextMopCount->SetNumber(doll.getDollInfo().ReformDegree);
  TextStateStr->SetText(doll.GetStateStr());
  TrfStateType->SetActive(!TextStateStr->GetText().empty());
}

void MemberFace::Show(const NpcBaseInfo& npc) {
  ShowLook(npc.Skinid, npc.CharRarity, npc.BaseRare, npc.CharRarity, npc.CharLevel);
  ShowIcons(npc.CharClass, npc.ClassVariant, npc.Jobid, npc.BulletType);
  // Rounded up, so a started unit counts as a whole one: a share of 0.5 of 5 units is 2.5 and
  // shows as 3.
  ShowUnits(static_cast<int>(std::ceil(npc.Percent * npc.Stack)), npc.Stack, npc.Percent);
  TrfStateType->SetActive(false);
}

void MemberFace::ShowLook(const std::string& skinId, int rarity, int baseStars, int stars, int level) {
  // Rarity 1 takes colour 0, rarity 2 colour 1 and any other value colour 2; at throws if the list
  // is too short.
  const Color color = RarityColors.at(rarity == 1 || rarity == 2 ? rarity - 1 : 2);
  ImageQuality->SetColor(color);
  ImageQualityBg->SetColor(color.WithAlpha(0.3f));
  ResMgr::ShowArmPicture(ImageChar.Get(), skinId, ArmResourceType::Avatar_A);
  ImageStar->SetSprite(ResMgr::GetIcon(fmt::format("Quality_{}_{}", baseStars, stars)));
  TextLv->SetText(CodeText("team.level", level));
}

void MemberFace::ShowIcons(int unitClass, int weight, int jobId, int bulletType) {
  const auto show = [](const Ref<Image>& image, const std::string& icon) {
    image->SetVisible(!icon.empty());
    if (!icon.empty()) image->SetSprite(ResMgr::GetIcon(icon));
  };
  show(ImageRound, "Icon_UnitType_BG");
  show(ImageUnitType, ChangeUnitTypeforIconName(unitClass));
  show(ImageVariant, ChangeUnitWeightforIconName(weight));
  show(ImageJobIcon, fmt::format("Icon_Job{}", jobId));
  show(ImageGunTypeIcon, fmt::format("BulletType_{}", bulletType));
}

void MemberFace::ShowUnits(int count, int most, float share) {
  TextHasCount->SetNumber(count);
  TextHasCount->SetColor(Theme::GetColor(count == 0 ? "bad" : "text"));
  TextTotalCount->SetText(fmt::format("/{}", most));
  ImageHpSlider->SetFillAmount(share);
  // Only an exactly full bar is "good"; from 0.3 up to that it is "accent", and below 0.3 "bad".
  ImageHpSlider->SetColor(Theme::GetColor(share < kLowShare ? "bad" : share < 1 ? "accent" : "good"));
  // Divider number part stands at part / most: with 5 units four of them show, at 0.2, 0.4, 0.6
  // and 0.8. The rest are hidden at 0, and the test before the division also covers a most of 0.
  for (int part = 1; const Ref<Node>& divider : RectSpaceArray) {
    divider->SetActive(part < most);
    const float at = part < most ? static_cast<float>(part) / most : 0;
    divider->SetAnchors({at, 0.5f}, {at, 0.5f});
    ++part;
  }
}

void MemberFace::SetBadge(Badge badge) {
  // A fade still running would go on writing the alphas set below.
  Tween::KillAll(this);
  CGJobRoot->SetAlpha(badge == Badge::Job);
  CGGunTypeRoot->SetAlpha(badge == Badge::GunType);
}

// The old badge goes out completely before the new one comes in, 0.4 seconds together.
void MemberFace::FadeToBadge(Badge badge) {
  Tween::Sequence(this)
      .Append(Tween::Fade(badge == Badge::Job ? CGGunTypeRoot : CGJobRoot, 0, kBadgeSeconds))
      .Append(Tween::Fade(badge == Badge::Job ? CGJobRoot : CGGunTypeRoot, 1, kBadgeSeconds));
}

void MemberFace::OpenRestFX() {
  RestFX->SetActive(true);
  After(1, [this] { RestFX->SetActive(false); });
}

}  // namespace velkars
