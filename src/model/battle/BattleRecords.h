#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace velkars {

class Json;
struct BossRushEventWord;
struct Buff;
struct Skill;

// One step of an action, as the server resolved it. Units are named by their tags.
struct BattleRecord {
  virtual ~BattleRecord() = default;

  // None for a kind that this client does not know.
  static std::shared_ptr<BattleRecord> NewActionDataFromJson(const Json& object);

  template <typename Kind>
  Kind* As() {
    return dynamic_cast<Kind*>(this);
  }
};

// A unit moves, changes pose or both.
struct BattleMoveInfo : BattleRecord {
  int Attackid = 0;
  int Epoint = 0;
  // 0 keeps the pose.
  int Pose = 0;
  int Speed = 0;
};

// A unit uses a skill.
struct BattleSkillInfo : BattleRecord {
  int AtkerTag = 0;
  const Skill* skill = nullptr;
  int MPS = 0;
};

// A skill puts a buff on units.
struct BattleBuffInfo : BattleRecord {
  static constexpr int kAtPlayerPhase = 501;
  static constexpr int kAtEnemyPhase = 502;

  int AtkerTag = 0;
  const Skill* skill = nullptr;
  int MPS = 0;
  int TriggerType = 0;
  const Buff* buff = nullptr;
  std::vector<int> TargetTag;
};

// What an attack does to one unit, hit by hit.
struct DamageTargetInfo {
  // The hits that a presentation plays one by one, at most: far more than a unit's members fire in one attack, and
  // few enough that a record listing thousands cannot hold the battle for hours. Every hit's damage still counts.
  static constexpr size_t kMostHitsShown = 100;

  int TargetTag = 0;
  std::vector<int> HpDamage;
  std::vector<int> AtkFlagDetail;
  int SpDamage = 0;
  int TargetHP = 0;
};

// An attack deals damage.
struct BattleDamageInfo : BattleRecord {
  const Skill* skill = nullptr;
  int AtkerTag = 0;
  // 0 for a single target, 1 for an area.
  int DamageMode = 0;
  int TriggerType = 0;
  // The numbers of plain hits, critical hits and misses, and perhaps more.
  std::vector<int> Atkflag;
  std::vector<DamageTargetInfo> TargetDatas;
  bool isOver = false;

  bool HasCritical() const { return Atkflag.size() > 1 && Atkflag[1] > 0; }
  bool MissedEntirely() const { return Atkflag.size() > 2 && Atkflag[0] == 0 && Atkflag[1] == 0 && Atkflag[2] >= 1; }
};

// One tick of damage or healing over time.
struct HpBuffBleedInfo : BattleRecord {
  int TargetTag = 0;
  // Despite its name, the unit's hit points after the tick.
  int HpDamage = 0;
  bool isOver = false;
};

// The battle is over; the round's phase, not this record, tells who won.
struct BattleDataOver : BattleRecord {
  int PhaseRound = 0;
  int IsSuccess = 0;
};

// Ground cells or the sky change their environment.
struct BattleDataWord_ChangeCube : BattleRecord {
  const BossRushEventWord* WordData = nullptr;
  // 1 ground, 2 sky.
  int SkyOrGround = 0;
  // Cell index (0 for the sky) to environment id.
  OrderedMap<int, std::string> ChangeList;
};

// An enemy enters the field.
struct BattleDataWord_NewEnemy : BattleRecord {
  const BossRushEventWord* WordData = nullptr;
  int Enemy_Tag = 0;
};

}  // namespace velkars
