/*
 * Fills the record tables from JSON rows and finds records again by string key. Readers and
 * lookups must build their keys alike, so skills and poses both go through LevelKey. The Get
 * methods hand back what Lookup finds, null included, while the Require methods fail with the kind
 * and key. SetMaxCharLevel has to run before ReadCharLevelSet, because it wipes the experience
 * lists and sets the bound that reader checks against.
 */
#include "model/BaseDataLibrary.h"

#include <fmt/format.h>

#include "model/RecordTable.h"
#include "model/RowReading.h"
#include "model/config/GameConfig.h"
#include "model/doll/CharTables.h"
#include "model/enemy/Enemy.h"
#include "model/enemy/EnvData.h"
#include "model/skill/Buff.h"
#include "model/skill/Improvement.h"
#include "model/skill/Job.h"
#include "model/skill/Skill.h"

namespace velkars {

namespace {

constexpr int kDefaultMaxCharLevel = 999;
// Each level takes a slot in every experience list, so a spoilt config must not ask for billions.
constexpr int kHighestCharLevel = 10'000;

// Joins an id and a level into one key: "sk1" at level 3 becomes "sk1_3".
std::string LevelKey(const std::string& id, int level) { return id + '_' + std::to_string(level); }

// The reference points into a record the table shares, so it holds only while the table, or
// another shared pointer, keeps that record.
template <class Record>
const Record& Require(const BaseDataLibrary::Table<Record>& table, const std::string& key, std::string_view kind) {
  const Record* record = Lookup(table, key);
  if (!record) Fail("unknown {} \"{}\"", kind, key);
  return *record;
}

}  // namespace

// The member GameConfig hides the type of the same name inside the class, hence the qualified
// velkars::GameConfig. The configuration object exists from the start, and the experience lists
// get their default width before any rows arrive.
BaseDataLibrary::BaseDataLibrary() : GameConfig(std::make_shared<velkars::GameConfig>()) {
  SetMaxCharLevel(kDefaultMaxCharLevel);
}

BaseDataLibrary& BaseDataLibrary::Instance() {
  // Built on the first call; the language guarantees that this happens once, even with several
  // threads.
  static BaseDataLibrary library;
  return library;
}

// Assigns over the same object, so references to the library stay good, but raw pointers and
// references to its records do not, unless someone else shares them.
void BaseDataLibrary::Reset() { Instance() = BaseDataLibrary(); }

const Skill* BaseDataLibrary::GetSkillData(const std::string& skillid, int skillLevel) const {
  return Lookup(SkillDic, LevelKey(skillid, skillLevel));
}

const Improvement* BaseDataLibrary::GetImpData(const std::string& impid) const { return Lookup(ImprovementDic, impid); }
const Enemy* BaseDataLibrary::GetEnemyData(const std::string& enemyid) const { return Lookup(EnemysDic, enemyid); }
const EnvData* BaseDataLibrary::GetEnvData(const std::string& envid) const { return Lookup(EnvironmentDic, envid); }
const Buff* BaseDataLibrary::GetBuffData(const std::string& buffid) const { return Lookup(BuffDataDic, buffid); }

const SkillUpgrade* BaseDataLibrary::getSkillUpgrade(int skillType, int skillLevel, int charRarity) const {
  // The order of the parts matters: type 2, level 5 and rarity 3 ask for "2_5_3".
  return Lookup(SkillUpgradeDataDic, fmt::format("{}_{}_{}", skillType, skillLevel, charRarity));
}

const CmdBuff* BaseDataLibrary::getCmdBuff(int cmd, int charClass, int charVariant) const {
  return Lookup(CmdBuffDataDic, fmt::format("{}_{}_{}", cmd, charClass, charVariant));
}

std::string BaseDataLibrary::GetAcademyInitArmsid(const std::string& academyId) const {
  const Academy* academy = Lookup(AcademyDic, academyId);
  // An unknown academy and one without initial characters both give an empty string, so a caller
  // can't tell them apart.
  return academy && !academy->InitCharIDs.empty() ? academy->InitCharIDs.front() : std::string();
}

const Skill& BaseDataLibrary::RequireSkill(const std::string& skillid, int skillLevel) const {
  return Require(SkillDic, LevelKey(skillid, skillLevel), "skill");
}

const Improvement& BaseDataLibrary::RequireImprovement(const std::string& impid) const {
  return Require(ImprovementDic, impid, "improvement");
}

const Enemy& BaseDataLibrary::RequireEnemy(const std::string& enemyid) const {
  return Require(EnemysDic, enemyid, "enemy");
}

const EnvData& BaseDataLibrary::RequireEnvironment(const std::string& envid) const {
  return Require(EnvironmentDic, envid, "environment");
}

const Buff& BaseDataLibrary::RequireBuff(const std::string& buffid) const {
  return Require(BuffDataDic, buffid, "buff");
}

const Job& BaseDataLibrary::RequireJob(const std::string& key) const {
  // JobDic is a sorted std::map, unlike the tables that Require takes, so the search and the
  // failure are spelled out here. The key must have the form that Job::Key gives.
  const auto found = JobDic.find(key);
  if (found == JobDic.end()) Fail("unknown job \"{}\"", key);
  return *found->second;
}

const ActorPoseData& BaseDataLibrary::RequirePose(const std::string& actorid, int pose) const {
  return Require(ActorPoseDataDic, LevelKey(actorid, pose), "pose");
}

void BaseDataLibrary::ReadSkillSet(const Json& rows) {
  // Clearing first keeps rows of an earlier call from surviving; if a row throws, the table stays
  // partly filled.
  SkillDic.clear();
  ForEachRow(rows, [&](const Json& row) {
    const auto skill = std::make_shared<Skill>(Skill::newSkill(row));
    SkillDic.Add(LevelKey(skill->ID, skill->Level), skill);
  });
}

void BaseDataLibrary::ReadImprovementSet(const Json& rows) {
  ImprovementDic.clear();
  ForEachRow(rows,
             [&](const Json& row) { ImprovementDic.Add(row.Text("improvementid"), ReadShared<Improvement>(row)); });
}

void BaseDataLibrary::ReadEnemyDataSet(const Json& rows) {
  EnemysDic.clear();
  ForEachRow(rows, [&](const Json& row) {
    const auto enemy = std::make_shared<Enemy>(Enemy::NewEnemyBaseDataFromJson(row));
    // The first row for an ArmsId wins, and later ones with the same id are dropped without an
    // error.
    if (!EnemysDic.contains(enemy->ArmsId)) EnemysDic.Add(enemy->ArmsId, enemy);
  });
}

void BaseDataLibrary::ReadBuffSet(const Json& rows) {
  BuffDataDic.clear();
  ForEachRow(rows,
             [&](const Json& row) { BuffDataDic.Add(row.Text("buffid"), std::make_shared<Buff>(Buff::newBuff(row))); });
}

// Writes into the existing lists without clearing them, so levels that the rows don't mention keep
// their value.
void BaseDataLibrary::ReadCharLevelSet(const Json& rows) {
  for (const CharLevel& entry : ReadRecords(rows, &CharLevel::SetDataFromJson)) {
    // CharLevelExp has ten lists, so types 0 to 9 pass. Rows outside the known types or levels are
    // skipped: with the default width of 999, level 998 is the last one stored.
    const bool knownType = entry.CharLevelType >= 0 && entry.CharLevelType < std::ssize(CharLevelExp);
    if (knownType && entry.Level >= 0 && entry.Level < maxCharLevel) {
      CharLevelExp[entry.CharLevelType].at(entry.Level) = entry.CharLevelupExp;
    }
  }
}

void BaseDataLibrary::ReadJobSet(const Json& rows) {
  JobDic.clear();
  ForEachRow(rows, [&](const Json& row) {
    const auto job = ReadShared(row, &Job::SetDataFromJson);
    const std::string key = Job::Key(job->Jobid, job->JobLevel);
    // emplace leaves the existing job in place and reports false when the key is taken, which is
    // turned into a failure here.
    if (!JobDic.emplace(key, job).second) Fail("repeated key \"{}\"", key);
  });
}

void BaseDataLibrary::ReadActorPoseDataSet(const Json& rows) {
  ActorPoseDataDic.clear();
  ForEachRow(rows, [&](const Json& row) {
    const auto pose = ReadShared(row, &ActorPoseData::SetDataFromJson);
    ActorPoseDataDic.Add(LevelKey(pose->Actorid, pose->Pose), pose);
  });
}

void BaseDataLibrary::ReadEnvironmentSet(const Json& rows) {
  // The rows go into a local table first, so a row that throws leaves EnvironmentDic as it was.
  Table<EnvData> environments;
  ForEachRow(rows, [&](const Json& row) {
    // The key is the row's "skillid", so that is the id GetEnvData and RequireEnvironment have to
    // be given.
    environments.Add(row.Text("skillid"), std::make_shared<EnvData>(EnvData::GetEnvironmentDataFromNetData(row)));
  });
  EnvironmentDic = std::move(environments);
}

void BaseDataLibrary::SetMaxCharLevel(int level) {
  // Checked before the lists are made, as a negative level would turn into a huge unsigned size.
  // Zero is allowed and leaves empty lists, after which ReadCharLevelSet stores nothing.
  if (level < 0 || level > kHighestCharLevel) Fail("the highest level {} is out of range", level);
  maxCharLevel = level;
  // Each of the ten lists gets its own copy of the zeroed vector, with valid indexes from 0 to
  // level - 1.
  CharLevelExp.fill(std::vector<int>(level));
}

}  // namespace velkars
