#include "roguelike/hud/RoguelikePanel.h"

#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/room/RogueBlur.h"

namespace velkars {

void Roguelike_Panel::OpenFrom(Callback<> before) {
  if (behind_ == Behind::Blur) RunBlur(true);
  BeforeBack = std::move(before);
  SetCurPanel();
}

void Roguelike_Panel::ShowOnTop(RogueLikeTopBar mode, Callback<> bar, Callback<> key) {
  GetNode()->SetActive(true);
  key_.Take(std::move(key));
  // The doll's page also opens from the lobby, where no run's bar stands.
  if (Ref<RoguelikeUIControl> ui = MadeRogueUI()) ui->MyTopBar()->SetTopBar(mode, std::move(bar));
}

void Roguelike_Panel::CloseToBefore() {
  if (behind_ == Behind::Blur) RunBlur(false);
  key_.GiveBack();
  BeforeBack();
  GetNode()->SetActive(false);
}

}  // namespace velkars
