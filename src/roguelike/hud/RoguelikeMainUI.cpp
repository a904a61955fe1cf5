#include "roguelike/hud/RoguelikeMainUI.h"

#include "app/Game.h"
#include "engine/ui/Ui.h"
#include "roguelike/team/RoguelikeTeamList.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_MainUI);

void Roguelike_MainUI::Bind(Binder& bind) { BIND(bind, MyCG, TeamList); }

void Roguelike_MainUI::Init() {
  GetNode()->SetActive(true);
  MyCG->SetAlpha(0);
  TeamList->Init();
}

void Roguelike_MainUI::ShowUI(float AnimTime) {
  MyUIAnim.Kill();
  MyUIAnim = Tween::Sequence(this).Insert(0.2f, Tween::Fade(MyCG, 1, AnimTime));
}

void Roguelike_MainUI::UpdateUI() { TeamList->UpdateTeamInfo(false); }

void Roguelike_MainUI::UpdateCharStatus() { TeamList->UpdateTeamInfo(true); }

void Roguelike_MainUI::HideMainUI(bool isHide, bool) {
  HideAnim.Kill();
  MyCG->blocksRaycasts = !isHide;
  HideAnim = Tween::Fade(MyCG, isHide ? 0 : 1, 0.5f);
}

void Roguelike_MainUI::Close() { MyUIAnim.Kill(); }

}  // namespace velkars
