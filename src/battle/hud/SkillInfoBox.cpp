/*
 * Fills a shared box from a skill and the unit whose costs apply, both for the selected unit's
 * skill and for a popup. Each subclass makes itself visible, calls Describe() for the contents and
 * fades in through the shared ShowAnim. ShowSkill points to the skill described; while it is null,
 * ShowTagWindows() does nothing.
 */
#include "battle/hud/SkillInfoBox.h"

#include "app/Game.h"
#include "battle/core/BattleScene.h"
#include "battle/field/Piece.h"
#include "battle/hud/HudWidgets.h"
#include "battle/hud/OrderPopups.h"
#include "engine/core/Math.h"
#include "model/skill/Skill.h"
#include "ui/dolls/TagList.h"

namespace velkars {

REGISTER_COMPONENT(PlayerList_Single_SkillInfo);
REGISTER_COMPONENT(MoreSkill);

void SkillInfoBox::Bind(Binder& bind) {
  BIND(bind, Group, Skill_Name, Skill_Info, Text_CP, Text_Power, InfoScroll, Skill_Icon, Tip_LB, AP_Point, Null_Tip,
       MoreBelow, SkillTagList, TagPlacement, ShowTagWindows);
}

void SkillInfoBox::Describe(const Skill& skill, const Piece& piece) {
  ShowSkill = &skill;
  Skill_Name->SetText(skill.Name);
  // Turns a written backslash and n into a line break, and spaces into no-break spaces so that
  // lines do not wrap at them.
  Skill_Info->SetText(Replace(Replace(skill.Dec, "\\n", "\n"), " ", "\u00A0"));
  InfoScroll->ScrollToStart();
  Skill_Icon->Show(skill);
  Tip_LB->SetVisible(skill.TargetState == BattleScene::LigthBulbSkill);
  Tip_LB->SetColor(hud::SkillColor(skill));

  // Other skill types show no MP or AP cost, whatever the unit would report.
  const bool isActive = skill.SkillType == 1 || skill.SkillType == 2;
  const int mp = isActive ? piece.SkillMPCost(skill) : 0;
  const int ap = isActive ? piece.SkillAPCost(skill) : 0;
  const bool hasPower = skill.MaxDamageValue > 0;
  Text_CP->SetText(mp > 0 ? std::to_string(mp) : "");
  // All six pips stand, the cost lit; none without a cost.
  constexpr int kPips = 6;
  AP_Point->Show(ap, ap > 0 ? kPips : 0);
  Text_Power->SetText(hasPower ? fmt::format("{}%", WholePercent(skill.MaxDamageValue)) : "");
  Null_Tip.at(0)->SetActive(mp < 1);
  Null_Tip.at(1)->SetActive(ap < 1);
  Null_Tip.at(2)->SetActive(!hasPower);

  const std::vector<std::string> tags = SplitList(skill.Tag);
  // Tags beyond the icons present in the list are dropped, which keeps Child(index) in range.
  const int shown = std::min<int>(tags.size(), SkillTagList->ChildCount());
  SkillTagList->Parent()->SetActive(shown > 0);
  hud::ShowFirst(SkillTagList, shown);
  for (int index = 0; index < shown; ++index) {
    SkillTagList->Child(index)->Require<Image>()->SetSprite(ResMgr::GetIconOther("SkillTag_" + tags[index]));
  }
}

void SkillInfoBox::OnFixedStep() {
  // Compared at each fixed step, so a later change of either height still updates the mark.
  MoreBelow->SetActive(Skill_Info->GetNode()->Height() > InfoScroll->GetNode()->Height());
}

void SkillInfoBox::ShowTagWindows() {
  if (ShowSkill) hud::Director().MyTagList->ShowTagList(ShowSkill, TagPlacement);
}

void PlayerList_Single_SkillInfo::Bind(Binder& bind) {
  SkillInfoBox::Bind(bind);
  BIND(bind, ModeB);
}

void PlayerList_Single_SkillInfo::showSkillinfo(const Skill* skill, const Piece* piece) {
  // Cleared first, so a hidden box keeps no skill for its tag list.
  ShowSkill = nullptr;
  SetVisible(skill && piece);
  if (!IsVisible()) return;
  Describe(*skill, *piece);
  Group->SetAlpha(0);
  GetNode()->SetLocalScale(1.1f);
  hud::Renew(ShowAnim, this).Append(Tween::Fade(Group, 1, 0.3f)).Join(Tween::Scale(this, 1.0f, 0.3f));
  // Mode B only fades and shrinks into place; the other layout also slides in from an offset.
  if (ModeB) return;
  GetNode()->SetAnchoredPosition({16.6f, 22});
  ShowAnim.Join(Tween::AnchorPos(this, {0, 0}, 0.3f));
}

// Fades without hiding the node or clearing ShowSkill; the next showSkillinfo() sets both afresh.
void PlayerList_Single_SkillInfo::HidePlane(float useTime) {
  hud::Renew(ShowAnim, this).Append(Tween::Fade(Group, 0, useTime));
}

void MoreSkill::ShowSkillInfo(const Skill& skill, const Piece& piece) {
  SetVisible(true);
  Describe(skill, piece);
  Group->SetAlpha(0);
  hud::Renew(ShowAnim, this).Append(Tween::Fade(Group, 1, 0.5f));
}

void MoreSkill::Close() {
  ShowSkill = nullptr;
  // Stops a fade still running before the popup is hidden.
  ShowAnim.Kill();
  SetVisible(false);
}

}  // namespace velkars
