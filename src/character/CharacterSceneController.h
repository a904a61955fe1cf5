#pragma once

#include <array>
#include <functional>
#include <string>

#include "app/ApplicationFacade.h"
#include "app/scene/SceneRoot.h"

namespace velkars {

struct Arms;
class CharacterInfoView;
class CharacterSelectView;
class DollSortPop;
struct UpGrade;

// The root of the character scene. It makes every panel and popup of the scene on first use, opens panels by name,
// chooses what to show on entry, and computes the growth marks of the owned dolls that the cards show.
//
// Panels of other files of the scene register how they open, so that the panel stack, "ChangeCharacterScene" and the
// back step reach them by name:
//
//   REGISTER_CHARACTER_PANEL("BreakThroughView", [](CharacterSceneController& root, const Body&) {
//     root.PanelAt<BreakThroughView>("BreakThroughView", "CharacterBreakThroughPanel/BreakThroughView")
//         ->OpenView(root.CharId);
//   });
//
// The panel then reports itself loaded (UIPanel::ReportLoaded) when it is ready for input.
class CharacterSceneController : public SceneRoot {
 public:
  using PanelOpener = std::function<void(CharacterSceneController& root, const Body& values)>;

  static bool RegisterPanel(std::string name, PanelOpener open);
  static bool HasPanel(const std::string& name);

  void InitializeScene() override;
  // "CharacterInfoView" takes [right page, left page], (1, 0) when not given both.
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void OnExitScene() override;

  CharacterSelectView* SelectView();
  CharacterInfoView* InfoView();
  // The doll list, when it has been made and is shown.
  CharacterSelectView* ShownSelectView() const;
  DollSortPop* SelectSortPop();

  // The one instance of "Prefabs/CharacterScene/<path>", made on first use under the panels and named `name`.
  template <class View>
  View* PanelAt(const std::string& name, const std::string& path) {
    return PanelNodeAt(name, path, false)->template Require<View>();
  }
  // The same for a popup of the scene, made under the popup layer.
  template <class Pop>
  Pop* PopupAt(const std::string& name, const std::string& path) {
    return PanelNodeAt(name, path, true)->template Require<Pop>();
  }

  // The three growth marks of every owned doll.
  void UpdateAllArmsRedIcon();
  void PrepareUpDataForGoushi(const std::string& charId);
  void PrepareBreakDataForGoushi(const std::string& charId);
  void PrepareStackUpDataForGoushi(const std::string& charId);
  static bool CanUpgradeArms(const UpGrade& node);
  // The arms that the shown doll wears; none while the scene or the doll is missing.
  static const Arms* ShownArms();

  // The panel that the mediator was asked for, on the doll that it was asked for.
  void OpenFirstPanel();

  void Bind(Binder& bind) override;

  std::string CharId;  // The doll of the info view and the panels beside it.

  static constexpr std::array<const char*, 29> arrPoints{
      "1-1",  "1-2",  "1-3",  "1-4", "1-5", "1-6", "2-1", "2-2", "2-3", "2-4", "2-5", "2-6", "2-7",  "2-8", "2-9",
      "2-10", "2-11", "2-12", "3-1", "3-2", "3-3", "3-4", "3-5", "3-6", "3-7", "3-8", "3-9", "10-1", "10-2"};

 private:
  Node* PanelNodeAt(const std::string& name, const std::string& path, bool isPopup);

  Ref<Node> TrfPopCanvasRoot;
};

#define REGISTER_CHARACTER_PANEL(name, ...)                                         \
  [[maybe_unused]] static const bool VELKARS_UNIQUE(kCharacterPanel, __COUNTER__) = \
      ::velkars::CharacterSceneController::RegisterPanel(name, __VA_ARGS__)

}  // namespace velkars
