/*
 * Shows a skill's name, text, costs and power from its level 1 data, or hides the panel when the
 * id finds none. Each Show replaces skilldata, so it is null after an unknown id.
 */
#include "ui/bossrush/BossRushSkillDescRoot.h"

#include <cmath>

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "model/BaseDataLibrary.h"
#include "model/skill/Skill.h"

namespace velkars {

REGISTER_COMPONENT(BossRushSkillDescRoot);

void BossRushSkillDescRoot::Bind(Binder& bind) {
  BIND(bind, Root, ApRow, ApGroup, TxtSkillName, TxtDesc, TxtCPCost, TxtPower);
}

void BossRushSkillDescRoot::Show(const std::string& skillid) {
  Root->SetActive(true);
  skilldata = BaseDataLibrary::Instance().GetSkillData(skillid, 1);
  if (!skilldata) return Hide();
  TxtSkillName->SetText(skilldata->Name);
  TxtDesc->SetText(KeltoHelper::ReplaceSpaceAndSlash(skilldata->Dec));
  TxtCPCost->SetNumber(skilldata->Mpsreq);
  // Rounded: a power of 1.05 held as a float is a hair below 105%.
  TxtPower->SetText(fmt::format("{}%", std::lround(skilldata->MaxDamageValue * 100)));
  ApRow->SetActive(skilldata->Apsreq > 0);
  // Sets every pip, so none stays lit from an earlier skill: a cost of 2 lights pips 0 and 1.
  for (int index = 0; index < static_cast<int>(ApGroup.size()); ++index)
    ApGroup[index]->SetActive(index < skilldata->Apsreq);
}

void BossRushSkillDescRoot::Hide() { Root->SetActive(false); }

}  // namespace velkars
