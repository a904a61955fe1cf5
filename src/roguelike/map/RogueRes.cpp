#include "roguelike/map/RogueRes.h"

#include "app/Game.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "roguelike/RoguelikeSceneController.h"

namespace velkars {

REGISTER_COMPONENT(RogueRes);

namespace {

std::string RunBundle() {
  const auto& root = RoguelikeSceneController::Instance;
  return fmt::format("rogue_res_{}", root ? root->ResType : 1);
}

}  // namespace

void RogueRes::InitRes() {
  for (const auto& [id, monster] : Model().RoguelikeData()->RoguelikeMonsterDic) {
    if (!Enemy_Res.Find(monster->MonsterSkin)) GetEnemyRes(monster->MonsterSkin);
  }
}

Template RogueRes::GetEnemyRes(const std::string& SkinID) {
  if (const Template* loaded = Enemy_Res.Find(SkinID); loaded && *loaded) return *loaded;
  Template model = ResMgr::GetTemplate(SkinID, RunBundle());
  if (!model) {
    Log::Error("the run's bundle has no monster model {}", SkinID);
    return {};
  }
  Enemy_Res.Set(SkinID, model);
  return model;
}

}  // namespace velkars
