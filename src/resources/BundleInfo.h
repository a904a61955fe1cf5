#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace velkars {

class Json;

enum class ArmResourceType {
  Avatar_A,
  Avatar_B,
  Avatar_C,
  Avatar_D,
  Avatar_Battle,
  Normal,
  Battle,
  Get,
  broken,
  Spine,
  Lines,
  SkillSound,
};
enum class EnemyResourceType { Avatar, Avatar_Card, Battle, Spine, SkillSound };

// A unit's id names a doll's arms, whose art is a doll's, or else an enemy.
inline bool IsDollArmsId(std::string_view id) { return id.starts_with("ARM"); }

// The art of one skin: a row of "ArmBundleInfo". An area that the row leaves out is all zeros.
struct ArmInfo {
  void SetDataFromJson(const Json& row);
  std::string GetAssetName(ArmResourceType type) const;

  std::string ArmID, Texture_Normal, Texture_Get, Spine_Name;
  Vec2 Texture_Offset;
  Rect Normal_Head, Normal_Chest, Normal_Leg, Normal_Body, Battle_Head, Battle_Body;
};

// The art of one enemy: a row of "EnemyBundleInfo".
struct EnemyInfo {
  void SetDataFromJson(const Json& row);
  std::string GetAssetName(EnemyResourceType type) const;

  std::string EnemyID, Texture_Avatar, Texture_Battle, Spine_Name;
  Vec2 Texture_Offset;
};

// The animation and effects with which a unit shows one skill.
struct Skill_Data {
  std::string Skill_ID, Spine_Anim, Effect_ID, Hit_Effect_ID, Miss_Effect_ID;
};

// A row of "FX_Info".
struct FX_Info {
  void SetDataFromJson(const Json& row);

  std::string ArmID, EnginePath;
  std::vector<Skill_Data> Skill_Info;
};

// An effect cue that sounds when a skeleton's animation starts.
struct AnimSoundItem {
  std::string SpineAnimName, SoundName;
  double StartTime = 0, EndTime = 0, Volume = 1;
};

// The text asset of type SkillSound.
struct SpineAnimSound {
  void SetDataFromJson(const Json& json);

  std::string ArmID;
  std::vector<AnimSoundItem> SkillList;
};

}  // namespace velkars
