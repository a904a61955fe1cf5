/*
 * Fills each order from the server's reply, base fields first. SetData is not virtual, so call it
 * on the concrete type; through a PayOrder reference only the shared fields are read.
 */
#include "model/shop/PayOrders.h"

#include "engine/core/Json.h"

namespace velkars {

void PayOrder::SetData(const Json& json) {
  shopid = json.Int("shopid");
  orderid = json.Text("orderid");
  money = json.Text("money");
}

void SignedPayOrder::SetData(const Json& json) {
  PayOrder::SetData(json);
  gameMoney = json.Text("gameMoney");
  sign = json.Text("sign");
}

void PelmOrder::SetData(const Json& json) {
  PayOrder::SetData(json);
  productid = json.Text("productid");
}

void IosOrder::SetData(const Json& json) {
  SignedPayOrder::SetData(json);
  productid = json.Text("productid");
}

}  // namespace velkars
