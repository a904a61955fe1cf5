#pragma once

#include <string>
#include <vector>

#include "model/RowFormats.h"

namespace velkars {

class Json;

// The reward for one band of a map's ranking.
struct RoguelikeMapRankReward {
  void SetBaseDataFromJson(const Json& row);

  std::string MapID;
  int ExtendIndex = 0;
  std::vector<int> RankRange;
  std::vector<int> PriceReward;
  CountMap ItemReward;
  std::string Charid;  // A doll given, or empty.
};

// The loot of one run event, inside the run and outside it.
struct RoguelikeSettlement {
  void SetBaseDataFromJson(const Json& row);

  int Gradeid = 0;
  int Part = 0;
  int BuildingMaterial = 0;
  int Victory = 0;
  int Railway = 0;
  int CmdMaterial = 0;
  CountMap ItemInnerDic;
  std::vector<std::string> CharInnerList;
  int Gold = 0;
  int BaseStamina = 0;
  int HighStamina = 0;
  int IntenCoin = 0;
  int BulidCoin = 0;
  int Token = 0;
  int TokenMoney = 0;
  CountMap ItemOutDic;
};

// The sum of both, with the grade of `added`. A list is added up from an empty settlement.
RoguelikeSettlement operator+(RoguelikeSettlement total, const RoguelikeSettlement& added);

// The final score of a run.
struct RoguelikeScore {
  void SetData(const Json& row);

  int RandomStartScore = 0;
  int CharAddScore = 0;
  int ResourceScore = 0;
  int BossDefeatScore = 0;
  int ScoreRank = 0;
  int TotalScore = 0;
  int CharAddNum = 0;
  std::vector<int> BaseResource;
};

}  // namespace velkars
