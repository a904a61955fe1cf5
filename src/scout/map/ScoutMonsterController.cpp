/*
 * Places the run's monsters on the map's grid and plays out the squad's contact with them. Each
 * entry of `MonsterInfo` is split into an id, which finds the record that picks a template, and a
 * point key, which finds the place to stand; the whole entry is the key in `DicAllMonsters`. Every
 * frame the controller lets the monsters compare their point with the squad's. A match starts the
 * closing animation if a settlement is waiting, or else plays the explosion and refreshes the HUD,
 * and then the monster is removed. `Map` has to be set before entries are added.
 */
#include "scout/map/ScoutMonsterController.h"

#include "app/KeltoHelper.h"
#include "app/Shortcuts.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/world/Terrain.h"
#include "model/GameMainModel.h"
#include "model/player/Settlement.h"
#include "model/scout/ScoutDataProxy.h"
#include "scout/map/ScoutCameraMove.h"
#include "scout/map/ScoutMapController.h"
#include "scout/map/ScoutPlayerController.h"

namespace velkars {
namespace {

ScoutDataProxy& ScoutMonsterControllerScout() { return *Model().ScoutData(); }

}  // namespace

REGISTER_COMPONENT(ScoutMonster);
REGISTER_COMPONENT(ScoutMonsterController);

void ScoutMonster::SetData(const ScoutMonsterData* record, const std::string& key) {
  MonsterData = record;
  MonsterPoint = Map->MapPointCtr->GetPoint(key);
  if (!MonsterPoint) return;
  const Vec3 root = Map->MapRoot ? Map->MapRoot->Position() : Vec3(0);
  const Terrain* terrain = Terrain::Active();
  // The terrain is sampled in world space, so the root's position is added to the point's. With
  // ground at 2, `offsetY` 1.5 and no map offset, the monster stands at 3.5.
  const float ground = terrain ? terrain->SampleHeight(MonsterPoint->Position + root) : 0;
  GetNode()->SetLocalPosition(
      {MonsterPoint->Position.x, ground + offsetY + Map->OffsetTerrainY, MonsterPoint->Position.z});
  GetNode()->SetActive(!IsMonsterInFog());
}

// A monster without a point counts as fogged, so a refresh does not switch it on.
bool ScoutMonster::IsMonsterInFog() const { return !MonsterPoint || !Map->IsScouted(MonsterPoint->StrPoint); }

// Only switches on, so a monster once shown is not hidden again by a later refresh.
void ScoutMonster::SetBuildingOutFogShow() {
  if (!GetNode()->IsActive() && !IsMonsterInFog()) GetNode()->SetActive(true);
}

bool ScoutMonster::IsMeetPlayer() const {
  const auto* squad = Map->PlayerCtr->PlayerPoint;
  return MonsterPoint && squad && MonsterPoint->StrPoint == squad->StrPoint;
}

void ScoutMonster::MeetUpdate() {
  // Acts only when the meeting state changes, so a contact is not played again on each frame that
  // the squad stays.
  if (IsMeetPlayer() == IsMeet) return;
  IsMeet = !IsMeet;
  ScoutMonsterController& owner = *Map->MonsterCtr;
  // With a settlement waiting, touch input is closed before the death animation; the team and
  // knapsack are refreshed only when the run goes on.
  if (Map->TmpSettle()) {
    Map->Operate3DCtr->CanOperate(false);
    owner.ForceSettleAnim();
  } else {
    Map->PlayerCtr->PlayEffect_Explosion();
    Map->Hud().SetTeamData();
    Map->Hud().SetKnapsack();
  }
  // Taken by value: the point forgets its mark on the way.
  owner.DestroyOneMonster(MonsterPoint->Mark);
}

void ScoutMonsterController::Init() {
  DicAllMonsters.clear();
  ListMeetMonsters.clear();
}

void ScoutMonsterController::GenerateMonsters() {
  DicAllMonsters.clear();
  const auto& run = ScoutMonsterControllerScout().SpyMap;
  if (!run || run->MonsterInfo.empty()) return;
  for (const std::string_view entry : Split(run->MonsterInfo, ',')) AddEntry(std::string(entry));
}

void ScoutMonsterController::AddMonster2DicAllMonsters(const std::string& mark) { AddEntry(mark); }

bool ScoutMonsterController::AddEntry(const std::string& mark) {
  // An empty list splits into one empty entry, which names nothing to place.
  const std::size_t dash = mark.find('-');
  if (mark.empty() || dash == std::string::npos) return false;
  // The same entry can come again, because the squad's `EndMove` passes in the whole list after
  // each walk; a known one keeps its node.
  if (DicAllMonsters.contains(mark)) return true;
  // "12-3:4" gives the id "12" and the point key "3:4".
  const std::string id = mark.substr(0, dash);
  const std::string key = mark.substr(dash + 1);
  // The point gets its mark before the record is looked up, so it is marked even if no monster can
  // be built.
  Map->MapPointCtr->Add2DicMonster(key, id);
  const auto* found = ScoutMonsterControllerScout().ScoutMonsterDic.Find(id);
  const ScoutMonsterData* record = found ? found->get() : nullptr;
  if (ScoutMonster* monster = GenerateOneMonster(record, key)) {
    DicAllMonsters[mark] = monster;
  } else {
    Log::Debug("解析怪物skinid错误");
  }
  return true;
}

ScoutMonster* ScoutMonsterController::GenerateOneMonster(const ScoutMonsterData* record, const std::string& key) {
  if (!record) return nullptr;
  const std::string* path = record->SkinId == "Monster_Heavy"       ? &path_Heavy
                            : record->SkinId == "Monster_Shine"     ? &path_Shine
                            : record->SkinId == "Monster_Speed"     ? &path_Speed
                            : record->SkinId == "Monster_Boss"      ? &path_Boss
                            : record->SkinId == "Monster_BossShine" ? &path_BossShine
                                                                    : nullptr;
  // An unlisted skin ends as null, which `AddEntry` logs without adding to the dictionary.
  if (!path) return nullptr;
  Node* node = KeltoHelper::GeneratePerfabFromRes(*path, GetNode());
  if (!node) return nullptr;
  auto* monster = node->GetOrAdd<ScoutMonster>();
  // `SetData` reads the grid, the root and the fog through `Map`, so this comes first.
  monster->Map = Map;
  monster->SetData(record, key);
  return monster;
}

void ScoutMonsterController::RefreshMonsterOutFogShow() {
  for (auto& [mark, monster] : DicAllMonsters) {
    if (monster) monster->SetBuildingOutFogShow();
  }
}

void ScoutMonsterController::OnFrame() {
  if (!Map || !Map->PlayerCtr) return;
  // A meeting removes the monster, so the ones to test are taken first.
  std::vector<Ref<ScoutMonster>> monsters;
  for (auto& [mark, monster] : DicAllMonsters) monsters.push_back(monster);
  for (const Ref<ScoutMonster>& monster : monsters) {
    // An earlier meeting in this same loop may have destroyed a monster that the copied list still
    // holds.
    if (monster && !monster->GetNode()->IsDestroyPending()) monster->MeetUpdate();
  }
}

void ScoutMonsterController::DestroyOneMonster(std::string mark) {
  const auto found = DicAllMonsters.find(mark);
  if (found == DicAllMonsters.end()) return Log::Debug("当前点没有生成怪物");
  if (found->second) found->second->DestroyNode();
  DicAllMonsters.erase(found);
  // The grid knows the monster by its point alone, so the id and dash are cut off: "12-3:4"
  // becomes "3:4".
  Map->MapPointCtr->RemoveFromDicMonster(mark.substr(mark.find('-') + 1));
  if (std::ranges::find(ListMeetMonsters, mark) == ListMeetMonsters.end()) ListMeetMonsters.push_back(mark);
}

void ScoutMonsterController::ForceSettleAnim() {
  Map->PlayerCtr->PlayDeathAnimation();
  After(1.5f, [] {
    // The settlement is read when the delay ends, not when the animation starts.
    const auto settle = Model().ScoutData()->TmpSettle;
    SendNotification("ForceSettle", {"1", "ScoutMoveAndMeet", settle});
  });
}

void ScoutMonsterController::DestroyAll() {
  for (auto& [mark, monster] : DicAllMonsters) {
    if (monster) monster->DestroyNode();
  }
  DicAllMonsters.clear();
  ListMeetMonsters.clear();
}

}  // namespace velkars
