// The map's side of a round: ending it, the monsters' phase, closing it, the train lines' delivery and the breeding.
#include "app/Game.h"
#include "engine/core/Random.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeSimpleData.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"

namespace velkars {
namespace {

RoguelikeDataProxy& Rogue() { return *Model().RoguelikeData(); }

std::string Joined(const std::vector<int>& values) { return Join(values, ","); }

}  // namespace

void RogueMapControl::ChangeRoundOver() {
  EventMask->SetActive(true);
  NotificationHandler::Send("RoguelikeRoundEndPrepare", {SelectMapId});
}

bool RogueMapControl::CheckEvent() {
  for (int i = 0; i < static_cast<int>(CurMapData.size()); ++i) {
    const RogueMapRoom* room = GetRoomData(i);
    if (!room || CurMapData[i] != Room_Explore) continue;
    if (!room->RoomStatus || room->RoomStatus->EventID.empty()) {
      Log::Debug("事件房间没事件");
      return false;
    }
    return true;
  }
  return false;
}

// Without a monster that can still act, the phase is over at once.
void RogueMapControl::CheckEnemyRun() {
  EventMask->SetActive(true);
  RoundOver();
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
  if (RemoveIndex != -1) CurMapData[RemoveIndex] = Room_Enter;
  std::vector<int> reached;
  GetRoomLinkType(m_StartIndex, Room_Build, reached);
  std::vector<int> cut;
  for (int i = 0; i < static_cast<int>(CurMapData.size()); ++i) {
    if (CurMapData[i] == Room_Build && IsRoomCell(i) && i != m_StartIndex &&
        std::ranges::find(reached, i) == reached.end()) {
      cut.push_back(i);
    }
  }
  return cut;
}

bool RogueMapControl::RemoveBuild(const std::vector<int>& rooms) {
  for (const int index : rooms) {
    if (RogueMapRoom* room = GetRoomData(index); room && CurMapData[index] == Room_Build) {
      CurMapData[index] = Room_Enter;
      room->UpdateStatus(Room_Enter);
    }
  }
  return !rooms.empty();
}

bool RogueMapControl::CheckLinkStatus(int StartRoom, std::vector<int>& CheckList) const {
  std::erase(CheckList, StartRoom);
  if (CheckList.empty()) return true;
  for (const int next : GetRoomLinkRoom(StartRoom, true)) {
    if (std::ranges::find(CheckList, next) != CheckList.end() && CheckLinkStatus(next, CheckList)) return true;
  }
  return false;
}

// The running lines whose route a trains can no longer follow stop at the delivery.
void RogueMapControl::TrainLineRoundCheck(float WaitTime) {
  EventMask->SetActive(true);
  std::vector<int> broken;
  for (const auto& [id, line] : Rogue().UserRoguelikeTrainLineDic) {
    if (line->State != 1 || line->RoomIndexArray.empty()) continue;
    std::vector<int> rooms = line->RoomIndexArray;
    if (!CheckLinkStatus(rooms.front(), rooms)) broken.push_back(line->TrainLineid);
  }
  const Body body{SelectMapId, Joined(broken)};
  lineCheck_.Stop();
  if (WaitTime == 0) return NotificationHandler::Send("RoguelikeCollectTrainLine", body);
  lineCheck_ = After(WaitTime, [body] { NotificationHandler::Send("RoguelikeCollectTrainLine", body); });
}

// The entered rooms that breed report in a random order, with their rates.
void RogueMapControl::CheckCreateEnemy() {
  const RoguelikeMap* map = SelectMap();
  if (!map || map->MapState != Map_CreateEnemy) return;
  EventMask->SetActive(true);
  std::vector<RogueMapRoom*> candidates;
  for (int i = 0; i < static_cast<int>(CurMapData.size()); ++i) {
    RogueMapRoom* room = GetRoomData(i);
    if (room && CurMapData[i] != VoidSpace && room->Status == Room_Enter && room->MonsterGenerationRate > 0) {
      candidates.push_back(room);
    }
  }
  std::vector<int> rooms;
  std::vector<std::string> rates;
  while (!candidates.empty()) {
    const auto taken = candidates.begin() + Random::Shared().Range(0, static_cast<int>(candidates.size()));
    rooms.push_back((*taken)->Index);
    rates.push_back(fmt::format("{}", (*taken)->MonsterGenerationRate));
    candidates.erase(taken);
  }
  NotificationHandler::Send("RoguelikeMonsterGenerate", {SelectMapId, Joined(rooms), Join(rates, ",")});
}

// The new monsters have nothing to show yet but the map given back to the player.
void RogueMapControl::ShowCreateEnemy() { EventMask->SetActive(false); }

}  // namespace velkars
