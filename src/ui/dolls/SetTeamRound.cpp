/*
 * Fills a token with an arms picture, an enemy picture or a class icon, all in the same image, and
 * spaces the tokens that share a cell.
 */
#include "ui/dolls/SetTeamRound.h"

#include "app/Game.h"
#include "app/UnitLabels.h"

namespace velkars {

REGISTER_COMPONENT(SetTeamRound);

void SetTeamRound::Bind(Binder& bind) { BIND(bind, Avatar_Image, TxtCount); }

void SetTeamRound::SetData(const std::string& skinId, bool isEnemy) {
  if (isEnemy) return ResMgr::ShowEnemyPicture(Avatar_Image.Get(), skinId, EnemyResourceType::Avatar_Card);
  ResMgr::ShowArmPicture(Avatar_Image.Get(), skinId, ArmResourceType::Avatar_C);
}

void SetTeamRound::SetEnemyData(int enemyClass, int resistance) {
  Avatar_Image->SetSprite(ResMgr::GetIcon(ChangeUnitTypeforIconName(enemyClass, resistance)));
}

void SetTeamRound::SetCount(int count) { TxtCount->SetNumber(count); }

void SpreadRoundTokens(const Node& row) {
  constexpr float kStep = 52;
  for (const Node* cell : row.Children()) {
    const int gaps = cell->ChildCount() - 1;
    // A cell 156 high gives 3 tokens the full step of 52, but 5 tokens (156 - 52) / 4 = 26, so y
    // runs from 52 down to -52. One token stays at 0, and an empty cell skips the loop.
    const float step = gaps > 0 ? std::min(kStep, (cell->Height() - kStep) / gaps) : 0;
    for (int index = 0; index <= gaps; ++index)
      cell->Child(index)->SetAnchoredPosition({0, (gaps / 2.0f - index) * step});
  }
}

}  // namespace velkars
