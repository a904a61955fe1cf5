#include "ui/dolls/CharacterSkillItem.h"

#include "app/Game.h"
#include "model/skill/Skill.h"

namespace velkars {

REGISTER_COMPONENT(CharacterSkillItem);

void CharacterSkillItem::Bind(Binder& bind) { BIND(bind, TextSkillLv, textName, ImageIcon, ImageTypeBg, BtnClick); }

void CharacterSkillItem::SetUI(const Skill& skill) {
  skillClass = &skill;
  textName->SetText(skill.Name);
  ShowSkillLv(skill.LevelMax != 0);
  TextSkillLv->SetText(skill.Level == skill.LevelMax ? "Lv.M" : fmt::format("Lv.{}", skill.Level));
  const auto parts = Split(skill.Icon, ',');
  if (parts.size() < 2) return;
  ImageTypeBg->SetSprite(ResMgr::GetIcon(parts[0]));
  ImageIcon->SetSprite(ResMgr::GetIcon(parts[1]));
}

void CharacterSkillItem::SetUI(const Skill& skill, const std::string& armsId) {
  ArmsId = armsId;
  SetUI(skill);
}

void CharacterSkillItem::ShowSkillLv(bool show) { TextSkillLv->GetNode()->Parent()->SetActive(show); }

}  // namespace velkars
