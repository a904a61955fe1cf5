#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/doll/DollSimpleData.h"
#include "model/items/ItemSimpleData.h"
#include "model/player/BuildResult.h"

namespace velkars {

struct UserFavorite;

// The rewards of one reply. GameMainModel::UpdateUserSettlement applies them.
struct Settlement {
  void SetData(const Json& json);
  // Sums an array of settlements.
  void SetDatas(const Json& list);
  // Gathers several battles for one reward popup; `finish` is true for the last.
  void AddSettlement(const Settlement& other, bool finish);
  ResourceAmounts Resources() const { return {Oil, Iron, Diamond, IntenCoin, BuildCoin, Token, TokenMoney}; }

  std::string Code;
  int Grade = 0, Exp = 0, CharExp = 0;
  int Oil = 0, Iron = 0, Diamond = 0, Token = 0, TokenMoney = 0, IntenCoin = 0, BuildCoin = 0;
  std::optional<velkars::BuildResult> BuildResult;
  std::vector<velkars::BuildResult> BuildResults;
  std::vector<ItemSimpleData> UserItems;
  std::vector<DollSimpleData> UserDolls;
  std::vector<ItemPremiumSimpleData> UserPremiumItems;
  OrderedMap<std::string, std::shared_ptr<UserFavorite>> UserFavorites;
  bool IsUsed = false;

 private:
  void AddAmountsAndItems(const Json& json);
  void FinishSeries();

  std::vector<velkars::BuildResult> pendingResults_;
  std::vector<ItemSimpleData> pendingItems_;
};

}  // namespace velkars
