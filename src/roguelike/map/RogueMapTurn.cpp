// The map's side of a round: ending it, the monsters' phase, closing it, the train lines' delivery and the breeding.
#include "app/Game.h"
#include "engine/core/Random.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeSimpleData.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapLinks.h"
#include "roguelike/map/RogueMapRoom.h"

namespace velkars {
namespace {

std::string Joined(const std::vector<int>& values) { return Join(values, ","); }

}  // namespace

void RogueMapControl::ChangeRoundOver() {
  EventMask->SetActive(true);
  NotificationHandler::Send("RoguelikeRoundEndPrepare", {SelectMapId});
}

void RogueMapControl::RoundOver() {
  std::vector<int> cut;
  const bool removed = !RoundRemoveBridge.empty();
  if (removed) {
    for (const int bridge : std::exchange(RoundRemoveBridge, {})) CurMapData[bridge] = VoidSpace;
    cut = CheckBaseLink(-1);
  }
  NotificationHandler::Send("RoguelikeRoundEnd", {SelectMapId, Joined(cut), removed});
}

std::vector<int> RogueMapControl::CheckBaseLink(int RemoveIndex) {
  return rogue_links::CheckBaseLink(*this, RemoveIndex);
}

bool RogueMapControl::RemoveBuild(const std::vector<int>& rooms) {
  // Each room breaks as it loses its building; the caller reads the map again.
  for (const int index : rooms) {
    if (Ref<RogueMapRoom> room = GetRoomData(index)) room->RemoveBuildStatus(true);
  }
  return !rooms.empty();
}

// The running lines whose route a trains can no longer follow stop at the delivery.
void RogueMapControl::TrainLineRoundCheck(float WaitTime) {
  EventMask->SetActive(true);
  const Body body{SelectMapId, rogue_links::BrokenTrainLines(*this, RogueData().UserRoguelikeTrainLineDic)};
  lineCheck_.Stop();
  if (WaitTime == 0) return NotificationHandler::Send("RoguelikeCollectTrainLine", body);
  lineCheck_ = After(WaitTime, [body] { NotificationHandler::Send("RoguelikeCollectTrainLine", body); });
}

// The entered rooms that breed report in a random order, with their rates.
void RogueMapControl::CheckCreateEnemy() {
  const RoguelikeMap* map = SelectMap();
  if (!map || map->MapState != Map_CreateEnemy) return;
  EventMask->SetActive(true);
  std::vector<Ref<RogueMapRoom>> candidates;
  for (int i = 0; i < static_cast<int>(CurMapData.size()); ++i) {
    Ref<RogueMapRoom> room = GetRoomData(i);
    if (room && CurMapData[i] != VoidSpace && room->Status == Room_Enter && room->MonsterGenerationRate > 0) {
      candidates.push_back(room);
    }
  }
  std::vector<int> rooms;
  std::vector<std::string> rates;
  while (!candidates.empty()) {
    const auto taken = candidates.begin() + Random::Shared().Range(0, static_cast<int>(candidates.size()));
    rooms.push_back((*taken)->Index);
    rates.push_back(fmt::format("{:.7g}", (*taken)->MonsterGenerationRate));
    candidates.erase(taken);
  }
  NotificationHandler::Send("RoguelikeMonsterGenerate", {SelectMapId, Joined(rooms), Join(rates, ",")});
}

}  // namespace velkars
