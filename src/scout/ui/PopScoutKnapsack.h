/*
 * Declares the pop-up that lists a run's rewards, together with the card maps that OpenView fills
 * and DestroyCards empties.
 */
#pragma once

#include <map>
#include <string>

#include "app/popup/PopupWindow.h"

namespace velkars {

class Button;
class ScrollView;
class ScoutSettle_BoxCard;
class ScoutSettle_ItemCard;
struct ScoutBaseConfigData;

// What the run promises: the guaranteed rewards, those of a successful end, and the boxes collected so far.
class PopScoutKnapsack : public PopupWindow {
 public:
  void Init();
  void OpenView();
  void SetData();
  void SetRewardsData();
  void OnBtnBackClick() { CloseView(); }
  void CloseView();
  void DestroyCards();
  void DestroyAll() { DestroyCards(); }

  void Bind(Binder& bind) override;

  Ref<Button> BtnBack;
  Ref<Node> TrfGRewardRoot, TrfSRewardRoot;
  Ref<ScrollView> SRewardScroll;
  std::string pathItemCard = "Prefabs/ScoutScene/ScoutSettle_ItemCard";
  std::string pathBoxCard = "Prefabs/ScoutScene/ScoutSettle_BoxCard";
  // Keyed by the box's SkinId, while the reward maps below are keyed by resource key or item id.
  std::map<std::string, Ref<ScoutSettle_BoxCard>> DicBoxCards;
  std::map<std::string, Ref<ScoutSettle_ItemCard>> DicGRewardCards, DicSRewardCards;
  // Set again by SetData at each opening; null when there is no current map or no configuration
  // for it.
  const ScoutBaseConfigData* configData = nullptr;
  // Presses of the back button since the last opening; OpenView must reset it, or CloseView would
  // ignore every later press.
  int closeClickNum = 0;

 private:
  void AddResources(const std::string& list, Node* root, std::map<std::string, Ref<ScoutSettle_ItemCard>>& cards);
  void AddItems(const std::string& list, Node* root, std::map<std::string, Ref<ScoutSettle_ItemCard>>& cards,
                const char* complaint);
  void AddBoxes(const std::string& list);
};

}  // namespace velkars
