/*
 * Builds the church's panels and popups on demand and tears them down when the scene is left. Each
 * accessor goes through Made, which instantiates a prefab on the first call and hands back the
 * cached view afterwards. LoadPanel turns a panel name into a call on the matching view, while the
 * draw's steps share the current pool, the novice flag and the step number held here. Init has to
 * run before the draw animation controller is used, because that one is created there and not by
 * an accessor.
 */
#include "recruit/church/ChurchSceneController.h"

#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/GameMediator.h"
#include "app/sdk/SDKMgr.h"
#include "engine/device/Device.h"
#include "recruit/church/DrawPanelController.h"
#include "recruit/construction/BuildMap.h"
#include "recruit/construction/BuildPanel.h"
#include "recruit/draw/ChurchPops.h"
#include "recruit/draw/DrawRecordPops.h"
#include "recruit/draw/DrawTenSettlement.h"
#include "recruit/draw/PopCard_PreChar.h"
#include "recruit/draw/PopPreCharInfo.h"
#include "recruit/draw/TransitionAnim.h"
#include "ui/popup/ShopFaAnPop.h"

namespace velkars {

REGISTER_COMPONENT(ChurchSceneController);

namespace {

// The variable exists only so that the hook is registered during static initialisation. The church
// is looked up at each call, and without one the hook does nothing. Both branches go through the
// accessor, so a close also makes the popup if it is not there yet.
[[maybe_unused]] const bool kHooked = Hooks().TutorialDrawExplanation.Add([](bool open) {
  ChurchSceneController* church = GameMediator::Shown<ChurchSceneController>();
  if (!church) return;
  open ? church->ScpPopTutoDec()->OpenPop() : church->ScpPopTutoDec()->ClosePop();
});

}  // namespace

void ChurchSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, Trf3DRoot, TrfBuildMapRoot, TrfNormalCanvas, TrfPopCanvas, TrfOverlayCanvas, BtnDrawSkip);
}

// ScpDrawAnimCtr dereferences this pointer without a check, so the mediator calls Init on entry
// before it loads a panel.
void ChurchSceneController::Init() { drawAnim_ = std::make_unique<DrawAnimController>(); }

void ChurchSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  ForgetPanelsOfEarlierLoad();
}

template <class View>
Ref<View> ChurchSceneController::Made(Ref<View>& cache, const char* path, Node* parent, void (View::*init)()) {
  // A set cache is returned as it is, so position, scale and init are applied once per instance
  // and a view keeps its state between openings.
  if (cache) return cache;
  View* view = Instantiate<View>(path, parent);
  view->GetNode()->SetLocalPosition({0, 0, 0});
  view->GetNode()->SetLocalScale({1, 1, 1});
  // Stored before init runs, so an init that asks the church for this same view gets this instance
  // instead of making a second one.
  cache = view;
  if (init) (view->*init)();
  return cache;
}

Ref<DrawPanelController> ChurchSceneController::ScpDrawPanelCtr() {
  return Made(drawPanel_, "Prefabs/ChurchScene/NormalPanel/DrawPanel/DrawPanel", TrfNormalCanvas.Get(),
              &DrawPanelController::Init);
}

Ref<BuildPanelController> ChurchSceneController::ScpBuildPanelCtr() {
  return Made(buildPanel_, "Prefabs/ChurchScene/NormalPanel/BuildPanel/BuildPanel", TrfNormalCanvas.Get(),
              &BuildPanelController::Init);
}

Ref<BuildMap> ChurchSceneController::ScpBuildMap() {
  return Made(buildMap_, "Prefabs/ChurchScene/NormalPanel/BuildPanel/BuildMap", TrfBuildMapRoot.Get(), &BuildMap::Init);
}

Ref<PopFastBuild> ChurchSceneController::ScpPopFastBuild() {
  return Made(popFastBuild_, "Prefabs/ChurchScene/PopPanel/PopFastBuild", TrfPopCanvas.Get());
}

Ref<PopChangePoint> ChurchSceneController::ScpPopChangePoint() {
  return Made(popChangePoint_, "Prefabs/ChurchScene/PopPanel/PopChangePoint", TrfPopCanvas.Get());
}

Ref<DrawTenSettlement> ChurchSceneController::ScpDrawSettlementCtr() {
  return Made(settlement_, "Prefabs/ChurchScene/NormalPanel/DrawPanel/DrawSettlementPanel", TrfNormalCanvas.Get(),
              &DrawTenSettlement::Init);
}

Ref<TransitionAnimController> ChurchSceneController::ScpTransitionCtr() {
  return Made(transition_, "Prefabs/ChurchScene/NormalPanel/DrawPanel/TransitionPanel", TrfNormalCanvas.Get());
}

Ref<TransitionAnim3DController> ChurchSceneController::ScpTransitionAnim3DCtr() {
  return Made(transition3D_, "Prefabs/ChurchScene/NormalPanel/DrawPanel/3DRootPanel", Trf3DRoot.Get(),
              &TransitionAnim3DController::Init);
}

Ref<CircleCircleController> ChurchSceneController::ScpPop2DTo3DCtr() {
  // The one view placed on the overlay canvas; the other popups go under the pop canvas.
  return Made(doorPrompt_, "Prefabs/ChurchScene/PopPanel/Pop2DCtr3DPanel", TrfOverlayCanvas.Get());
}

Ref<PopDrawView> ChurchSceneController::ScpPopDrawCtr() {
  return Made(popDraw_, "Prefabs/ChurchScene/PopPanel/PopDrawPanel", TrfPopCanvas.Get());
}

Ref<PopDrawProbability> ChurchSceneController::ScpPopProbabilityCtr() {
  return Made(popProbability_, "Prefabs/ChurchScene/PopPanel/PopProbabilityPanel", TrfPopCanvas.Get());
}

Ref<PopDrawRecord> ChurchSceneController::ScpPopDrawRecordCtr() {
  return Made(popRecord_, "Prefabs/ChurchScene/PopPanel/PopDrawRecordPanel", TrfPopCanvas.Get());
}

Ref<PopPreConfirm> ChurchSceneController::ScpPopPreConfirm() {
  return Made(popPreConfirm_, "Prefabs/ChurchScene/PopPanel/PopPreConfirm", TrfPopCanvas.Get());
}

Ref<PopPreCharInfo> ChurchSceneController::ScpPopPreCharInfo() {
  return Made(popPreCharInfo_, "Prefabs/ChurchScene/PopPanel/PopPreCharInfo", TrfPopCanvas.Get());
}

Ref<PopTipInfoPanel> ChurchSceneController::ScpPopTipInfo() {
  return Made(popTipInfo_, "Prefabs/ChurchScene/PopPanel/PopTipInfoPanel", TrfPopCanvas.Get());
}

Ref<PopResetCostPanel> ChurchSceneController::ScpPopResetCost() {
  return Made(popResetCost_, "Prefabs/ChurchScene/PopPanel/PopResetCostPanel", TrfPopCanvas.Get());
}

Ref<PopSelectPickDec> ChurchSceneController::ScpPopSePickDec() {
  return Made(popSelectPickDec_, "Prefabs/ChurchScene/PopPanel/PopSelectPickDec", TrfPopCanvas.Get());
}

Ref<PopTutoDrawDec> ChurchSceneController::ScpPopTutoDec() {
  return Made(popTutoDec_, "Prefabs/ChurchScene/PopPanel/PopTutoDrawDec", TrfPopCanvas.Get());
}

Ref<PopCard_PreChar> ChurchSceneController::ScpPopCard_PreChar() {
  return Made(popCardPreChar_, "Prefabs/ChurchScene/PopPanel/PopCard_PreChar", TrfPopCanvas.Get());
}

Ref<ShopFaAnPop> ChurchSceneController::ScpShopFaAnPop() {
  return Made(popNotice_, "Prefabs/StoreScene/ShopFaAnPop", TrfPopCanvas.Get());
}

void ChurchSceneController::HoldBackKeyForDraw(bool hold) { hold ? drawKey_.TakeForExit() : drawKey_.GiveBack(); }

void ChurchSceneController::ShowDrawSkip(bool shown) {
  BtnDrawSkip->SetVisible(shown);
  BtnDrawSkip->Clicked.Set(this, [this] {
    // Hidden before the settlement opens, so one press cannot be followed by another that opens it
    // again.
    BtnDrawSkip->SetVisible(false);
    ScpDrawSettlementCtr()->OpenViewFromSkip();
  });
}

void ChurchSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  if (name == "DrawPanel") ScpDrawPanelCtr()->OpenView();
  if (name == "BuildPanel") ScpBuildPanelCtr()->OpenView();
  if (name != "BuildPanel_2ndPage") return;
  // Reopened from the panel stack after another scene, the page comes without its slot.
  if (values.empty()) return ScpBuildPanelCtr()->ReopenSecondPage();
  // If the first value holds no slot, the page is opened with a null slot instead of being
  // skipped.
  const auto* slot = values.at(0).Find<std::shared_ptr<UserConstruction>>();
  ScpBuildPanelCtr()->OpenSecondPage(slot ? *slot : nullptr, 0);
}

void ChurchSceneController::LoadComplete(UIPanel* panel) { SceneRoot::LoadComplete(panel); }

void ChurchSceneController::ForgetTransition() {
  // Reads the cached references rather than the accessors, which would instantiate the missing
  // views just to destroy them.
  for (Node* node : {transition_ ? transition_->GetNode() : nullptr, doorPrompt_ ? doorPrompt_->GetNode() : nullptr,
                     transition3D_ ? transition3D_->GetNode() : nullptr}) {
    if (node) node->DestroyNow();
  }
  // All three are cleared together: Made returns any reference that is still set, and
  // HasTransition answers from transition_, so a stale one would stop the next draw from building
  // new objects.
  transition_ = nullptr;
  doorPrompt_ = nullptr;
  transition3D_ = nullptr;
}

// Like ForgetTransition, this looks only at the caches, so leaving the scene never creates a view
// that was not used. The animation bundle is unbound last, after the views have been destroyed.
void ChurchSceneController::DestroyAllPrefabs() {
  ForgetTransition();
  for (Node* node :
       {drawPanel_ ? drawPanel_->GetNode() : nullptr, buildPanel_ ? buildPanel_->GetNode() : nullptr,
        settlement_ ? settlement_->GetNode() : nullptr, popDraw_ ? popDraw_->GetNode() : nullptr,
        popProbability_ ? popProbability_->GetNode() : nullptr, popPreConfirm_ ? popPreConfirm_->GetNode() : nullptr,
        popTutoDec_ ? popTutoDec_->GetNode() : nullptr, popNotice_ ? popNotice_->GetNode() : nullptr}) {
    if (node) node->DestroyNow();
  }
  ResMgr::UnbindCpk("ChurchSceneAnim");
}

void ChurchSceneController::OnExitScene() {
  SceneRoot::OnExitScene();
  DestroyAllPrefabs();
  // Clears what the steps of a draw share, so that the next visit starts at the pools, without a
  // pool in hand and outside the novice draw.
  CurCharpool = nullptr;
  IsNovice = false;
  NowStep = 0;
}

// Passes only on one channel, on iOS, and when the stored version differs from the running one.
// With "1.0" stored and "1.1" running it asks and stores "1.1"; the next call finds them equal and
// returns.
void ChurchSceneController::ChangeVersionFirstGold() {
  if (SDKMgr::Instance->mSdkChannel != SDKChannel::Dorvdorv || !Device::OperatingSystem().starts_with("iOS")) return;
  const std::string& version = GameManager::Instance->GAME_VERSION;
  if (Prefs::GetString("GAME_VERSION") == version) return;
  // Saved before the request goes out, so the version counts as asked whatever the player does
  // with the prompt.
  Prefs::SetString("GAME_VERSION", version);
  SDKMgr::Instance->Bridge().StoreReview();
}

}  // namespace velkars
