#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velkars {

class Json;

// An item count in a reply.
struct ItemSimpleData {
  void SetData(const Json& json);
  static std::vector<ItemSimpleData> GetDataArrayFromJson(const Json& rows);

  std::string ItemID;
  int Number = 0, AddNum = 0, LockCount = 0;
  // The doll that was turned into this item; set by the reward popup alone.
  std::string LastItemID{};
};

// The validity of premium goods in a reply.
struct ItemPremiumSimpleData {
  void SetData(const Json& json);
  static std::vector<ItemPremiumSimpleData> GetDataArrayFromJson(const Json& rows);

  std::string ItemID;
  int64_t GetDateTimeT = 0, DeadlineT = 0;
};

// Four resource costs.
struct ResCostData {
  int OilCost = 0, IronCost = 0, DiamondCost = 0, TokenCost = 0;
};

}  // namespace velkars
