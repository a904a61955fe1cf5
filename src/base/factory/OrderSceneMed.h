#pragma once

#include <span>
#include <string>

#include "app/GameMediator.h"

namespace velkars {

struct OrderAnswer;

// Turns the factory's replies into redrawn boxes and error popups.
class OrderSceneMed : public GameMediator {
 public:
  OrderSceneMed();

  // The arms that the order scene is asked to put into its first free slot; empty for none.
  static inline std::string AutoOrderArmsId;

 private:
  void Answering(std::string_view name, std::span<const OrderAnswer> answers, bool updatesTopBar);
};

}  // namespace velkars
