#pragma once

#include "app/GameHooks.h"
#include "app/GameMediator.h"

namespace velkars {

// Shows what came of using or composing an item.
class KnapsackSceneMed : public GameMediator {
 public:
  enum class Scroll { Keep, ToTop };

  KnapsackSceneMed();

  // Whoever lists the player's items rebuilds the list on this.
  static Hook<Scroll>& ItemListOutdated();

 private:
  void OnUsed(const Notification& note);
  void OnComposed(const Notification& note);
};

}  // namespace velkars
