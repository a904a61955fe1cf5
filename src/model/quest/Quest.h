#pragma once

#include <array>
#include <string>

#include "model/RowFormats.h"

namespace velkars {

class Json;

// One quest's goal and reward.
struct Quest {
  void SetDataFromJson(const Json& row);

  std::string ID;
  std::string Name;
  std::string Content;
  std::string Charid;
  std::string Position;  // Jump code of the card's go button.
  int Type = 0;          // 1 daily, 2 weekly, 3 main, 4 event; chapters and activities have kinds of their own.
  int Cycle = 0;
  int State = 0;
  int UnlockDay = 0;
  int PreDay = 0;
  int ExpReward = 0;
  std::array<int, 6> PriceReward{};
  CountMap ItemReward;
};

// The player's state of one quest.
struct QuestSimpleData {
  void SetDataFromJson(const Json& row);
  float Progress() const;
  bool IsClaimable() const { return Complete && CompleteFlag == 0; }

  std::string QuestID;
  std::string CompleteDetail;  // "done/needed".
  bool Complete = false;
  int CompleteFlag = 0;  // 1 once the reward was claimed.
};

}  // namespace velkars
