/*
 * Draws one or two rows of cells, marks those in a skill's range and sets the unit's model among
 * them. Show works out which rows appear, places and marks them, then asks for the skeleton.
 * OnModel receives it and picks the animations from isGround_ and isHolding_, so both are set
 * before the request.
 */
#include "ui/dolls/SkillRangeView.h"

#include "app/Game.h"
#include "engine/anim/SkeletonView.h"
#include "engine/render/RenderAttributes.h"
#include "model/doll/Arms.h"
#include "model/skill/Skill.h"

namespace velkars {

namespace {

constexpr int kLastSkyClass = 3;
constexpr int kTargetsGround = 1;

// Gives an index into SpriteArray, up to 4, or nothing when no rule fits: SkillType 1 with kind 11
// gives 0 for one target and 1 for any other count.
std::optional<int> MarkOf(const Skill& skill) {
  const int kind = skill.SkilltypeMini, byTargets = skill.TargetCount == 1 ? 0 : 1;
  if (skill.SkillType == 2 && (kind == 21 || kind == 22)) return byTargets;
  if (skill.SkillType != 1) return std::nullopt;
  if (kind == 10) return 4;
  if (kind == 11 || kind == 12 || kind == 17 || kind == 18) return byTargets;
  if (kind >= 13 && kind <= 16) return 2;
  return kind == 19 ? std::optional(3) : std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(SkillRangeView);

void SkillRangeView::Bind(Binder& bind) { BIND(bind, RectSkyRoot, RectGroundRoot, SGRoot, SpriteArray); }

void SkillRangeView::Show(const Skill& skill, const Arms& arms, const std::string& skinId) {
  isGround_ = arms.CharClass > kLastSkyClass;
  isHolding_ = isGround_ && skill.Posereq != 0 && skill.Posereq != 1;
  const bool hitsGround = skill.TargetCharType == kTargetsGround;
  // The unit's row and the target's row show: a sky unit that hits the ground needs both, a ground
  // unit that hits the ground only its own.
  PlaceRows(!isGround_ || !hitsGround, isGround_ || hitsGround);
  ShowMarks(skill);
  Clear();
  // The rows have just moved, so the layout must be settled before the cell's position is read.
  Layout::Flush();
  SGRoot->GetNode()->SetPosition((isGround_ ? RectGroundRoot : RectSkyRoot)->Child(1)->Position());
  ResMgr::GetArmSkeleton(skinId, {this, &SkillRangeView::OnModel});
}

void SkillRangeView::Clear() { SGRoot->SetData(nullptr); }

void SkillRangeView::PlaceRows(bool showsSky, bool showsGround) {
  RectSkyRoot->SetActive(showsSky);
  RectGroundRoot->SetActive(showsGround);
  RectSkyRoot->SetAnchoredPosition({-15.5f, showsGround ? 212 : 170});
  RectGroundRoot->SetAnchoredPosition({-15.5f, showsSky ? 126.7f : 170});
}

void SkillRangeView::ShowMarks(const Skill& skill) {
  const std::optional<int> mark = MarkOf(skill);
  if (!mark) Log::Error("技能ID：{}没有对应的演出规则", skill.ID);
  const Node* marked = (skill.TargetCharType == kTargetsGround ? RectGroundRoot : RectSkyRoot).Get();
  for (const Node* row : {RectSkyRoot.Get(), RectGroundRoot.Get()}) {
    for (int cell = 0; cell < row->ChildCount(); ++cell) {
      Image* image = row->Child(cell)->Child(0)->Require<Image>();
      // The unit stands on cell 1, so cell - 1 is the distance: a range of 1 to 3 marks cells 2 to
      // 4.
      image->SetVisible(mark && row == marked && cell - 1 >= skill.MinRange && cell - 1 <= skill.MaxRange);
      if (mark) image->SetSprite(SpriteArray.at(*mark));
    }
  }
}

void SkillRangeView::OnModel(std::shared_ptr<SkeletonData> data) {
  if (!data || !IsVisibleInHierarchy()) return;
  SGRoot->SetData(std::move(data));
  if (isHolding_) {
    SGRoot->Play(1, "transhold");
    SGRoot->Play(0, "SubshakeEnd");
    SGRoot->Queue(1, "hold");
  } else {
    SGRoot->Play(isGround_ ? 0 : 1, "march", Repeat::Loop);
    SGRoot->Play(isGround_ ? 1 : 0, "SubshakeLoop", Repeat::Loop);
  }
}

}  // namespace velkars
