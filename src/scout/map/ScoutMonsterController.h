#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "scout/map/ScoutPoint.h"

namespace velkars {

class ScoutMapController;
struct ScoutMonsterData;

// One monster standing on a grid point; it shows once its point has left the fog and is met when the squad stands
// on it.
class ScoutMonster : public Component {
 public:
  void SetData(const ScoutMonsterData* record, const std::string& key);
  bool IsMonsterInFog() const;
  void SetBuildingOutFogShow();
  bool IsMeetPlayer() const;
  // The meeting test, each frame, from the controller.
  void MeetUpdate();

  const ScoutMonsterData* MonsterData = nullptr;
  AStar::Scout_Point* MonsterPoint = nullptr;
  bool IsMeet = false;
  float offsetY = 1.5f;
  Ref<ScoutMapController> Map;
};

// The monsters that the server lists in the run's `MonsterInfo`, as "id-column:row" entries.
class ScoutMonsterController : public Component {
 public:
  void Init();
  void GenerateMonsters();
  ScoutMonster* GenerateOneMonster(const ScoutMonsterData* record, const std::string& key);
  void AddMonster2DicAllMonsters(const std::string& mark);
  void RefreshMonsterOutFogShow();
  void DestroyOneMonster(std::string mark);
  void ForceSettleAnim();
  void DestroyAll();

  std::map<std::string, Ref<ScoutMonster>> DicAllMonsters;
  std::vector<std::string> ListMeetMonsters;
  std::string path_Boss = "Prefabs/ScoutScene/Monsters/Monster_Boss";
  std::string path_BossShine = "Prefabs/ScoutScene/Monsters/Monster_BossShine";
  std::string path_Heavy = "Prefabs/ScoutScene/Monsters/Monster_Heavy";
  std::string path_Shine = "Prefabs/ScoutScene/Monsters/Monster_Shine";
  std::string path_Speed = "Prefabs/ScoutScene/Monsters/Monster_Speed";
  Ref<ScoutMapController> Map;  // Set by the map.

 protected:
  void OnFrame() override;

 private:
  // False for an empty entry, which names no monster.
  bool AddEntry(const std::string& mark);
};

}  // namespace velkars
