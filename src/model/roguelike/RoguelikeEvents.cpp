/*
 * Fills the records behind a run's map events: the events, their choices, the monsters, the
 * battles and the store entries. Records refer to each other by id text, and nothing here resolves
 * those ids, so the tables can be loaded in any order. Choices and monsters share one reader for
 * their reward slots. A store entry also carries the state of the current run, which is set and
 * cleared apart from its rules.
 */
#include "model/roguelike/RoguelikeEvents.h"

#include <string_view>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/RowGroups.h"
#include "model/RowReading.h"
#include "model/roguelike/RoguelikeSimpleData.h"

namespace velkars {

void RoguelikeMapEvent::SetBaseDataFromJson(const Json& row) {
  EventID = row.Text("eventID");
  EventName = row.Text("eventName");
  EventDescription = row.Text("eventDescription");
  Eventbg = row.Text("eventbg");
  EventType = row.Int("eventType");
  // Holds ids of choices, not the choices themselves; they have to be looked up when the event is
  // shown.
  Choice = SplitList(row.Text("choiceStr"));
  CharidRequire = SplitList(row.Text("charidRequireStr"));
  EventKeyItemRequire = SplitList(row.Text("eventKeyItemRequireStr"));
  RoundRequire = ParseKey(row, "roundRequireStr", row::IntGroup);
  CharClassRequire = ParseKey(row, "charClassRequireStr", row::IntGroup);
  NationalityRequire = ParseKey(row, "nationalityRequireStr", row::IntGroup);
}

// Each kind of reward has exactly two slots, and the kinds differ in how a slot is written: number
// lists, text lists or flat pairs. A key read with the wrong group reader would change the meaning
// of its slot.
void RoguelikeRewardSlots::SetBaseDataFromJson(const Json& row) {
  BaseResourceReward = row::Slots<2>(row.Text("baseResourceRewardStr"), row::IntGroup);
  JobIDReward = row::Slots<2>(row.Text("jobIDRewardStr"), row::IntGroup);
  OutResourceReward = row::Slots<2>(row.Text("outResourceRewardStr"), row::IntGroup);
  EventKeyItemReward = row::Slots<2>(row.Text("eventKeyItemRewardStr"), row::TextGroup);
  EquipmentIDReward = row::Slots<2>(row.Text("equipmentIDRewardStr"), row::FlatPairs);
  OutItemReward = row::Slots<2>(row.Text("outItemRewardStr"), row::FlatPairs);
}

void RoguelikeMapChoice::SetBaseDataFromJson(const Json& row) {
  // The qualified name is needed: this method hides the base one, so a plain call would call
  // itself without end.
  RoguelikeRewardSlots::SetBaseDataFromJson(row);
  ChoiceID = row.Text("choiceID");
  ChoiceDesc = row.Text("choiceDesc");
  BaseProjectidRequire = row.Text("baseProjectidRequire");
  BattleEventsetID = row.Text("battleEventsetID");
  EventID = row.Text("eventID");
  MonsterID = row.Text("monsterID");
  AvgID = row.Text("avgID");
  ChoiceType = row.Int("choiceType");
  RoundRequire = ParseKey(row, "roundRequireStr", row::IntGroup);
  CharClassRequire = ParseKey(row, "charClassRequireStr", row::IntGroup);
  NationalityRequire = ParseKey(row, "nationalityRequireStr", row::IntGroup);
  BaseResourceCost = ParseKey(row, "baseResourceCostStr", row::IntGroup);
  CharidRequire = SplitList(row.Text("charidRequireStr"));
  EventKeyItemRequire = SplitList(row.Text("eventKeyItemRequireStr"));
  // The key is optional. Without it CharReward keeps the value it had, which matters if a record
  // is filled a second time.
  if (row.Has("charReward")) CharReward = ParseKey(row, "charReward", row::IntGroup);
}

void RoguelikeMonster::SetBaseDataFromJson(const Json& row) {
  // Reads the same reward keys as a choice does, so a change to that format affects both tables.
  RoguelikeRewardSlots::SetBaseDataFromJson(row);
  MonsterID = row.Text("monsterID");
  MonsterSkin = row.Text("monsterSkin");
  BossState = row.Int("bossState");
  ActionPoint = row.Int("actionPoint");
  AllActionPoint = row.Int("allActionPoint");
  DestroyPoint = row.Int("destroyPoint");
  Target = row.Int("target");
  AttackInclination = row.Int("attackInclination");
}

void RoguelikeMapBattleEvent::SetBaseDataFromJson(const Json& row) {
  BattleEventID = row.Text("battleEventID");
  LandEsid = row.Text("landEsid");
  Bgm = row.Text("bgm");
  EventName = row.Text("eventName");
  EnvironmentGround = SplitList(row.Text("environmentGroundStr"));
  EnvironmentAir = SplitList(row.Text("environmentAirStr"));
  MobDataArray = ParseKey(row, "mobdata", MobData::KnownArrayFromJson);
  TarMobDataArray = ParseKey(row, "targetMobdata", MobData::KnownArrayFromJson);
  // A battle must have at least one enemy. Just this list is checked; an empty "targetMobdata" is
  // accepted.
  if (MobDataArray.empty()) Fail("key \"mobdata\" names no enemy");
}

// Sets the rules and leaves IsUnlock and BuyCount alone, so the run's state comes from SetData and
// ReSet.
void RoguelikeMapBaseStore::SetBaseDataFromJson(const Json& row) {
  SkillID = row.Text("skillID");
  UnlockSkillReq = row.Text("unlockSkillReq");
  VictoryPrice = row.Int("victoryPrice");
  Level = row.Int("level");
  LevelProgress = row.Int("levelProgress");
  Location = row.Int("location");
  Limit = row.Int("limit");
}

// The presence of a state is what unlocks the entry, even with a count of 0. The count is
// replaced, not added: 2 followed by 3 leaves 3. Limit is not compared here.
void RoguelikeMapBaseStore::SetData(const RoguelikeMapBaseStoreSimpleData& state) {
  IsUnlock = true;
  BuyCount = state.BuyCount;
}

// Clears the run's state and keeps the rules, so the same record serves the next run without
// reading its row again.
void RoguelikeMapBaseStore::ReSet() {
  IsUnlock = false;
  BuyCount = 0;
}

}  // namespace velkars
