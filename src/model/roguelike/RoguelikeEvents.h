#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/RowFormats.h"
#include "model/campaign/CampaignEvent.h"

namespace velkars {

class Json;
struct RoguelikeMapBaseStoreSimpleData;

// A text with a picture and choices, met in a room.
struct RoguelikeMapEvent {
  void SetBaseDataFromJson(const Json& row);

  std::string EventID;
  std::string EventName;
  std::string EventDescription;
  std::string Eventbg;
  int EventType = 0;
  std::vector<std::string> Choice;
  std::vector<std::string> CharidRequire;
  std::vector<std::string> EventKeyItemRequire;
  std::vector<int> RoundRequire;
  std::vector<int> CharClassRequire;
  std::vector<int> NationalityRequire;
};

// Two alternative sets of rewards; the server says which one applied.
struct RoguelikeRewardSlots {
  void SetBaseDataFromJson(const Json& row);

  std::array<std::vector<int>, 2> BaseResourceReward;
  std::array<std::vector<int>, 2> JobIDReward;
  std::array<std::vector<int>, 2> OutResourceReward;
  std::array<std::vector<std::string>, 2> EventKeyItemReward;
  std::array<CountMap, 2> EquipmentIDReward;
  std::array<CountMap, 2> OutItemReward;
};

// One answer to an event.
struct RoguelikeMapChoice : RoguelikeRewardSlots {
  void SetBaseDataFromJson(const Json& row);

  std::string ChoiceID;
  std::string ChoiceDesc;
  std::string BaseProjectidRequire;
  std::string BattleEventsetID;
  std::string EventID;
  std::string MonsterID;
  std::string AvgID;
  int ChoiceType = 0;  // 1 and 4 are settled by the server, 2 leads on to EventID, 3 starts a battle.
  std::vector<int> RoundRequire;
  std::vector<int> CharClassRequire;
  std::vector<int> NationalityRequire;
  std::vector<int> BaseResourceCost;
  std::vector<std::string> CharidRequire;
  std::vector<std::string> EventKeyItemRequire;
  std::vector<int> CharReward;  // A random doll joins when the first value is above 0.
};

// One kind of monster that walks the map.
struct RoguelikeMonster : RoguelikeRewardSlots {
  void SetBaseDataFromJson(const Json& row);

  std::string MonsterID;
  std::string MonsterSkin;
  int BossState = 0;
  int ActionPoint = 0;
  int AllActionPoint = 0;
  int DestroyPoint = 0;
  int Target = 0;
  int AttackInclination = 0;
};

// A battle that a choice or a monster starts.
struct RoguelikeMapBattleEvent {
  void SetBaseDataFromJson(const Json& row);

  std::string BattleEventID;
  std::string LandEsid;
  std::string Bgm;
  std::string EventName;
  std::vector<std::string> EnvironmentGround;
  std::vector<std::string> EnvironmentAir;
  std::vector<MobData> MobDataArray;
  std::vector<MobData> TarMobDataArray;
};

// One offer of the base store.
struct RoguelikeMapBaseStore {
  void SetBaseDataFromJson(const Json& row);
  void SetData(const RoguelikeMapBaseStoreSimpleData& state);
  void ReSet();

  std::string SkillID;
  std::string UnlockSkillReq;
  int VictoryPrice = 0;
  int Level = 0;
  int LevelProgress = 0;
  int Location = 0;
  int Limit = 0;
  int BuyCount = 0;
  bool IsUnlock = false;
};

}  // namespace velkars
