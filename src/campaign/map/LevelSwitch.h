#pragma once

#include <memory>
#include <vector>

#include "campaign/map/MapPanel.h"

namespace velkars {

class Button;
struct Sprite;
class Text;

// One difficulty of the active campaign. A tap saves it.
class LevelSwitchButton : public Component {
 public:
  // Shows, locks and selects the button as the campaign's levels ask.
  void SetData();
  void Bind(Binder& bind) override;

  int LevelID = 0;
  // The challenge list's buttons show the saved level only through the list they fill.
  bool ShowsSelection = true;

 private:
  void OnBtn();

  std::shared_ptr<Sprite> NormalSprite, SelectSprite;
  Ref<Button> Btn;
  Ref<Node> LockRoot;
};

// The active campaign's name and its difficulty buttons.
class MapInfoPanel : public Component {
 public:
  void SetData();
  void Bind(Binder& bind) override;

 private:
  Ref<Text> TxtName;
  std::vector<Ref<LevelSwitchButton>> SwitchBtn;
};

// The same choice as a panel of its own, with the campaign's description.
class LevelSwitchPanel : public MapPanel {
 public:
  void LoadPanel() override;
  void OnPanelClose() override;
  void Bind(Binder& bind) override;

 private:
  void OnBtnBack();

  Ref<MapInfoPanel> InfoPanel;
  Ref<Text> TxtDesc;
};

}  // namespace velkars
