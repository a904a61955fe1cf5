#pragma once

#include <string>

namespace velkars {

class Json;

// What the game server makes out before a purchase with real money. Each payment channel adds members of its own.
struct PayOrder {
  void SetData(const Json& json);

  int shopid = 0;
  std::string orderid, money;
};

// An order that a publisher's payment call checks by its signature.
struct SignedPayOrder : PayOrder {
  void SetData(const Json& json);

  std::string gameMoney, sign;
};

using DorvOrder = SignedPayOrder;
using ZnOrder = SignedPayOrder;

struct PelmOrder : PayOrder {
  void SetData(const Json& json);

  std::string productid;
};

struct IosOrder : SignedPayOrder {
  void SetData(const Json& json);

  std::string productid;
};

}  // namespace velkars
