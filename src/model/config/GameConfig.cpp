/*
 * Turns configuration rows into the global settings, the opening times of game systems and the
 * starting doll choices. Most fields are overwritten on every load, while a few keep their earlier
 * value when the row lacks the key. List settings arrive as delimited text and are split here.
 */
#include "model/config/GameConfig.h"

#include "engine/core/Strings.h"
#include "model/RowReading.h"

namespace velkars {

void GameConfig::SetBaseDataFromJson(const Json& json) {
  OpenScreenAd = json.TextOr("openScreenAd");
  OpenScreenTxt = json.TextOr("openScreenTxt");
  OpenScreenOpenTime = json.TextOr("openScreenOpenTime");
  OpenScreenCloseTime = json.TextOr("openScreenCloseTime");
  CharCmdCampaigneventReq = SplitList(row::Unbracket(json.Text("charCmdCampaigneventReq")));
  CharCmdLevelReq = row::IntsOf(json, "charCmdLevelReq");
  ModuleSwitch = row::IntsOf(json, "moduleSwitch");
  MaxCharLevel = json.Int("maxCharLevel");
  BaseCriticalDB = json.Int("baseCriticalDB");
  TouchFavoriteNum = json.IntOr("touchFavoriteNum");
  TouchLimit = json.IntOr("touchLimit");
  ConstructionTime = json.IntOr("constructionTime");
  MaxExpectionValue = json.IntOr("maxExpectionValue");
  MinExpectionValue = json.IntOr("minExpectionValue");
  ConstructionNum = json.IntOr("constructionNum");
  BossRushCosrtStamina = json.IntOr("bossRushCostStamina");
  FastBuildItemId = json.TextOr("fastBuildItemId");
  ExerciseCost = json.TextOr("exerciseCost");
  FriendItem = json.TextOr("friendPointId");
  ChangeNameItemID = json.TextOr("changeNameItemId");
  MaxGiftNum = json.IntOr("friendGetGiftNum");
  FriendAppLimit = json.IntOr("friendApplicationNum");
  MaxFriendCount = json.IntOr("friendMaxNum");
  MaxFriendRecieve = json.IntOr("friendRecievedNum");
  FriendItemAdd = json.IntOr("friendResource");
  ClassSuitConsume = json.IntOr("classSuitConsume");
  PassQuestItemNumMax = json.IntOr("questItemNumMax");
  PassPayItemNumMax = json.IntOr("payItemNumMax");
  // Unlike the settings above, these three are replaced only when their key is present, so a later
  // row without them leaves the loaded values in force.
  if (json.Has("blindBoxScore")) BlindBoxScore = row::IntsOf(json, "blindBoxScore");
  if (json.Has("levelDescription")) LevelDescription = row::IntsOf(json, "levelDescription");
  if (json.Has("battlePassItemPrice")) BattlePassItemPrice = row::AmountsOf(json, "battlePassItemPrice");
  SpyConfig = row::Unbracket(json.TextOr("spyConfig"));

  // Both containers are only added to below, so a second load would mix old and new skins without
  // this.
  AgentSkinDic.clear();
  AgentSkin.clear();
  for (const std::string& entry : SplitList(json.TextOr("agentCloset"), '#')) {
    const auto parts = Split(entry, ',');
    // Both parts are read next. "a,b#c,d" gives two pairs, whereas an entry "a" alone stops the
    // load.
    if (parts.size() < 2) Fail("key \"agentCloset\": \"{}\" is no pair", entry);
    // A repeated first part keeps its first skin here, while AgentSkin takes every skin, so the
    // list can be longer than the map.
    AgentSkinDic.emplace(parts[0], parts[1]);
    AgentSkin.push_back(parts[1]);
  }
}

void FixedTime::setBaseData(const Json& json) {
  ConstructionName = json.TextOr("systemName");
  // The time sits in a nested object; if that is missing, OpenTime keeps what it held.
  if (const Json* open = json.FindFilled("openTime")) OpenTime = open->TextOr("time");
  if (const Json* close = json.FindFilled("closeTime")) CloseTime = close->TextOr("time");
}

void Academy::SetBaseDataFromJson(const Json& json) {
  AcademyID = json.Text("academyid");
  AcademyName = json.Text("academyname");
  InitCharIDs = SplitList(json.Text("initchars"));
}

}  // namespace velkars
