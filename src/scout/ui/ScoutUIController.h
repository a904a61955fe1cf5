#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "scout/map/ScoutMapHud.h"

namespace velkars {

class Animator;
class ArchiveBinder;
class Bar;
class Button;
class Canvas;
class Image;
class MovieView;
class ScoutDialogueController;
class ScoutMapController;
struct Sprite;
class Text;
struct ScoutAirCraftData;

// The HUD over the scout map: oil, film and the oil bar, the team's health, the knapsack, the minimap, the flight
// mode, the move confirm with the route's cost, the aircraft with their cut-ins, and the pilots' talk.
class ScoutUIController : public Component, public ScoutMapHud {
 public:
  void Init();
  // The map that the HUD serves: it hands the HUD to the map and hears its route's cost.
  void Attach(ScoutMapController& map);
  // Each time the map opens.
  void SetData() override;
  void FitShow();
  void SetTopBar() override;
  void SetTxtOil(int hold) override;
  void SetTxtFile(int hold);
  void SetProcessBar(float ratio) override;
  void SetTeamData() override;
  void SetTeamZero() override;
  void SetKnapsack() override;
  void SetMinimap_ZeperlinLocalPos() override;
  void SetMinimap_EvacuationLocalPos();
  void SetMinimap_CamViewPos() override;
  // Where a point of the map lies on the minimap, with a marker's offset.
  static Vec2 MinimapPosition(int column, int row, Vec2 offset);
  void UpdateModeShow();
  void ShowHelp();
  void SetOilCost(int cost);
  void SetBtnConfirmPos() override;
  void SetBtnConfirmActive(bool active) override;
  void SetRaycaseTarget(bool on) override;
  void SetTopMask(bool on) override;
  void ForceSubmit();
  UIOperateType GetUIOpType() const override { return UIOpType; }
  void SetUIOpType(UIOperateType type) override { UIOpType = type; }
  void SetRootInput(bool on) override;
  void PlayDialogue(int condition) override;
  void ConfirmWhichDialogue2Play(const ScoutBuilding& building) override;
  Node* UiCanvas() override;
  Ref<ScoutBuildingUIController> BuildingUI() override;
  Ref<ScoutPlayerUIController> PlayerUI() override;
  void DestroyAll();
  bool IsOilEnough() const { return isOilEnough; }

  // Buttons.
  void OnBtnConfirmClick();
  void ResetCameraPos();
  void OnBtnHighClcik();
  void OnBtnNormalClick();
  void OnBtnHelpClick();
  void OnBtnOptionClick();
  void OnBtnKnapsackClick();

  // Aircraft.
  void SetAitCraft();
  void OnBtnScout1Click() { PreviewAircraft(1); }
  void OnBtnScout2Click() { PreviewAircraft(2); }
  void OnBtnScout3Click() { PreviewAircraft(3); }
  void OnBtnScout1ConClick() { ConfirmAircraft(1); }
  void OnBtnScout2ConClick() { ConfirmAircraft(2); }
  void OnBtnScout3ConClick() { ConfirmAircraft(3); }
  bool IsOilOrFilmEnough(const std::string& acId) const;
  void SetScoutConfirmActive(int index, bool active);
  void OnBtnCancelScoutClick(bool isButtonClick);
  void OnBtnCancelScoutTap() { OnBtnCancelScoutClick(true); }
  void HideBtnCancelScout();
  void UseAircraft1Return() { UseAircraftReturn(1); }
  void UseAircraft2Return() { UseAircraftReturn(2); }
  void UseAircraft3Return() { UseAircraftReturn(3); }
  void PlayCutInMovie(int index);
  // The close of a refused aircraft's message: the HUD and the map take touches again.
  void OnAircraftRefused();

  // The pilot and the talk box.
  void SetImgChar(int index);
  void ShowImgChar();
  void ShowDia();
  void AutoCloseDia();
  void CloseDia();
  void OnBtnDiaCloseClick();
  void OnBtnReOpenDiaClick();
  void OnBtnCharCloseClick();
  void CloseImgChar();
  void OnBtnReOpenCharClick();
  void OnCallBtnCharClose(bool btnCancelClick);
  void OnCallBtnDiaClose();
  void SetDia(const std::string& content) { diaContent = content; }
  // A pilot's portrait, and a line of aircraft 1 to 3 typed without closing by itself.
  void ShowImgChar(int index);
  void ShowDia(int index, const std::string& content);

  void Bind(Binder& bind) override;

  Ref<Canvas> HudCanvas;
  Ref<Node> TrfRoot;
  Ref<ScoutBuildingUIController> ScpBdUICtr;
  Ref<ScoutPlayerUIController> ScpPlayerUICtr;
  Ref<Node> TopMask;
  Ref<Button> BtnConfirm, BtnReset, BtnHigh, BtnNormal, BtnHelp, BtnOption, BtnKnapsack;
  Ref<Text> TxtOilCost, TxtOil, TxtFilm, TxtTotalHp, TxtNum;
  Ref<Node> TrfFlyType;
  Ref<Bar> ImgProcessBar;
  std::vector<Ref<Node>> TrfDollCards;
  std::vector<Ref<Bar>> ImgDollHpProcess;
  std::vector<Ref<Image>> ImgDoll;
  Ref<Image> ImgItemIcon;
  Ref<Node> RtfMinimap_Zeperlin, RtfMinimap_Evacuation, RtfMinimap_CamView;
  Vec2 Offset_Minimap_Zeperlin{9, 9}, Offset_Minimap_Evacuation{29, 29}, Offset_Minimap_CamView{-2, -2};
  Ref<Node> RtfResBtm, RtfLeftCircle, RtfRightCircle, TrfHalfFlame, RtfLeftFlame, RtfRightFlame, RtfScoutRoot,
      RtfBtnReset, RtfBtnKnapsack, RtfCharRoot, RtfEmpty, RtfFlyType;
  Ref<Image> ImgEmpty;
  std::vector<std::shared_ptr<Sprite>> SptEmptys;

  // Aircraft.
  std::vector<Ref<Button>> BtnScouts, BtnScoutCons;
  std::vector<Ref<Image>> ImgQs;
  std::vector<Ref<Node>> TrfQs;
  std::vector<Ref<Text>> TxtScoutFilmCosts;
  Ref<Button> BtnCancelScout;
  Ref<MovieView> CutInPlayer;
  UIOperateType UIOpType = UIOperateType::Other;
  std::string usm156Name = "CUTIN_1_Fi156.usm", usm194Name = "CUTIN_2_Bv194.usm", usmSr71Name = "CUTIN_3_Sr71.usm";
  int PlayIndex = 0;
  bool isReady = false, isPlaying = false;

  // The pilot.
  Ref<Node> TrfEmpty, TrfShow, TrfChar, TrfDia;
  Ref<Image> ImgChar;
  std::vector<std::shared_ptr<Sprite>> SptChar;
  Ref<Animator> Atr156, Atr194, AtrSr71;
  Ref<Button> BtnCharOpen, BtnCharClose, BtnDiaOpen, BtnDiaClose;
  Ref<Text> TxtDia;
  Ref<Animator> ator;
  std::string diaContent;
  float diaAutoCloseTime = 3;
  bool IsManualDiaClose = false, IsManualCharClose = false;
  // Who says what; the map's moments and the HUD's own ask it.
  Ref<ScoutDialogueController> DialogueCtr;

  bool isOilEnough = false;
  bool isHalf = false, isOneThird = false, isOneTenth = false, isZero = false;

 protected:
  void OnFrame() override;

 private:
  void PreviewAircraft(int number);
  void ConfirmAircraft(int number);
  void UseAircraftReturn(int number);
  const ScoutAirCraftData* Aircraft(int number) const;
  void CheckOilDialogue(int hold);
  void OnCutInBinder(ArchiveBinder* binder);
  void SetTalk(int talk);
  Routine PlaceMinimap();

  Ref<ScoutMapController> Map() const;

  RoutineHandle minimap_;
};

}  // namespace velkars
