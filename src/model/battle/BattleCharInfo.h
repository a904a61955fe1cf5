#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace velkars {

class Json;
struct ActorPoseData;
struct Job;
struct Skill;

// One unit of a battle: a troop of stacks. The replay changes it in place.
struct BattleCharInfo {
  static constexpr int kFirstEnemyTag = 10;
  static constexpr int kAnyPose = -1;

  int Tag = 0;
  std::string ActorId;
  std::string ArmsId;
  std::string CharID;
  std::string SkinId;
  int CharType = 0;
  int BulletType = 0;
  int FullStack = 0;
  // The stacks at the start of the battle.
  int Stack = 0;
  int HpPerStack = 0;
  int FullHp = 0;
  int MaxShield = 0;
  int DamageMode = 0;
  int NowStack = 0;
  int NowHp = 0;
  int NowShield = 0;
  int Speed = 0;
  int Reac = 0;
  int Pointx = 0;
  // The cell that the player plans for the unit.
  int Pointx_New = 0;
  int Pose = 0;
  int TarMob = 0;
  int PowerAG = 0;
  int PowerAA = 0;
  int Hit = 0;
  int AP = 0;
  int Armor = 0;
  int Dodge = 0;
  int Critical = 0;
  int Level = 0;
  const Job* MyJob = nullptr;
  int TargetWeight = 0;
  int MPRC = 0;
  int ActionPoint = 0;
  int APRC = 0;
  std::vector<const Skill*> SkillList;
  float SkillMeleeValue = 0;
  std::string ChangeArmsId;
  int IsNpc = 0;
  std::string NpcId;
  int Luck = 0;
  std::string ArmsName;
  bool IsBoss = false;

  static std::shared_ptr<BattleCharInfo> NewInfoFromJson(const Json& unit);
  // Changes form: takes over everything but the unit's identity, cell and luck.
  void SetData(const BattleCharInfo& form);

  bool IsEnemy() const { return Tag >= kFirstEnemyTag; }
  std::vector<const Skill*> getSkillList(int pose) const;
  std::vector<const Skill*> getSkillList_BeiDong() const;
  // Whether `first` is listed before `second`: weapon skills lead and common commands trail.
  static bool SortSkill(const Skill* first, const Skill* second);
  const ActorPoseData& getPoseData(int pose) const;
  void useSkill(const Skill* skill);

  // Answers the stacks left. In damage mode 0 a hit destroys one stack at most.
  int Hurt(std::span<const int> hits, int shieldDamage, int damageMode);
  void SetRealHP(int hp);
  int GetDamageStack(int damage) const;
};

// A unit's stats during one phase, buffs included.
struct BattleActorNature {
  int Tag = 0;
  int Hp = 0;
  int PowerAG = 0;
  int PowerAA = 0;
  int Reac = 0;
  int Hit = 0;
  int HitWeightAG = 0;
  int HitWeightAA = 0;
  int Dodge = 0;
  int Armor = 0;
  int TargetWeight = 0;
  int ArmorPenetration = 0;
  int Luck = 0;
  int APRC = 0;

  static BattleActorNature NewInfoFromJson(const Json& object);
};

}  // namespace velkars
