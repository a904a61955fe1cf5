/*
 * Chooses what the favor scene opens with and routes panel names to the views that show them.
 * InitializeScene either returns to the panels left on the stack, asks for the story collections,
 * or opens the main view or the doll list. LoadPanel handles the scene's own names and falls back
 * to openers registered by name. Panels are made on first request by PanelNodeAt, while the doll
 * they show lives in tempDollWithArms, which OnExitScene drops after keeping its id for the next
 * load.
 */
#include "favor/FavorableSceneController.h"

#include <map>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/scene/NamedChild.h"
#include "favor/FavorableSelectPop.h"
#include "favor/FavorableTopView.h"
#include "favor/FavorableView.h"
#include "favor/MarryPops.h"
#include "model/GameDataCache.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"

namespace velkars {

namespace {

constexpr char kScene[] = "FavorableScene";

// Null for an empty id, an unknown doll and one the player does not own, so callers need a single
// test.
Doll* OwnedDoll(const std::string& charId) {
  Doll* doll = charId.empty() ? nullptr : Model().DollData()->GetDollData(charId);
  return doll && doll->IsOwned() ? doll : nullptr;
}

std::map<std::string, FavorableSceneController::PanelOpener>& Openers() {
  // A function-local static is built on first use, so registrations that run during static
  // initialization find the map ready whatever the order of the source files.
  static std::map<std::string, FavorableSceneController::PanelOpener> openers;
  return openers;
}

}  // namespace

REGISTER_COMPONENT(FavorableSceneController);

bool FavorableSceneController::RegisterPanel(std::string name, PanelOpener open) {
  // The first registration of a name wins; a second one changes nothing and gives false.
  return Openers().emplace(std::move(name), std::move(open)).second;
}

FavorableSceneController::Collections& FavorableSceneController::CollectionHooks() {
  // One shared set whose hooks start empty. Calling an empty std::function throws, so a hook has
  // to be tested before it is called.
  static Collections hooks;
  return hooks;
}

void FavorableSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, TrfCanvas, TrfPopCanvas, ImgMask);
}

void FavorableSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  // Taken also when the scene comes back to its own panels, so that a later entry does not act on it.
  const bool toCollections = std::exchange(GameDataCache::Instance().JumpToCS, false);
  if (!PanelManager::Instance().isStackEmpty(kScene)) {
    // A load after the scene cache let the scene go comes back to its panels, which show the doll they showed.
    if (tempDollWithArms) return;
    // OnExitScene dropped the pair, so it is made again from the kept id. If that doll cannot be
    // had any more, the stack is cleared below and the entry goes on like a fresh one.
    if (Doll* kept = OwnedDoll(FavorableSceneMedState::KeptCharId)) {
      tempDollWithArms = TempDollWithArms::OfOwned(*kept);
      return;
    }
    PanelManager::Instance().ClearStack(kScene);
  }
  // Goes before the asked-for doll. No panel is opened here; that happens when the reply reaches
  // GetCollectedStroyInfoBack.
  if (toCollections) return GetCollectedStroyInfo();
  Doll* doll = OwnedDoll(FavorableSceneMedState::CharId);
  if (!doll) return LoadPanel("FavorableTopView");
  // Set before the panel is loaded, since the favor panels take their doll from here.
  tempDollWithArms = TempDollWithArms::OfOwned(*doll);
  // LoadPanel only looks at whether the values are empty, so it is the presence of an entry, not
  // its content, that makes OpenView receive true.
  LoadPanel("FavorableView", {true});
}

void FavorableSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  if (name == "FavorableView") return View()->OpenView(!values.empty());
  // Built again after the scene cache let it go, the scene reopens only the top of its panels: a sub-view brings up
  // the view that it lies on.
  if (name == "FavorableInfoView" || name == "FavorableCVView" || name == "FavorableAVGView" ||
      name == "FavorableGiftView")
    View()->ShowUnder();
  if (name == "FavorableInfoView") return View()->OpenInfoView();
  if (name == "FavorableCVView") return View()->OpenCVView();
  if (name == "FavorableAVGView") return View()->OpenAVGView();
  if (name == "FavorableGiftView") return View()->OpenGiftView();
  if (name == "FavorableTopView") return TopView()->OpenView();
  // Reached only by names not handled above, so an opener registered under one of those would not
  // be called.
  if (auto open = Openers().find(name); open != Openers().end()) return open->second(*this, values);
  Log::Error("the favor scene has no panel \"{}\"", name);
  // No panel has opened for this name, so the user's input is let through again here.
  IgnoreUserAction(false);
}

void FavorableSceneController::OnExitScene() {
  // The id has to be read before the reset on the next line. Without a doll it becomes empty,
  // which OwnedDoll later answers with null.
  FavorableSceneMedState::KeptCharId = tempDollWithArms && tempDollWithArms->Doll ? tempDollWithArms->Doll->CharID : "";
  tempDollWithArms.reset();
  FromMainView = false;
}

void FavorableSceneController::GetCollectedStroyInfo() { NotificationHandler::Send("GetCollecteStoryInfo"); }

void FavorableSceneController::GetCollectedStroyInfoBack() { LoadPanel("CollecteStoryView", {}); }

// These accessors make the panel if it is not there yet, so they do not serve to test for it;
// FindView and FindSelectPop look without making anything.
FavorableTopView* FavorableSceneController::TopView() { return PanelAt<FavorableTopView>("FavorableTopView"); }
FavorableView* FavorableSceneController::View() { return PanelAt<FavorableView>("FavorableView"); }
FavorableSelectPop* FavorableSceneController::SelectPop() {
  return PanelAt<FavorableSelectPop>("FavorableSelectPop", true);
}
MarryConfirmPop* FavorableSceneController::ConfirmPop() { return PanelAt<MarryConfirmPop>("MarryConfirmPop", true); }
MarryFilePop* FavorableSceneController::FilePop() { return PanelAt<MarryFilePop>("MarryFilePop", true); }
MarryPop* FavorableSceneController::MoviePop() { return PanelAt<MarryPop>("MarryPop", true); }

// Null both when no such node has been made and when the node lacks the component.
template <class View>
View* FavorableSceneController::Made(const std::string& name, bool isPopup) const {
  const Node* parent = isPopup ? TrfPopCanvas.Get() : TrfCanvas.Get();
  const Ref<Node> node = parent->Find(name);
  return node ? node->Get<View>() : nullptr;
}

FavorableView* FavorableSceneController::FindView() const { return Made<FavorableView>("FavorableView", false); }
FavorableSelectPop* FavorableSceneController::FindSelectPop() const {
  return Made<FavorableSelectPop>("FavorableSelectPop", true);
}

bool FavorableSceneController::IsPopupShown() const {
  // A fixed list: popups that other features open through PanelAt do not count, and a new popup
  // has to be added here to be noticed.
  for (const char* name : {"FavorableSelectPop", "MarryConfirmPop", "MarryPop", "MarryFilePop"}) {
    if (const Ref<Node> pop = TrfPopCanvas->Find(name); pop && pop->IsActive()) return true;
  }
  return false;
}

Node* FavorableSceneController::PanelNodeAt(const std::string& name, bool isPopup, bool& isNew) {
  Node* parent = isPopup ? TrfPopCanvas.Get() : TrfCanvas.Get();
  // Cleared first and set only in the callback for a newly made node, so PanelAt runs Init once
  // per panel and not on later requests.
  isNew = false;
  return FindOrMake(*parent, name, fmt::format("Prefabs/{}/{}", kScene, name), [&](Node& made) {
    isNew = true;
    made.SetLocalScale(Vec3(1));
    if (auto* panel = made.Get<UIPanel>()) {
      // Names already set on the panel are kept; only empty ones are filled in.
      if (panel->PanelName.empty()) panel->PanelName = name;
      if (panel->SceneName.empty()) panel->SceneName = kScene;
    }
  });
}

}  // namespace velkars
