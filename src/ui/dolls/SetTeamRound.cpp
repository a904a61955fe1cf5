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

}  // namespace velkars
