#include "model/battle/BattleRecords.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/BaseDataLibrary.h"
#include "model/GameMainModel.h"
#include "model/RowFormats.h"
#include "model/RowReading.h"
#include "model/bossrush/BossRushDataProxy.h"

namespace velkars {

namespace {

const Skill* SkillOf(const Json& json) {
  return &BaseDataLibrary::Instance().RequireSkill(json.Text("skillid"), json.Int("skillLevel"));
}

// One number a hit; an empty item is 0.
std::vector<int> PerHit(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string& item : Split(text, ',')) numbers.push_back(item.empty() ? 0 : ParseInt(item));
  return numbers;
}

// Every counter is a number: an empty text is one empty item, not an empty list.
std::vector<int> Counters(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string& item : Split(text, ',')) numbers.push_back(ParseInt(item));
  return numbers;
}

const BossRushEventWord* WordOf(const Json& json) {
  const BossRushDataProxy& bossRush = *GameMainModel::Instance().BossRushData();
  const std::string_view eventId = Trim(json.Text("eventid"));
  const auto* words = bossRush.WordEventDic.Find(eventId);
  // A word of the run's events has its bad word chosen; a battle that names one without is malformed.
  return words ? Lookup(*words, bossRush.BadWordDic.at(eventId)) : nullptr;
}

void Read(BattleMoveInfo& move, const Json& json) {
  move.Attackid = json.Int("attackid");
  move.Epoint = json.Int("epoint");
  move.Pose = json.Int("pose");
  move.Speed = json.Int("speed");
}

void Read(BattleSkillInfo& use, const Json& json) {
  use.AtkerTag = json.Int("attackid");
  use.skill = SkillOf(json);
  use.MPS = json.Int("mps");
}

void Read(BattleBuffInfo& buff, const Json& json) {
  buff.AtkerTag = json.Int("attackid");
  buff.skill = SkillOf(json);
  buff.MPS = json.Int("mps");
  buff.TriggerType = json.Int("triggerType");
  buff.buff = &BaseDataLibrary::Instance().RequireBuff(json.Text("buffid"));
  buff.TargetTag = row::IntsOf(json, "targets");
}

void Read(BattleDamageInfo& damage, const Json& json) {
  damage.skill = SkillOf(json);
  damage.AtkerTag = json.Int("attackid");
  damage.DamageMode = json.Int("damageMode");
  damage.TriggerType = json.Int("triggerType");
  damage.Atkflag = ParseKey(json, "atkflag", Counters);
  ForEachRowOf(json, "targets", [&](const Json& target) {
    damage.TargetDatas.push_back({target.Int("unattackid"), ParseKey(target, "damage", PerHit),
                                  ParseKey(target, "atkflagDetail", PerHit), target.Int("damageShield"),
                                  target.Int("unhp")});
    // The kinds go hit by hit beside the damage; more kinds than hits would replay shots that never were, one
    // loop gap each, and hold the battle for as long as the list is.
    const DamageTargetInfo& info = damage.TargetDatas.back();
    if (info.AtkFlagDetail.size() > info.HpDamage.size())
      Fail("a damage target lists {} hit kinds for {} hits", info.AtkFlagDetail.size(), info.HpDamage.size());
  });
}

void Read(HpBuffBleedInfo& bleed, const Json& json) {
  bleed.TargetTag = json.Int("tag");
  bleed.HpDamage = json.Int("hpbleed");
}

void Read(BattleDataOver& over, const Json& json) {
  over.PhaseRound = json.Int("phaseRound");
  over.IsSuccess = json.Int("isSuccess");
}

void Read(BattleDataWord_ChangeCube& change, const Json& json) {
  change.WordData = WordOf(json);
  change.SkyOrGround = json.Text("obj") == "ENVA" ? 2 : 1;
  const std::string& text = json.Text("environmentOldStr");
  if (change.SkyOrGround == 2) {
    change.ChangeList.Add(0, text);
    return;
  }
  // Cell and environment, pair by pair; an empty text is one item, and no pair.
  const std::vector<std::string> items = Split(text, ',');
  if (items.size() % 2 != 0) Fail("the ground change \"{}\" is no list of cells and environments", text);
  for (size_t index = 0; index < items.size(); index += 2)
    change.ChangeList.Add(ParseInt(items[index]), items.at(index + 1));
}

void Read(BattleDataWord_NewEnemy& entry, const Json& json) {
  entry.WordData = WordOf(json);
  entry.Enemy_Tag = json.Int("tag");
}

template <class Record>
std::shared_ptr<BattleRecord> Make(const Json& json) {
  const auto record = std::make_shared<Record>();
  Read(*record, json);
  return record;
}

}  // namespace

std::shared_ptr<BattleRecord> BattleRecord::NewActionDataFromJson(const Json& object) {
  const std::string& kind = object.Text("obj");
  if (kind == "MV") return Make<BattleMoveInfo>(object);
  if (kind == "SK") return Make<BattleSkillInfo>(object);
  if (kind == "BU") return Make<BattleBuffInfo>(object);
  if (kind == "DA") return Make<BattleDamageInfo>(object);
  if (kind == "HP") return Make<HpBuffBleedInfo>(object);
  if (kind == "OV") return Make<BattleDataOver>(object);
  if (kind == "ENVL" || kind == "ENVA") return Make<BattleDataWord_ChangeCube>(object);
  return kind == "EN" ? Make<BattleDataWord_NewEnemy>(object) : nullptr;
}

}  // namespace velkars
