#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/mvc/Facade.h"

namespace velkars {

class Json;

// One factory order slot, as a reply carries it or the proxy reports it.
struct OrderSimpleData {
  void SetData(const Json& row);
  static std::vector<OrderSimpleData> GetDataArrayFromJson(const Json& rows);
  int GetFinishNum() const;
  float GetOrderRate() const;

  int OrderId = 0;
  int BuildSecond = 0;
  int CompleteNum = 0;
  int BuildSumSecond = 0;
  int SumNum = 0;
  int TotalTimeNeed = 0;
  int State = 0;  // 1 empty, 2 an order is placed.
  std::string Armsid;
};

// One order slot, whose production runs on between replies.
struct OrderSite {
  void InstOrderSite(int siteId);
  void SetBuildData(int state, std::string charId, int singleTime, int complete, int sumTime, int orderNum);
  int GetBuildSumTime() const;

  int OrderId = 0;
  int BuildTimeSingle = 0;
  int CompleteNum = 0;
  int BuildSumTime = 0;
  int State = 0;
  int TotalOrderNum = 0;
  std::string CharId;  // The arms being produced.
  double SignedTime = 0;
};

// The factory's three order slots, numbered from 1.
class OrderDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "OrderDataProxy";

  OrderDataProxy() : Proxy(NAME) {}

  void ResetUserState();
  void InstOrderSites();
  void SetOrderData(const OrderSimpleData& data);
  void ReSetAllOrderData(const std::vector<OrderSimpleData>& orders);
  OrderSite* GetOrderSite(int orderId);
  // A slot that no login has named yet reads as empty.
  OrderSimpleData GetOrderData(int orderId);
  std::array<OrderSimpleData, 3> GetAllOrderData() { return {GetOrderData(1), GetOrderData(2), GetOrderData(3)}; }

 private:
  std::array<std::optional<OrderSite>, 3> sites_;
};

}  // namespace velkars
