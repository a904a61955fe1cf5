/*
 * Reads skill levels and upgrade prices from table rows and splits a skill's icon text into its
 * parts. The targeting fields come from a nested object that some skills lack, and for those they
 * stay 0. PassiveKindIndex turns the icon's background into a rank by which passives can be
 * ordered.
 */
#include "model/skill/Skill.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "model/RowLists.h"
#include "model/RowReading.h"

namespace velkars {

std::optional<std::pair<std::string, std::string>> Skill::IconParts() const {
  const std::vector<std::string> parts = Split(Icon, ',');
  if (parts.size() < 2) return std::nullopt;
  return std::pair{parts[0], parts[1]};
}

std::optional<size_t> Skill::PassiveKindIndex() const {
  // For "PFE,x" the part before the comma is "PFE", third in kPassiveKinds, so the result is 2.
  const auto at = std::ranges::find(kPassiveKinds, Split(Icon, ',').front());
  if (at == kPassiveKinds.end()) return std::nullopt;
  return at - kPassiveKinds.begin();
}

Skill Skill::newSkill(const Json& row) {
  Skill skill;
  skill.ID = row.Text("skillid");
  skill.Level = row.Int("skillLevel");
  skill.LevelMax = row.Int("skillLevelMax");
  skill.Name = row.Text("skillName");
  skill.Dec = row.Text("skillDescription");
  skill.SkillType = row.Int("skillType");
  skill.SkilltypeMini = row.Int("skillTypeMini");
  skill.Jobids = row::IntList(row, "jobidsStr");
  // A skill open to any job lists 0, so an empty list cannot mean that and is reported as a
  // failure.
  if (skill.Jobids.empty()) Fail("key \"jobidsStr\": no job is listed");
  skill.Posecha = row.Int("posecha");
  skill.Posereq = row.Int("posereq");
  skill.Icon = row.Text("icon");
  skill.Mps = row.Int("mps");
  skill.Mpsreq = row.Int("mpsreq");
  skill.Apsreq = row.Int("apreq");
  skill.SkillCutin = row.Int("skillCutin");
  skill.TriggerCount = row.Int("triggerCount");
  skill.Weight = row.Int("weight");
  skill.MaxDamageValue = row.FloatOr("maxDamageValue");
  skill.Tag = row.TextOr("tag");

  // A skill without a target carries a text such as "" or "{}" here.
  const Json& target = row.at("skillTarget");
  // Returns with the target fields at 0. A new field that every skill carries has to be read above
  // this line, or skills without a target would miss it.
  if (target.IsBlank() || (target.IsString() && target.Text().size() <= 2)) return skill;
  skill.Target = target.Int("force");
  skill.TargetCharClass = target.Int("charClass");
  skill.TargetCharType = target.Int("charType");
  skill.TargetCharVariant = target.Int("charVariant");
  skill.MinRange = target.Int("rangeMin");
  skill.MaxRange = target.Int("rangeMax");
  skill.TargetState = target.Int("targetState");
  skill.TargetCount = target.Int("targetCount");
  return skill;
}

void Skill::TmpSet(std::string id, std::string name, std::string description) {
  ID = std::move(id);
  Name = std::move(name);
  Dec = std::move(description);
}

void SkillUpgrade::SetDataFromJson(const Json& row) {
  SkillLevel = row.Int("skillLevel");
  SkillType = row.Int("skillType");
  CharRarity = row.Int("charRarity");
  const ResourceAmounts price =
      ParseKey(row, "priceReqStr", [&](std::string_view text) { return row::Amounts(text, PriceReq.size()); });
  // PriceReq has six places and takes the first six amounts; price must hold at least that many,
  // as copy_n does not check.
  std::copy_n(price.begin(), PriceReq.size(), PriceReq.begin());
  ItemCost = ParseKey(row, "itemCost", [](std::string_view text) { return row::Pairs(text); });
}

}  // namespace velkars
