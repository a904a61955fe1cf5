#pragma once

#include "app/panel/UIPanel.h"
#include "city/map/SidewaysMap.h"

namespace velkars {

class MainCitySceneController;

class MainCityBuildItem;

// The types of clickable area that are not buildings.
enum CityDoor {
  kUnfinishedDoor = -1,
  kRoguelikeDoor = 0,
  kStackUpDoor = 4,
  kOrderDoor = 5,
  kMyRoomDoor = 6,
  kTacticsDoor = 8,
  kFavorDoor = 10,
  kDormDoor = 11,
};

// The wide picture of the city, with its buildings and doors.
class MainCityView : public UIPanel, public SidewaysMap {
 public:
  static constexpr size_t kMarketIndex = 10;

  void Init(MainCitySceneController& city);
  void OpenView();
  void InitState();
  void UpdateInit();
  // Redraws the active building, or all of them when there is none.
  void RefreshActive();
  void SavePost() const;
  void OnPanelClose() override;
  void MakeBuildToCenter();
  void MakeBuildToCenter2();
  void OnBtnBuildItemClick(int type);

  void Bind(Binder& bind) override;

  Ref<MainCityBuildItem> ActiveuildItem;
  // By type - 1, with gaps for the doors. The black market is also at kMarketIndex, where its panel looks for it.
  std::vector<Ref<MainCityBuildItem>> MainCityBuildItemArray;

 private:
  void OnFrame() override;
  void OnDisable() override { SavePost(); }
  void MoveTo(float position);
  void PlayOpening();

  // Its root, which also keeps where the map was left when the map hides.
  Ref<MainCitySceneController> city_;
  std::vector<Ref<MainCityBuildItem>> Buildings;
  Ref<Node> TrfRogueOpen, TrfRogueLock, TrfRogueContinue;
  bool isClickUI = false, isInit = false;
};

}  // namespace velkars
