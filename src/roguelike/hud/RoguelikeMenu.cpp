/*
 * Runs the pause menu on top of Roguelike_Panel, which handles the blur, the back key and the
 * return to the earlier view.
 */
#include "roguelike/hud/RoguelikeMenu.h"

#include "app/Game.h"
#include "app/topbar/TopBarManager.h"
#include "roguelike/hud/RoguelikePopWindow.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_Menu);

void Roguelike_Menu::Bind(Binder& bind) { BIND(bind, CloseView, Back_Save, Back_Over); }

void Roguelike_Menu::Init() { GetNode()->SetActive(false); }

void Roguelike_Menu::OpenView(Callback<> Before) { OpenFrom(std::move(Before)); }

// The bar's back button and the back key both close the menu.
void Roguelike_Menu::SetCurPanel() { ShowOnTop(RogueLikeTopBar::Menu, {this, &Roguelike_Menu::CloseView}); }

void Roguelike_Menu::CloseView() { CloseToBefore(); }

void Roguelike_Menu::Back_Save() {
  // Closing first ends the blur and gives the key back before the run is left.
  CloseView();
  TopBarManager::Instance().RetrunHome();
}

// The cancel action is empty, so refusing leaves the menu open; confirming closes it and then ends
// the run.
void Roguelike_Menu::Back_Over() {
  RogueUI().MyPopWindow()->OpenWindows(
      ResMgr::GetCodeTxt("provak_RLM_87",
                         "放弃远征将以现有分数进行结算，\n是否确认<color=#ffc600>放弃本次远征</color>？"),
      {this,
       [this] {
         CloseView();
         RogueMapControl::Instance->RoguelikeOver();
       }},
      {}, {this, &Roguelike_Menu::CloseView}, true);
}

}  // namespace velkars
