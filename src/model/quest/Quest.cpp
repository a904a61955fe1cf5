/*
 * Reads quest definitions and the player's state of each, and works out progress from the state's
 * text.
 */
#include "model/quest/Quest.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/RowGroups.h"
#include "model/RowReading.h"

namespace velkars {

void Quest::SetDataFromJson(const Json& row) {
  ID = row.Text("questsid");
  Name = row.Text("name");
  Content = row.Text("content");
  Charid = row.Text("charid");
  if (row.Has("position")) Position = row.Text("position");
  Type = row.Int("type");
  Cycle = row.Int("cycle");
  State = row.Int("state");
  UnlockDay = row.Int("unlockDay");
  PreDay = row.Int("preDay");
  ExpReward = row.Int("exp");
  // Six slots, one fewer than a full set of resource amounts, so there is no place for paid
  // tokens.
  PriceReward = row::Required<6>(row.Text("priceRewardStr"));
  ItemReward = ParseKey(row, "userItems", row::GroupPairs);
}

void QuestSimpleData::SetDataFromJson(const Json& row) {
  QuestID = row.Text("questsid");
  CompleteDetail = row.Text("completeDetail");
  Complete = row.Bool("complete");
  CompleteFlag = row.Int("completeflag");
}

// The text 3/10 gives 0.3. A goal of 0 counts as done, which avoids dividing by zero, and the
// result is not capped: 12/10 gives 1.2.
float QuestSimpleData::Progress() const {
  const auto counts = row::Parts(CompleteDetail, '/', 2);
  const float needed = ParseFloat(counts[1]);
  return needed == 0 ? 1.0f : ParseFloat(counts[0]) / needed;
}

}  // namespace velkars
