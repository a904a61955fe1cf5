#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace velkars {

class Json;
struct Academy;
struct Activity;
struct ActorPoseData;
struct Buff;
struct CampaignEventRewardMultiple;
struct CharPool;
struct CmdBuff;
struct Enemy;
struct EnvData;
struct FixedTime;
struct GameConfig;
struct Improvement;
struct ItemCraft;
struct ItemPool;
struct Job;
struct MainActivity;
struct Quest;
struct RoguelikeZon;
struct SearchOrder;
struct SignedGroup;
struct Skill;
struct SkillUpgrade;
struct VoteGroupData;

// Holds the static records that no proxy keeps. It is filled once at start-up and only read afterwards.
class BaseDataLibrary {
 public:
  // Shared pointers let this header, which nearly everything includes, do without the record definitions.
  template <typename Record, typename Key = std::string>
  using Table = OrderedMap<Key, std::shared_ptr<Record>>;
  template <typename Record>
  using SortedTable = std::map<std::string, std::shared_ptr<Record>>;
  template <typename Record>
  using List = std::vector<std::shared_ptr<Record>>;

  static BaseDataLibrary& Instance();
  // Empties everything, for a client that starts again within one process.
  static void Reset();

  const Skill* GetSkillData(const std::string& skillid, int skillLevel) const;
  const Improvement* GetImpData(const std::string& impid) const;
  const Enemy* GetEnemyData(const std::string& enemyid) const;
  const EnvData* GetEnvData(const std::string& envid) const;
  const Buff* GetBuffData(const std::string& buffid) const;
  const SkillUpgrade* getSkillUpgrade(int skillType, int skillLevel, int charRarity) const;
  const CmdBuff* getCmdBuff(int cmd, int charClass, int charVariant) const;
  std::string GetAcademyInitArmsid(const std::string& academyId) const;

  // These throw, naming the id, where a missing record is an error of the data or of the server.
  const Skill& RequireSkill(const std::string& skillid, int skillLevel) const;
  const Improvement& RequireImprovement(const std::string& impid) const;
  const Enemy& RequireEnemy(const std::string& enemyid) const;
  const EnvData& RequireEnvironment(const std::string& envid) const;
  const Buff& RequireBuff(const std::string& buffid) const;
  const Job& RequireJob(const std::string& key) const;
  const ActorPoseData& RequirePose(const std::string& actorid, int pose) const;

  void ReadSkillSet(const Json& rows);
  void ReadImprovementSet(const Json& rows);
  void ReadEnemyDataSet(const Json& rows);
  void ReadBuffSet(const Json& rows);
  void ReadCharLevelSet(const Json& rows);
  void ReadJobSet(const Json& rows);
  void ReadActorPoseDataSet(const Json& rows);
  void ReadEnvironmentSet(const Json& rows);
  // Also replaces the experience table by an all-zero one of that width.
  void SetMaxCharLevel(int level);

  Table<Improvement> ImprovementDic;
  Table<Skill> SkillDic;
  Table<Academy> AcademyDic;
  Table<Enemy> EnemysDic;
  Table<EnvData> EnvironmentDic;
  Table<SearchOrder, int> SearchDataDic;
  Table<Quest> QuestDataDic;
  Table<CharPool> CharPoolDataDic;
  Table<ItemPool> ItemPoolDataDic;
  Table<CmdBuff> CmdBuffDataDic;
  Table<Buff> BuffDataDic;
  SortedTable<SignedGroup> SignedGroupDataDic;
  Table<SkillUpgrade> SkillUpgradeDataDic;
  SortedTable<Job> JobDic;
  Table<ActorPoseData> ActorPoseDataDic;
  Table<RoguelikeZon> RoguelikeZonDic;
  List<Activity> ActivityList;
  List<MainActivity> MainActivityList;
  std::shared_ptr<velkars::GameConfig> GameConfig;
  Table<CampaignEventRewardMultiple, std::uint8_t> CampaignEventRewardMultipleDic;
  Table<ItemCraft> ItemCraftDic;
  List<FixedTime> FixedTimeList;
  List<VoteGroupData> VoteGroupDataList;
  int maxCharLevel = 0;
  // Indexed by level type, then level.
  std::array<std::vector<int>, 10> CharLevelExp;

 private:
  BaseDataLibrary();
};

}  // namespace velkars
