/*
 * Fills a skill row with a skill's name, level badge and icons. It keeps a pointer to the skill,
 * not a copy, so the skill must outlive the row's use of it.
 */
#include "ui/dolls/CharacterSkillItem.h"

#include "app/Game.h"
#include "model/skill/Skill.h"

namespace velkars {

REGISTER_COMPONENT(CharacterSkillItem);

void CharacterSkillItem::Bind(Binder& bind) { BIND(bind, TextSkillLv, textName, ImageIcon, ImageTypeBg, BtnClick); }

void CharacterSkillItem::SetUI(const Skill& skill) {
  skillClass = &skill;
  textName->SetText(skill.Name);
  // A LevelMax of 0 hides the badge. Otherwise level 3 of 10 reads Lv.3, and 10 of 10 reads Lv.M.
  ShowSkillLv(skill.LevelMax != 0);
  TextSkillLv->SetText(skill.Level == skill.LevelMax ? "Lv.M" : fmt::format("Lv.{}", skill.Level));
  const auto parts = skill.IconParts();
  if (!parts) return;
  ImageTypeBg->SetSprite(ResMgr::GetIcon(parts->first));
  ImageIcon->SetSprite(ResMgr::GetIcon(parts->second));
}

void CharacterSkillItem::SetUI(const Skill& skill, const std::string& armsId) {
  ArmsId = armsId;
  SetUI(skill);
}

void CharacterSkillItem::ShowSkillLv(bool show) { TextSkillLv->GetNode()->Parent()->SetActive(show); }

}  // namespace velkars
