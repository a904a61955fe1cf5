#pragma once

#include "city/map/SidewaysMap.h"
#include "engine/scene/Tween.h"

namespace velkars {

class MainCityScene;

// A building of the older city layer. Its node's name says where it leads.
class MainCity_BuildingButton : public Component {
 public:
  void initialization(MainCityScene* scene);
  void ShowEffect();
  void ButtonClick();
  void Bind(Binder& bind) override;

 private:
  Ref<MainCityScene> MySceneScript;
  Ref<SpriteRenderer> BuildingName, BuildingEffect;
  Tween SQ;
};

// The older layer's background, with drifting effects.
class MC_BackGround : public Component, public SidewaysMap {
 public:
  void MoveMap(float target);
  void DisableClickButton(bool disable) { isClickButton = !disable; }
  void DisableScrollMap(bool disable) { isScrollMap = !disable; }
  void Bind(Binder& bind) override;

 private:
  void OnStart() override;
  void OnFrame() override;

  std::vector<Ref<SpriteRenderer>> Effect_List;
  bool isScrollMap = false, isClickButton = false;
};

// The city's older layer, which also brings the player back to the daily check-out after a daily battle.
class MainCityScene : public Component {
 public:
  static inline bool RunDaily = false;

  void ChangeScene(const std::string& buttonName);
  void Back_MainScene();
  void Bind(Binder& bind) override;

 private:
  void OnWake() override;
  void OnStart() override;
  void ShowDaily();

  Ref<Node> scpDaily, Button_Back;
  std::vector<Ref<MainCity_BuildingButton>> SceneButton;
  Ref<MC_BackGround> MyBackGround;
};

}  // namespace velkars
