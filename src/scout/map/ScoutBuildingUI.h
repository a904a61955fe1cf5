#pragma once

#include <optional>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class Text;
class ScoutBuilding;

// A rising row of what a building, or the squad, gained: it rises and fades in, then rises on and fades out.
class BuildingUI_MoveY : public Component {
 public:
  void SetData(const std::string& sprite, int amount, float x, float y);
  void PlayAnim(Callback<> onDone, float delay);
  void Bind(Binder& bind) override;

  Ref<Node> RtfRoot;
  Ref<CanvasGroup> CvgRoot;
  Ref<Image> ImgIcon;
  Ref<Text> TxtNum;
  float middleY = 0;
  float targetlY = 0;
};

// What the three views over a building share: they follow it on the HUD's canvas, each frame while shown.
class BuildingUI_Follow : public Component {
 public:
  // When showing, placed first.
  void ShowUI(bool show);
  virtual void CalculateUIPos() = 0;

  Ref<Node> RtfRoot;
  Vec2 uiPos{0, 0};
  Ref<ScoutBuilding> building;

 protected:
  void OnLateFrame() override { CalculateUIPos(); }
  // Keeps where the building is in `uiPos`, and moves the root there, raised by `offset`, only while the squad's
  // contact with it is `inContact`.
  void Follow(float offset, bool inContact);
};

// The marker of a building that has not been scouted: only its kind.
class BuildingUI_StateUnknow : public BuildingUI_Follow {
 public:
  void SetUI(ScoutBuilding& building);
  void CalculateUIPos() override;
  void Bind(Binder& bind) override;

  Ref<Image> ImgBuildType;
  float yOffset_bt4 = 50;
  float yOffset_other = 80;
};

// The marker of a scouted building: its box class, oil, film and monster.
class BuildingUI_StateKnow : public BuildingUI_Follow {
 public:
  void SetUI(ScoutBuilding& building);
  void CalculateUIPos() override;
  void Bind(Binder& bind) override;

  Ref<Node> TrfEvacuation;
  Ref<Image> ImgEvacuation;
  Ref<Node> TrfOther;
  Ref<Image> ImgClass, ImgOil, ImgFilm, ImgMon;
  Ref<Text> TxtOilCount, TxtFilmCount;
  float yOffset = 80;
};

// The use panel, shown while the squad stands next to a building; after a use, the rows of what it gave.
class BuildingUI_StatePreuse : public BuildingUI_Follow {
 public:
  void SetUI(ScoutBuilding& building);
  void SetUIUnknow(ScoutBuilding& building);
  void SetUIKnow(ScoutBuilding& building);
  void SetMoveUI(int index, const std::string& gainId, int amount, Callback<> onDone);
  void CalculateUIPos() override;
  void OnBtnUseBuildingClick();
  void Bind(Binder& bind) override;

  Ref<Button> BtnUseBuilding;
  Ref<BuildingUI_StateKnow> UIKnow;
  Ref<BuildingUI_StateUnknow> UIUnknow;
  Ref<Text> TxtBuildName;
  std::vector<Ref<BuildingUI_MoveY>> UIMoveY;
  Ref<Node> RtfPreUse;
  Ref<Node> RtfMoveUIRoot;
  float yOffset = 50;

 private:
  void Fill(ScoutBuilding& target, BuildingUI_Follow& shown, BuildingUI_Follow& hidden);
};

// The markers over the buildings, on the HUD's canvas, by building mark.
class ScoutBuildingUIController : public Component {
 public:
  void Init();
  void ShowUI_Unknow(ScoutBuilding& building);
  void ShowUI_Know(ScoutBuilding& building);
  void ShowUI_Contact(ScoutBuilding& building, bool scouted);
  void HideUI_Normal(const std::string& mark);
  void HideUI_Contact(ScoutBuilding& building);
  void DestroyUI(const std::string& mark);
  void DestroyAll();
  // Where a use panel offers its building, in the canvas's centred units; none while no panel does.
  std::optional<Rect> ShownPanelRect() const;
  void Bind(Binder& bind) override;

  Ref<Node> TrfBuildingUIRoot;
  std::map<std::string, Ref<BuildingUI_StateUnknow>> DicUnknows;
  std::map<std::string, Ref<BuildingUI_StateKnow>> DicKnows;
  std::map<std::string, Ref<BuildingUI_StatePreuse>> DicPreuse;
  std::string pathStateUnknow = "Prefabs/ScoutScene/Buildings/BuildingUI_StateUnknow";
  std::string pathStateKnow = "Prefabs/ScoutScene/Buildings/BuildingUI_StateKnow";
  std::string pathStatePreuse = "Prefabs/ScoutScene/Buildings/BuildingUI_StatePreuse";

 private:
  template <class View>
  View* Make(const std::string& path);
  void PlayGains(const std::string& mark, BuildingUI_StatePreuse& panel);
};

}  // namespace velkars
