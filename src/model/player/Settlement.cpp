/*
 * Reads the rewards of a reply and gathers those of several battles into one. SetData starts
 * afresh from a single settlement, and SetDatas adds up the rows of an array. AddSettlement sums
 * amounts straight into the public fields but holds items and dolls in the pending lists, until
 * the call with finish set lets FinishSeries publish them.
 */
#include "model/player/Settlement.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "model/RowReading.h"
#include "model/favor/UserFavorite.h"

namespace velkars {

namespace {

void MergeItems(std::vector<ItemSimpleData>& merged, const std::vector<ItemSimpleData>& items) {
  for (const ItemSimpleData& item : items) {
    const auto kept = std::ranges::find(merged, item.ItemID, &ItemSimpleData::ItemID);
    if (kept == merged.end()) {
      merged.push_back(item);
      continue;
    }
    // Number keeps the highest value seen while AddNum is summed: 5 with 2 added, then 8 with 3
    // added, becomes 8 with 5 added.
    kept->Number = std::max(kept->Number, item.Number);
    kept->AddNum = AddSaturated(kept->AddNum, item.AddNum);
  }
}

// Duplicates of one doll become one entry that pays for them all. A new doll stays an entry of its own.
void JoinResult(std::vector<BuildResult>& results, const BuildResult& result) {
  const auto kept = std::ranges::find_if(results, [&](const BuildResult& earlier) {
    // An empty itemid matches any item, and the kept entry takes over the id of the first result
    // that has one.
    const bool sameItem = earlier.itemid.empty() || result.itemid.empty() || earlier.itemid == result.itemid;
    return !earlier.IsNewDoll && !result.IsNewDoll && earlier.DollID == result.DollID && sameItem;
  });
  if (kept == results.end()) return results.push_back(result);
  if (kept->itemid.empty()) kept->itemid = result.itemid;
  kept->itemNum += result.itemNum;
  if (!result.Price) return;
  // The sum needs a price to add to, so an entry without one starts from zeros.
  if (!kept->Price) kept->Price = ResourceAmounts{};
  std::ranges::transform(*kept->Price, *result.Price, kept->Price->begin(), std::plus());
}

// Reading is not free of effects: SetData merges a new doll and its arms into their records, so
// read each result only once.
BuildResult ReadResult(const Json& json) {
  BuildResult result;
  result.SetData(json);
  return result;
}

}  // namespace

// Adds to what is already there, which lets SetDatas call it row by row; SetData resets the object
// first.
void Settlement::AddAmountsAndItems(const Json& json) {
  const auto add = [&](int& amount, std::string_view key) { amount = AddSaturated(amount, json.Int(key)); };
  add(Exp, "exp");
  add(CharExp, "charexp");
  add(Diamond, "gold");
  add(Iron, "highStamina");
  add(Oil, "baseStamina");
  add(IntenCoin, "intenCoin");
  add(BuildCoin, "bulidCoin");
  add(TokenMoney, "tokenMoney");
  add(Token, "token");
  MergeItems(UserItems, ItemSimpleData::GetDataArrayFromJson(json["userItems"]));
}

// The reset empties the pending lists too, so calling this in the middle of a series drops the
// items and dolls gathered so far.
void Settlement::SetData(const Json& json) {
  *this = {};
  Code = json.Text("code");
  Grade = json.Int("gradeid");
  AddAmountsAndItems(json);
  UserDolls = ReadRecords<DollSimpleData>(json["userChars"]);
  UserPremiumItems = ItemPremiumSimpleData::GetDataArrayFromJson(json["userPremiums"]);
  if (const Json* favorites = json.FindFilled("userFavorites")) {
    for (const Json& favorite : *favorites) {
      UserFavorites.Set(favorite.Text("dollId"), ReadShared(favorite, &UserFavorite::SetBaseDataFromJson));
    }
  }
  if (json["settlementChar"].IsObject()) BuildResult = ReadResult(json["settlementChar"]);
  if (const Json* results = json.FindFilled("settlementCharList")) {
    for (const Json& result : *results) {
      // A blank entry ends the list; whatever follows it is not read.
      if (result.IsBlank()) break;
      JoinResult(BuildResults, ReadResult(result));
    }
  }
}

void Settlement::SetDatas(const Json& list) {
  IsUsed = false;
  Grade = 0;
  Code.clear();
  UserDolls.clear();
  UserItems.clear();
  ForEachRow(list, [this](const Json& json) {
    AddAmountsAndItems(json);
    // Rows are not joined here, so duplicates of one doll stay separate entries.
    if (json["settlementChar"].IsObject()) BuildResults.push_back(ReadResult(json["settlementChar"]));
  });
}

void Settlement::AddSettlement(const Settlement& other, bool finish) {
  for (int Settlement::* amount :
       {&Settlement::Exp, &Settlement::CharExp, &Settlement::Oil, &Settlement::Iron, &Settlement::Diamond,
        &Settlement::Token, &Settlement::TokenMoney, &Settlement::IntenCoin, &Settlement::BuildCoin}) {
    this->*amount = AddSaturated(this->*amount, other.*amount);
  }
  MergeItems(pendingItems_, other.UserItems);
  if (other.BuildResult) pendingResults_.push_back(*other.BuildResult);
  pendingResults_.insert(pendingResults_.end(), other.BuildResults.begin(), other.BuildResults.end());
  if (finish) FinishSeries();
}

void Settlement::FinishSeries() {
  // When no battle brought items, UserItems keeps what it held.
  if (!pendingItems_.empty()) UserItems = std::exchange(pendingItems_, {});
  BuildResult.reset();
  BuildResults.clear();
  // A lone result goes to BuildResult and several go to BuildResults, so at most one of the two is
  // filled. Two duplicates that join into one entry still end up in the list.
  if (pendingResults_.size() == 1) {
    BuildResult = pendingResults_.front();
  } else {
    for (const auto& result : pendingResults_) JoinResult(BuildResults, result);
  }
  pendingResults_.clear();
}

}  // namespace velkars
