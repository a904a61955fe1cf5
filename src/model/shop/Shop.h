#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/RowFormats.h"

namespace velkars {

class Json;

// Offers whose price rises in steps with the number of times they were taken.
struct PriceSteps {
  std::vector<std::array<int, 2>> Interval;  // Per step the first and last purchase number; a last of 0 is open.
  std::vector<std::array<int, 7>> PriceReq;
  int Index = 0;  // The step of the next purchase.

 protected:
  void ReadSteps(const Json& row);
  void SelectStep(int count);
};

// One good on sale.
struct Shop : PriceSteps {
  void SetDataFromJson(const Json& row);
  void SetBuyCountNow(int count);
  int BuyCountNow() const { return buyCountNow_; }
  // Replaces the step lists that the override text gives; the current step stays.
  void SetCoverData(std::string_view text);
  // A good as a list of offers carries it: the row under "shop", the player's purchases and what may be bought.
  static std::shared_ptr<Shop> FromOffer(const Json& entry);

  std::string ID;
  std::string Name;
  std::string Content;
  std::string LabelContent;
  std::string Charid;
  std::string Icon;
  int Type = 0;
  int State = 0;
  int DisplayType = 0;
  int HasRedDot = 0;
  int PremiumLeft = 0;
  int MinuteLeft = 0;
  int CanBuy = 0;
  int SortIndex = 0;
  int64_t StartDateTimeT = 0;
  int64_t EndDateTimeT = 0;
  float Discount = 0;
  std::vector<float> MoneyReq;
  std::vector<std::array<int, 7>> PriceReward;
  std::vector<CountMap> ItemCost;
  std::vector<CountMap> ItemReward;

 private:
  int buyCountNow_ = 0;
};

// A shop whose goods can be redrawn for a price.
struct RefreshShop : PriceSteps {
  void SetDataFromJson(const Json& row);
  void SetRefreshCount(int count);
  int RefreshCount() const { return refreshCount_; }

  int Type = 0;
  int Cycle = 0;

 private:
  int refreshCount_ = 0;
};

// A redrawable shop whose goods are drawn at random.
struct RandomShop : RefreshShop {
  void SetDataFromJson(const Json& row);

  int EachNum = 0;
};

}  // namespace velkars
