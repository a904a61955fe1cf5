#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/ApplicationFacade.h"
#include "app/panel/UIPanel.h"

namespace velkars {

class CanvasGroup;
class CharacterDownCtrl;
class CharacterImgCtrl;
class CharacterInfoCtrl;
class CharacterLeftlCtrl;
class Image;

// The main panel of the character scene for one doll, the root's CharId, with her current arms: the right column of
// attributes and of skills and jobs, the left column of entries, the doll picture and the bottom bar. The side panels
// of the left column's modes are made inside the view on first use and go when it closes.
class CharacterInfoView : public UIPanel {
 public:
  enum LeftState { kMain = 0, kEquipment = 1, kCtSlots = 2, kSuits = 3 };

  // How the side panel of a left mode opens; the files of those panels register it:
  //   REGISTER_CHARACTER_SIDE_PANEL(CharacterInfoView::kCtSlots, [](CharacterInfoView& view) {
  //     view.SidePanel<CharacterCtLeftCtrl>("CharacterCtLeftPanel")->OpenView();
  //   }, close, reset);
  // The left column offers a mode only once its side panel is registered.
  // `reset` draws the panel again after its request was answered, refused included; it may be left empty.
  using SideOpener = std::function<void(CharacterInfoView& view)>;
  static bool RegisterSidePanel(int leftState, SideOpener open, SideOpener close, SideOpener reset = nullptr);
  static bool HasSidePanel(int leftState);
  void OpenSidePanel(int leftState);
  void CloseSidePanel(int leftState);
  void ResetSidePanel(int leftState);

  void Init();
  // Right page 1 attributes or 2 skills and jobs; left page as LeftState.
  void OpenView(int rightState, int leftState);
  // After the root's CharId changed: 1 steps to the next doll, 2 to the previous, 0 shows her in place.
  void ReLoadDoll(bool changeChar, int changeType);
  // Hides every part and destroys the side panels, before the view makes way for another panel or scene.
  void ClosePanelAll();
  void OnPanelClose() override;

  // "Prefabs/CharacterScene/<path>", made in the view on first use.
  template <class Side>
  Side* SidePanel(const std::string& path) {
    return SideNode(path)->template Require<Side>();
  }

  void Bind(Binder& bind) override;

  int CurrRightState = 1;
  int CurrLeftState = kMain;
  Ref<CanvasGroup> CharacterBgPanelCGRoot;
  Ref<CharacterImgCtrl> ImgCtrl;
  Ref<CharacterInfoCtrl> InfoCtrl;
  Ref<CharacterLeftlCtrl> LeftCtrl;
  Ref<CharacterDownCtrl> DownCtrl;
  Ref<Node> ImageBg;

 private:
  Routine OpenTwieen();
  Ref<Node> SideNode(const std::string& path);

  Ref<Node> TrfSideRoot;
  std::map<std::string, Ref<Node>> sides_;
  RoutineHandle opening_;
};

#define REGISTER_CHARACTER_SIDE_PANEL(state, ...)                                  \
  [[maybe_unused]] static const bool VELKARS_UNIQUE(kCharacterSide, __COUNTER__) = \
      ::velkars::CharacterInfoView::RegisterSidePanel(state, __VA_ARGS__)

}  // namespace velkars
