#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace velkars {

class Image;
struct Item;
class Text;

// Something to pay with, and how much of it the player holds.
struct Funds {
  // By its place in ResourceAmounts. Place 5 counts free and paid tokens together.
  static Funds OfResource(int index);
  static Funds OfItem(const Item& item);

  std::string icon, name;
  int held = 0;
};

// One line of a price, red when the player is short: "Prefabs/Common/CostRow". Each call answers whether it can be
// paid.
class CostRow : public Component {
 public:
  // "held / needed".
  bool ShowNeeded(const Funds& funds, int64_t needed);
  // "held→left".
  bool ShowRemainder(const Funds& funds, int64_t needed);
  bool ShowAmount(const Funds& funds, int64_t amount, bool isPayable = true);

  void Bind(Binder& bind) override;

 private:
  void Show(const Funds& funds, std::string amount);

  Ref<Image> ImgIcon;
  Ref<Text> TxtName, TxtAmount;
};

}  // namespace velkars
