/*
 * Reads a claimed quest's payment, preferring a single settlement to a list.
 */
#include "model/quest/QuestReward.h"

#include "engine/core/Json.h"
#include "model/player/Settlement.h"

namespace velkars {

void QuestReward::SetDataFromJson(const Json& row) {
  if (row.Has("settlement"))
    settlement->SetData(row["settlement"]);
  else if (row.Has("settlementlist"))
    settlement->SetDatas(row["settlementlist"]);
}

// Created here because SetDataFromJson writes through the pointer without a null test.
QuestReward::QuestReward() : settlement(std::make_shared<Settlement>()) {}

}  // namespace velkars
