#include "roguelike/hud/RoguelikeChangeRound.h"

#include "app/Game.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_ChangeRound);

void Roguelike_ChangeRound::Init() { GetNode()->SetActive(false); }

}  // namespace velkars
