/*
 * Turns the rows of the art tables into records and works out from them which asset holds a given
 * kind of picture, skeleton or text. Some names are columns of the row, others are the id plus a
 * fixed suffix.
 */
#include "resources/BundleInfo.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace velkars {

namespace {

Rect ReadArea(const Json& row, std::string_view key) {
  // Anything but four parts gives a zero area: "1,2,3" does, while "1,2,3,4" fills the Rect in
  // that order.
  if (Split(row.TextOr(key), ',').size() != 4) return {};
  const std::vector<float> numbers = SplitFloats(row.Text(key));
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Vec2 ReadOffset(const Json& row) {
  const std::vector<float> numbers = SplitFloats(row.TextOr("Texture_Offset"));
  // No numbers means no offset; otherwise both are needed, as at(1) throws on a lone one.
  return numbers.empty() ? Vec2(0) : Vec2(numbers.at(0), numbers.at(1));
}

}  // namespace

void ArmInfo::SetDataFromJson(const Json& row) {
  ArmID = row.Text("ArmID");
  Texture_Normal = row.TextOr("Texture_Normal");
  Texture_Get = row.TextOr("Texture_Get");
  Spine_Name = row.TextOr("Spine_Name");
  Texture_Offset = ReadOffset(row);
  Normal_Head = ReadArea(row, "AreaNormal_Head");
  Normal_Chest = ReadArea(row, "AreaNormal_Chest");
  Normal_Leg = ReadArea(row, "AreaNormal_Leg");
  Normal_Body = ReadArea(row, "AreaNormal_Body");
  Battle_Head = ReadArea(row, "AreaBattle_Head");
  Battle_Body = ReadArea(row, "AreaBattle_Body");
}

std::string ArmInfo::GetAssetName(ArmResourceType type) const {
  // Indexed by ArmResourceType, so both must keep the same order. The blanks are the kinds
  // answered from columns below. Avatar_Battle and Battle give the same name and are told apart by
  // bundle and cache.
  static constexpr std::array kSuffixes = {"_A",      "_B", "_C",      "_D", "_Battle",  "",
                                           "_Battle", "",   "_Broken", "",   "_Strings", "_AnimSound"};
  if (type == ArmResourceType::Normal) return Texture_Normal;
  if (type == ArmResourceType::Get) return Texture_Get;
  if (type == ArmResourceType::Spine) return Spine_Name;
  return ArmID + kSuffixes.at(static_cast<size_t>(type));
}

void EnemyInfo::SetDataFromJson(const Json& row) {
  EnemyID = row.Text("EnemyID");
  Texture_Avatar = row.TextOr("Texture_Avatar");
  Texture_Battle = row.TextOr("Texture_Battle");
  Spine_Name = row.TextOr("Spine_Name");
  Texture_Offset = ReadOffset(row);
}

std::string EnemyInfo::GetAssetName(EnemyResourceType type) const {
  // In the order of EnemyResourceType: Avatar_Card is 1, so it gives the id plus "_Card".
  const std::array names = {Texture_Avatar, EnemyID + "_Card", Texture_Battle, Spine_Name, EnemyID + "_AnimSound"};
  return names.at(static_cast<size_t>(type));
}

void FX_Info::SetDataFromJson(const Json& row) {
  ArmID = row.Text("ArmID");
  EnginePath = row.TextOr("EnginePath");
  // Skills are appended, so the record should be fresh when it is read.
  for (const Json& skill : row["Skill_Info"]) {
    Skill_Info.push_back({skill.Text("Skill_ID"), skill.TextOr("Spine_Anim"), skill.TextOr("Effect_ID"),
                          skill.TextOr("Hit_Effect_ID"), skill.TextOr("Miss_Effect_ID")});
  }
}

void SpineAnimSound::SetDataFromJson(const Json& json) {
  ArmID = json.TextOr("ArmID");
  for (const Json& item : json["SkillList"]) {
    // A cue without a volume plays at 1.
    SkillList.push_back({item.Text("SpineAnimName"), item.Text("SoundName"), item.FloatOr("StartTime"),
                         item.FloatOr("EndTime"), item.FloatOr("Volume", 1)});
  }
}

}  // namespace velkars
