#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class Roguelike_ActionSkill;
class Roguelike_BaseProject;
class Roguelike_BuildSet;
class Roguelike_ChangeRound;
class Roguelike_CharView;
class Roguelike_CharacterInfo;
class Roguelike_EnemyGet;
class Roguelike_EventBox;
class Roguelike_GetBox;
class Roguelike_LineSettlement;
class Roguelike_ItemBox;
class Roguelike_MainUI;
class Roguelike_MainUI_Mini;
class Roguelike_OrderFactory;
class Roguelike_Menu;
class Roguelike_OverSettlement;
class Roguelike_PopItem;
class Roguelike_PopWindow;
class Roguelike_RoomBox;
class Roguelike_SetMode;
class Roguelike_Settlement;
class Roguelike_SettlementBattle;
class Roguelike_SetTrainLine;
class Roguelike_SelectChar;
class Roguelike_SelectGuard;
class Roguelike_SelectJob;
class Roguelike_SelectSkin;
class Roguelike_TeamInfo;
class Roguelike_Tip;
class Roguelike_ToBattle;
class Roguelike_TopBar;
class Roguelike_TrainShop;

// The owner of every view over the map of a run. The HUD and the round banner are part of the map's template; every
// other panel is made from "Prefabs/RoguelikeScene/NAME" the first time it is asked for and kept for the scene.
// Panels open each other only through these properties; the controller is reached as RogueUI().
class RoguelikeUIControl : public Component {
 public:
  // Where a panel is made: over the blur, on the pop-up layer, or beside the HUD (under the HUD's parent).
  enum class Layer { BlurUp, Pop, BesideHud };
  // Its place among its new siblings: an index from the first, or from the end (-1 last, -2 second from last...).
  static constexpr int kFirst = 0;
  static constexpr int kLast = -1;
  static constexpr int kSecondFromLast = -2;
  static constexpr int kThirdFromLast = -3;
  static constexpr int kAboveHud = 1000;  // Just above the HUD: the HUD's own index plus one.
  static constexpr int kAsMade = 1001;    // Left last, as it was instantiated.

  // The side inset of the HUD and the top bar on wide screens, in UI units.
  static inline float SceneIndentation = 50;
  // The inset for a screen of that size: 50 above an aspect of 1.9, else 0.
  static float IndentationFor(float width, float height);

  void Bind(Binder& bind) override;

  // Prepares the HUD for a freshly loaded map; the first read of the top bar makes it.
  void Init();
  void UpdateUI(bool Init);
  // The main view: the top bar and the back key open the pause menu.
  void SetMainScene();
  void ShowUI();
  void UpdateCharStatus();
  // A team save or a supply has come back: the HUD's team list, then the panel that made the change.
  void TeamSaved();
  void TeamSupplied();
  // A garrison has come back: the HUD's team list, then the room panel's garrison labels, which copy it.
  void TeamGarrisoned();
  void ShowBackMenu();
  // Destroys the top bar, the mini HUD, the order factory and the reward box; the rest stay until the scene goes.
  void SceneClose();

  // 0 none, 1 the event box is minimised, 2 the garrison choice; room taps are refused while it is not 0.
  int MiniPanel() const { return CurMiniMode; }
  void ChangeMiniMode(bool isEvent);
  void CloseMiniMode();
  void CloseOverChange();

  // The run's panels, in the order of their table. A panel joins with one property here and one line in the .cpp;
  // see docs/roguelike.md.
  Ref<Roguelike_MainUI_Mini> MyMini();
  Ref<Roguelike_TopBar> MyTopBar();
  Ref<Roguelike_TeamInfo> TeamInfo();
  Ref<Roguelike_Menu> MyMenu();
  Ref<Roguelike_CharView> MyCharView();
  Ref<Roguelike_CharacterInfo> MyCharacterInfo();
  Ref<Roguelike_EventBox> MyEventBox();
  Ref<Roguelike_Settlement> MySettlement();
  Ref<Roguelike_SettlementBattle> MySettlementBattle();
  Ref<Roguelike_SelectJob> MySelectJob();
  Ref<Roguelike_SelectChar> MySelectChar();
  Ref<Roguelike_ToBattle> MyToBattle();
  Ref<Roguelike_SelectGuard> MySelectGuard();
  Ref<Roguelike_RoomBox> MyRoomBox();
  Ref<Roguelike_BuildSet> MyBuildSet();
  Ref<Roguelike_SetTrainLine> MySetTrainLine();
  Ref<Roguelike_TrainShop> MyTrainShop();
  Ref<Roguelike_LineSettlement> MyLineSettlement();
  Ref<Roguelike_Tip> MyTip();
  Ref<Roguelike_EnemyGet> MyEnemyGet();
  Ref<Roguelike_SelectSkin> MySelectSkin();
  Ref<Roguelike_OrderFactory> MyOrderFactory();
  Ref<Roguelike_BaseProject> MyBaseProject();
  Ref<Roguelike_ActionSkill> MyActionSkill();
  Ref<Roguelike_GetBox> MyGetBox();
  Ref<Roguelike_OverSettlement> MyOverSettlement();
  Ref<Roguelike_ItemBox> MyItemBox();
  Ref<Roguelike_PopWindow> MyPopWindow();
  Ref<Roguelike_PopItem> MyPopItem();
  Ref<Roguelike_SetMode> MySetMode();
  // None until it has been made.
  Ref<Roguelike_MainUI_Mini> MadeMini() const { return m_Roguelike_MainUI_Mini; }

  Ref<Roguelike_MainUI> MainUI;
  Ref<Roguelike_ChangeRound> MyChangeRound;
  int TeamChangeMode = 0;   // Origin of the team edit: 0 the doll list, 1 team info, 2 the to-battle panel.
  int BaseProjectMode = 0;  // Sender of the research purchase: 0 the research tree, 1 the action skills.
  int CurMiniMode = 0;

 private:
  Ref<Roguelike_MainUI_Mini> m_Roguelike_MainUI_Mini;
  Ref<Roguelike_TopBar> m_Roguelike_TopBar;
  Ref<Roguelike_TeamInfo> m_Roguelike_TeamInfo;
  Ref<Roguelike_Menu> m_Roguelike_Menu;
  Ref<Roguelike_CharView> m_Roguelike_CharView;
  Ref<Roguelike_CharacterInfo> m_Roguelike_CharacterInfo;
  Ref<Roguelike_EventBox> m_Roguelike_EventBox;
  Ref<Roguelike_Settlement> m_Roguelike_Settlement;
  Ref<Roguelike_SettlementBattle> m_Roguelike_SettlementBattle;
  Ref<Roguelike_SelectJob> m_Roguelike_SelectJob;
  Ref<Roguelike_SelectChar> m_Roguelike_SelectChar;
  Ref<Roguelike_ToBattle> m_Roguelike_ToBattle;
  Ref<Roguelike_SelectGuard> m_Roguelike_SelectGuard;
  Ref<Roguelike_RoomBox> m_Roguelike_RoomBox;
  Ref<Roguelike_BuildSet> m_Roguelike_BuildSet;
  Ref<Roguelike_SetTrainLine> m_Roguelike_SetTrainLine;
  Ref<Roguelike_TrainShop> m_Roguelike_TrainShop;
  Ref<Roguelike_LineSettlement> m_Roguelike_LineSettlement;
  Ref<Roguelike_Tip> m_Roguelike_Tip;
  Ref<Roguelike_EnemyGet> m_Roguelike_EnemyGet;
  Ref<Roguelike_SelectSkin> m_Roguelike_SelectSkin;
  Ref<Roguelike_OrderFactory> m_Roguelike_OrderFactory;
  Ref<Roguelike_BaseProject> m_Roguelike_BaseProject;
  Ref<Roguelike_ActionSkill> m_Roguelike_ActionSkill;
  Ref<Roguelike_GetBox> m_Roguelike_GetBox;
  Ref<Roguelike_OverSettlement> m_Roguelike_OverSettlement;
  Ref<Roguelike_ItemBox> m_Roguelike_ItemBox;
  Ref<Roguelike_PopWindow> m_Roguelike_PopWindow;
  Ref<Roguelike_PopItem> m_Roguelike_PopItem;
  Ref<Roguelike_SetMode> m_Roguelike_SetMode;

  // Step 1 to 4 of making a panel: the live cached one, else a new one placed as the table says; Init where it has one.
  template <class P>
  Ref<P> Cached(Ref<P>& slot, std::string_view name, Layer layer, int place) {
    if (slot && !slot->GetNode()->IsDestroyPending()) return slot;
    slot = MakePanel(name, layer, place)->template Require<P>();
    if constexpr (requires(P& panel) { panel.Init(); }) slot->Init();
    return slot;
  }
  Node* MakePanel(std::string_view name, Layer layer, int place);
  void Forget(Ref<Component> panel);

  BackKeyHold key_{this};
  std::vector<Ref<Node>> placedFirst_;  // The panels put first among their siblings, which stand under the rest.
};

}  // namespace velkars
