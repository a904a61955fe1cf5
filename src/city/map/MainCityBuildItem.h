#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace velkars {

struct Build;
struct BuildInfo;
class MainCityBuildItem;
class MainCityRewardItem;
class QueueHold;
class TextRenderer;
class UITimer;

// One look of a building. With a FollowRoot it carries a bubble, which goes when it does.
class MainCityBuildStateCtrl : public Component {
 public:
  void Init(const Build& row, int state, MainCityBuildItem& item);
  void Bind(Binder& bind) override;

  Ref<MainCityRewardItem> RewardItem;

 private:
  void OnDisable() override;
  void OnDestroy() override;

  Ref<Node> FollowRoot;
};

// A building of the map: works out its state from the model and shows it.
class MainCityBuildItem : public Component {
 public:
  // Any other state is the level of a producer.
  enum States { kMarketOpen = -3, kLocked = -2, kUnderWork = -1, kUnbuilt = 0 };

  void OpenView();
  void ChangeState(int state);
  void OnClick();
  // Flies the collected bubble off, with the collect reply's queue held until it has gone.
  void ShowGetEffect(QueueHold& reply);
  Ref<MainCityRewardItem> GetCurrRewardItem() const;

  bool IsMarket() const;
  // None at the top level.
  const Build* NextBuild() const;
  int64_t StoredCount() const;

  void Bind(Binder& bind) override;

  int BuildType = 0, Level = 0, State = kUnbuilt;
  int hasTime = 0;  // Seconds left of the running work.
  std::shared_ptr<BuildInfo> TempBuildInfo;
  const Build* TempBuild = nullptr;

 private:
  void ShowLook(const std::string& suffix, Node* anchor);
  void CountDownWork();
  void ShowTimeLeft(int seconds);
  void CountOutput();

  Ref<velkars::UITimer> UITimer;
  std::vector<Ref<Node>> TrfStateRootArray;  // By picture variant; the last also serves those beyond it.
  Ref<Node> TrfBuildingRoot;
  Ref<TextRenderer> TextName;
  Ref<MainCityBuildStateCtrl> BuildCtrl;
};

}  // namespace velkars
