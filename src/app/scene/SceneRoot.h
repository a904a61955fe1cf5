#pragma once

#include <string>

#include "engine/mvc/Notification.h"
#include "engine/scene/Component.h"

namespace velkars {

class UIPanel;

// Base of the component on each scene's node tagged "Root". It makes the scene's panels and opens them by name.
class SceneRoot : public Component {
 public:
  // A panel calls this when it is ready for input.
  virtual void LoadComplete(UIPanel* panel);
  // Blocks input, loads the top bar and pushes the name. An override calls this, then opens the panel, which must
  // call ReportLoaded: a panel that has not within a few seconds, waiting for the server aside, is a logged error.
  virtual void LoadPanel(const std::string& name, const Body& values = {});
  // Runs each time the scene becomes the current one. An override calls this too.
  virtual void InitializeScene();
  virtual void OnExitScene() {}

  Ref<UIPanel> ActivePanel() const;

  // The one instance of "Prefabs/<SceneName>/<name>", made under PanelRoot when it is first asked for.
  template <class View>
  View* Panel(const std::string& name) {
    return PanelNode(name)->Require<View>();
  }
  // None until it has been made.
  template <class View>
  View* FindPanel(const std::string& name) const {
    const Ref<Node> node = FindPanelNode(name);
    return node ? node->Get<View>() : nullptr;
  }

  void Bind(Binder& bind) override;

  std::string SceneName;
  Ref<Node> PanelRoot;  // The root's own node unless the template names another.
  Ref<UIPanel> m_ActivePanel;
  bool isLoading = false;

 protected:
  // For a scene whose arrival opens its first panel itself, called from InitializeScene: loaded again after the scene
  // cache let it go, it forgets the panels it had open, which went with it, and so opens as on a first entry.
  void ForgetPanelsOfEarlierLoad();

 private:
  RoutineHandle awaitingReport_;
  bool isInitialized_ = false;

 private:
  Routine AwaitReport(std::string panel);
  Ref<Node> PanelNode(const std::string& name);
  Ref<Node> FindPanelNode(const std::string& name) const;
};

}  // namespace velkars
