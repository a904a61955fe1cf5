#pragma once

#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "app/scene/SceneRoot.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class CanvasGroup;
class CharFileViewController;
class DollFileLoader;
class DollFileSortPanel;
class Image;
class RecyclingList;
class Text;
class Toggle;

// The root of the doll files: the list of every arms, its filters, and one arms' file.
class DollFileSceneController : public SceneRoot {
 public:
  static constexpr char kSelect[] = "DollSelectPanel", kDetail[] = "DollDetailPanel";
  static constexpr char kAllNations[] = "11111", kAllTypes[] = "1111111";

  void OnEnterScene();
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void InitializeScene() override;

  Ref<class DollFileSelectViewController> DollSelectView;
  Ref<CharFileViewController> DollFileView;
  Ref<DollFileSortPanel> SortPanel;
  // One character a nationality, or a unit type: "1" lets it through.
  std::string NationSort = kAllNations, TypeSort = kAllTypes;

  void Bind(Binder& bind) override;
};

// The cards of the arms that pass the filters.
class DollFileLoader : public Component {
 public:
  void LoadDollFileCard();
  void DestroyAllCards();

  const std::vector<std::string>& Shown() const { return shown_; }

  void Bind(Binder& bind) override;

 private:
  Ref<RecyclingList> Srect;
  Ref<Node> ImgEmpty;
  std::vector<std::string> shown_;
};

// The list of arms.
class DollFileSelectViewController : public UIPanel {
 public:
  void LoadPanel() { OpenView(); }
  void OpenView();
  void CloseView();
  void OnPanelClose() override;
  void OnBtnSort();

  Ref<DollFileLoader> Loader;

  void Bind(Binder& bind) override;

 private:
  Ref<Node> Root;
  Ref<CanvasGroup> RootCG;
};

// The nation and unit type filters of the list.
class DollFileSortPanel : public Component {
 public:
  static std::string ToggleStateToBinString(const std::vector<Ref<Toggle>>& toggles);

  void OpenView();
  void CloseView();
  void OnBtnReset();
  void OnBtnConfirm();

  void Bind(Binder& bind) override;

 private:
  Ref<Node> Root;
  Ref<CanvasGroup> RootCG;
  std::vector<Ref<Toggle>> NationToggles, TypeToggles;
  std::vector<Ref<Text>> TxtToggles;
  BackKeyHold key_{this};
};

}  // namespace velkars
