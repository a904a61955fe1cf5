#pragma once

#include <memory>

#include "app/scene/SceneRoot.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Ui.h"
#include "model/recruit/CharPool.h"

namespace velkars {

class BuildMap;
class BuildPanelController;
class CardController;
class CircleCircleController;
class DrawAnimController;
class DrawPanelController;
class DrawTenSettlement;
class PopCard_PreChar;
class PopChangePoint;
class PopDrawProbability;
class PopDrawRecord;
class PopDrawView;
class PopFastBuild;
class PopPreCharInfo;
class PopPreConfirm;
class PopResetCostPanel;
class PopSelectPickDec;
class PopTipInfoPanel;
class PopTutoDrawDec;
class ShopFaAnPop;
class TransitionAnim3DController;
class TransitionAnimController;

// The church's root: makes its panels and popups on first use and holds what the steps of one draw share.
class ChurchSceneController : public SceneRoot {
 public:
  void Init();
  void InitializeScene() override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void LoadComplete(UIPanel* panel) override;
  void OnExitScene() override;
  void DestroyAllPrefabs();
  // After a top-rarity doll outside the novice pool: asks for a store review once per game version.
  void ChangeVersionFirstGold();

  Ref<DrawPanelController> ScpDrawPanelCtr();
  Ref<BuildPanelController> ScpBuildPanelCtr();
  Ref<BuildMap> ScpBuildMap();
  Ref<PopFastBuild> ScpPopFastBuild();
  Ref<PopChangePoint> ScpPopChangePoint();
  Ref<DrawTenSettlement> ScpDrawSettlementCtr();
  Ref<TransitionAnimController> ScpTransitionCtr();
  Ref<TransitionAnim3DController> ScpTransitionAnim3DCtr();
  Ref<CircleCircleController> ScpPop2DTo3DCtr();
  Ref<PopDrawView> ScpPopDrawCtr();
  Ref<PopDrawProbability> ScpPopProbabilityCtr();
  Ref<PopDrawRecord> ScpPopDrawRecordCtr();
  Ref<PopPreConfirm> ScpPopPreConfirm();
  Ref<PopPreCharInfo> ScpPopPreCharInfo();
  Ref<PopTipInfoPanel> ScpPopTipInfo();
  Ref<PopResetCostPanel> ScpPopResetCost();
  Ref<PopSelectPickDec> ScpPopSePickDec();
  Ref<PopTutoDrawDec> ScpPopTutoDec();
  Ref<PopCard_PreChar> ScpPopCard_PreChar();
  Ref<ShopFaAnPop> ScpShopFaAnPop();
  // While a draw is presented the back key may only ask to leave the game.
  void HoldBackKeyForDraw(bool hold);
  // The skip of a draw, above the 3D part as well.
  void ShowDrawSkip(bool shown);
  // Whether the transition objects are there, without making them.
  bool HasTransition() const { return static_cast<bool>(transition_); }
  // A skip during the transition throws its objects away; the next draw makes them anew.
  void ForgetTransition();
  DrawAnimController& ScpDrawAnimCtr() { return *drawAnim_; }

  void Bind(Binder& bind) override;

  std::shared_ptr<CharPool> CurCharpool;
  bool IsNovice = false;
  int NowStep = 0;  // 0 the pools, 1 the transition, 2 the 3D part, 3 the settlement.
  Ref<Node> Trf3DRoot, TrfBuildMapRoot, TrfNormalCanvas, TrfPopCanvas, TrfOverlayCanvas;

 private:
  template <class View>
  Ref<View> Made(Ref<View>& cache, const char* path, Node* parent, void (View::*init)() = nullptr);

  std::unique_ptr<DrawAnimController> drawAnim_;
  Ref<DrawPanelController> drawPanel_;
  Ref<BuildPanelController> buildPanel_;
  Ref<BuildMap> buildMap_;
  Ref<PopFastBuild> popFastBuild_;
  Ref<PopChangePoint> popChangePoint_;
  Ref<DrawTenSettlement> settlement_;
  Ref<TransitionAnimController> transition_;
  Ref<TransitionAnim3DController> transition3D_;
  Ref<CircleCircleController> doorPrompt_;
  Ref<PopDrawView> popDraw_;
  Ref<PopDrawProbability> popProbability_;
  Ref<PopDrawRecord> popRecord_;
  Ref<PopPreConfirm> popPreConfirm_;
  Ref<PopPreCharInfo> popPreCharInfo_;
  Ref<PopTipInfoPanel> popTipInfo_;
  Ref<PopResetCostPanel> popResetCost_;
  Ref<PopSelectPickDec> popSelectPickDec_;
  Ref<PopTutoDrawDec> popTutoDec_;
  Ref<PopCard_PreChar> popCardPreChar_;
  Ref<ShopFaAnPop> popNotice_;
  Ref<Button> BtnDrawSkip;
  BackKeyHold drawKey_{this};
};

}  // namespace velkars
