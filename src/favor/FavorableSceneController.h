#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/ApplicationFacade.h"
#include "app/scene/SceneRoot.h"

namespace velkars {

class FavorableSelectPop;
class FavorableTopView;
class FavorableView;
class MarryConfirmPop;
class MarryFilePop;
class MarryPop;
struct Settlement;
struct TempDollWithArms;

// The root of the favor scene. It makes every panel and popup of the scene on first use under
// "Prefabs/FavorableScene/", opens panels by name, chooses what the scene shows first and holds the doll that every
// favor panel shows.
//
// The scene also hosts panels of other features. They register how they open, so that the panel stack and the
// mediator reach them by name:
//
//   REGISTER_FAVORABLE_PANEL("CollecteStoryView", [](FavorableSceneController& root, const Body&) {
//     root.PanelAt<CollecteStoryView>("CollecteStoryView")->OpenView();  // Init runs once, when it is made.
//   });
//
// and they report themselves loaded (UIPanel::ReportLoaded). Popups of theirs are `root.PanelAt<T>(name, true)`.
// The replies of the story collections that the mediator passes on go to `CollectionHooks()`.
class FavorableSceneController : public SceneRoot {
 public:
  using PanelOpener = std::function<void(FavorableSceneController& root, const Body& values)>;

  // What the story collections do with the replies that reach the favor scene.
  struct Collections {
    // "UnlockStoryAvgBack" with code "1": the story that was unlocked.
    std::function<void(FavorableSceneController& root, const std::string& avgId)> StoryUnlocked;
    // "CSGachaboxSubmitBack": once its reward popup has closed and its settlement is applied.
    std::function<void(FavorableSceneController& root)> GachaDrawn;
  };

  static bool RegisterPanel(std::string name, PanelOpener open);
  static Collections& CollectionHooks();

  void InitializeScene() override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void OnExitScene() override;

  // Asks for the story collections; their reply opens the list.
  void GetCollectedStroyInfo();
  void GetCollectedStroyInfoBack();

  FavorableTopView* TopView();
  FavorableView* View();
  FavorableSelectPop* SelectPop();
  MarryConfirmPop* ConfirmPop();
  MarryFilePop* FilePop();
  MarryPop* MoviePop();
  // None until made.
  FavorableView* FindView() const;
  FavorableSelectPop* FindSelectPop() const;
  // Whether the doll choice or a marriage popup is made and shown.
  bool IsPopupShown() const;

  // The one instance of "Prefabs/FavorableScene/<name>", made on first use under the panels or the popups; a view
  // with an `Init` has it run then.
  template <class View>
  View* PanelAt(const std::string& name, bool isPopup = false) {
    bool isNew = false;
    auto* view = PanelNodeAt(name, isPopup, isNew)->template Require<View>();
    if constexpr (requires { view->Init(); }) {
      if (isNew) view->Init();
    }
    return view;
  }

  void Bind(Binder& bind) override;

  // The doll and arms that every favor panel shows; none before one is chosen.
  std::shared_ptr<TempDollWithArms> tempDollWithArms;
  // Shown while the wedding movie and its story play.
  Ref<Node> ImgMask;
  // Set by the story-collection list when it opens a collection; its view takes it to open on its first page.
  bool FromMainView = false;

 private:
  Node* PanelNodeAt(const std::string& name, bool isPopup, bool& isNew);
  template <class View>
  View* Made(const std::string& name, bool isPopup) const;

  Ref<Node> TrfCanvas, TrfPopCanvas;
};

// The favor scene's last doll, asked for with "FavorableScene"; empty when it was asked for none.
struct FavorableSceneMedState {
  static inline std::string CharId;
  // The doll shown when the scene was unloaded, for the panels that its next load comes back to.
  static inline std::string KeptCharId;
};

#define REGISTER_FAVORABLE_PANEL(name, ...)                                         \
  [[maybe_unused]] static const bool VELKARS_UNIQUE(kFavorablePanel, __COUNTER__) = \
      ::velkars::FavorableSceneController::RegisterPanel(name, __VA_ARGS__)

}  // namespace velkars
