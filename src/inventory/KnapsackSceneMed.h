#pragma once

#include "app/GameMediator.h"

namespace velkars {

class KnapsackSceneController;

// Shows what came of using, composing, selling or locking an item, and refreshes the inventory's list.
class KnapsackSceneMed : public GameMediator {
 public:
  KnapsackSceneMed();

 private:
  void OnUsed(const Notification& note);
  void OnQuickLevelled(const Notification& note);
  void OnComposed(const Notification& note);
  void OnBatchComposed(const Notification& note);
  void OnLocked(const Notification& note);
  void OnSold(KnapsackSceneController& root, const Notification& note, QueueHold& hold);
  void OnSuitDismantled(const Notification& note);
  void OnExchangeOffered(const Notification& note);
  void OnExchanged(const Notification& note);
};

}  // namespace velkars
