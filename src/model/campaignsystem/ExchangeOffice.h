#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velkars {

class Json;

// One good of an exchange office; a condition of 0 or "" is none.
struct ExchangeOfficeItem {
  void SetDataFromJson(const Json& row);

  std::string id;
  std::string pageId;
  std::string order;
  std::string eventCondition;
  std::string itemCondition;
  std::string rewardItemId;
  int tokencost = 0;
  int itemCanBuyNum = 0;
  int csItemCost = 0;
  int csItemNumCondition = 0;
  int bfLevelCondition = 0;
  int rewardItemCount = 0;
  int itemBuyNum = 0;
  int64_t openTimeCondition = 0;
  int64_t closeTimeCondition = 0;
};

// One page of goods.
struct ExchangeOfficePage {
  void SetDataFromJson(const Json& row);
  // Sorts the goods first: the server lists its counts in the text order of `order`.
  void SetItemGetList(const Json& counts);
  void SetItemGetList(std::string_view counts);

  std::string exchangeofficepageid;
  std::string exchangeofficepagename;
  std::string exchangeofficeid;
  std::string orderid;
  int64_t opentime = 0;
  int64_t closetime = 0;
  std::vector<ExchangeOfficeItem*> exchangeOfficeItemList;
};

// A reward for the total spent in an office.
struct ExchangeOfficeCost {
  void SetDataFromJson(const Json& row);

  std::string costId;
  std::string exchangeofficeid;
  std::string itemreward;
  std::string resourcereward;
  int campaignsystemitemnum = 0;
};

}  // namespace velkars
