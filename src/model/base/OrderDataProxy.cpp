/*
 * Keeps the factory's order slots and works out their progress between replies. A reply is parsed
 * into OrderSimpleData, copied into an OrderSite together with the current run clock, and read
 * back through GetOrderData with the time since then added.
 */
#include "model/base/OrderDataProxy.h"

#include <algorithm>
#include <utility>

#include "engine/core/Json.h"
#include "model/RowReading.h"
#include "model/RunClock.h"

namespace velkars {

// With BuildSecond 600, BuildSumSecond 1500 and SumNum 10, two units are finished, so a reported
// complete of 5 becomes 2. The max with 0 keeps the clamp's upper bound from falling below its
// lower one, which std::clamp requires.
void OrderSimpleData::SetData(const Json& row) {
  OrderId = row.Int("orderid");
  BuildSecond = row.Int("buildSecond");
  CompleteNum = row.Int("complete");
  BuildSumSecond = row.Int("buildsumsecond");
  SumNum = row.Int("sumnumber");
  State = row.Int("state");
  Armsid = row.Text("armsid");
  TotalTimeNeed = SumNum * BuildSecond;
  // No more units can have been collected than have been built.
  CompleteNum = std::clamp(CompleteNum, 0, std::max(0, GetFinishNum()));
}

std::vector<OrderSimpleData> OrderSimpleData::GetDataArrayFromJson(const Json& rows) {
  return ReadRecords(rows, &OrderSimpleData::SetData);
}

int OrderSimpleData::GetFinishNum() const {
  // Without a unit time the whole order counts as finished, which also avoids a division by zero.
  return BuildSecond > 0 ? std::min(SumNum, BuildSumSecond / BuildSecond) : SumNum;
}

float OrderSimpleData::GetOrderRate() const {
  return TotalTimeNeed > 0 ? std::min(static_cast<float>(BuildSumSecond) / static_cast<float>(TotalTimeNeed), 1.0f)
                           : 1.0f;
}

void OrderSite::InstOrderSite(int siteId) {
  OrderId = siteId;
  SetBuildData(0, "NONE", 1, 0, 0, 10);
}

void OrderSite::SetBuildData(int state, std::string charId, int singleTime, int complete, int sumTime, int orderNum) {
  State = state;
  CharId = std::move(charId);
  BuildTimeSingle = singleTime;
  CompleteNum = complete;
  BuildSumTime = sumTime;
  TotalOrderNum = orderNum;
  SignedTime = RunClock::Seconds();
}

// Production advances only in state 2: 1500 seconds signed 90 seconds ago read as 1590.
int OrderSite::GetBuildSumTime() const {
  return State == 2 ? BuildSumTime + RunClock::WholeSecondsSince(SignedTime) : 0;
}

void OrderDataProxy::ResetUserState() { sites_ = {}; }

void OrderDataProxy::InstOrderSites() {
  int id = 0;
  for (auto& site : sites_) site.emplace().InstOrderSite(++id);
}

void OrderDataProxy::SetOrderData(const OrderSimpleData& data) {
  // The slots are created together, so the first one stands for all.
  if (!sites_[0]) InstOrderSites();
  if (OrderSite* site = GetOrderSite(data.OrderId))
    site->SetBuildData(data.State, data.Armsid, data.BuildSecond, data.CompleteNum, data.BuildSumSecond, data.SumNum);
}

void OrderDataProxy::ReSetAllOrderData(const std::vector<OrderSimpleData>& orders) {
  // Starting from fresh slots drops the old order of a slot that the reply leaves out.
  InstOrderSites();
  for (const auto& order : orders) SetOrderData(order);
}

OrderSite* OrderDataProxy::GetOrderSite(int orderId) {
  return orderId >= 1 && orderId <= 3 && sites_[orderId - 1] ? &*sites_[orderId - 1] : nullptr;
}

OrderSimpleData OrderDataProxy::GetOrderData(int orderId) {
  const OrderSite* site = GetOrderSite(orderId);
  OrderSimpleData data;
  data.OrderId = orderId;
  data.State = site ? site->State : 1;
  // Outside state 2 only the id and state are filled in. This return also covers a null site,
  // whose state was set to 1 above.
  if (data.State != 2) return data;
  data.BuildSecond = site->BuildTimeSingle;
  data.Armsid = site->CharId;
  data.CompleteNum = site->CompleteNum;
  data.SumNum = site->TotalOrderNum;
  data.BuildSumSecond = site->GetBuildSumTime();
  data.TotalTimeNeed = data.SumNum * data.BuildSecond;
  return data;
}

}  // namespace velkars
