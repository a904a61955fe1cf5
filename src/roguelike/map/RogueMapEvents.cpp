// Opening a room: the request that reveals it and its neighbours, and the event that the server may put in it.
#include "app/Game.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"

namespace velkars {

void RogueMapControl::EnterRoom(int index) {
  if (index < 0 || index >= static_cast<int>(CurMapData.size()) || CurMapData[index] != Room_Init) {
    return Log::Error("room {} cannot be opened in its state", index);
  }
  std::vector<int> hidden;
  for (const int next : GetRoomLinkRoom(index, true)) {
    if (CurMapData[next] == Room_Hide) hidden.push_back(next);
  }
  EventMask->SetActive(true);
  NotificationHandler::Send("RoguelikeTriggerEvent", {SelectMap()->MapID, index, Join(hidden)});
}

bool RogueMapControl::CheckEvent() {
  if (CurEventRoom == -1) return false;
  const RogueMapRoom* room = GetRoomData(CurEventRoom);
  // A room that waits on an event it does not name goes on as if there were none.
  if (!room || room->GetRoomEvent().empty()) {
    Log::Info("room {} waits on an event that it does not name", CurEventRoom);
    return false;
  }
  EventMask->SetActive(true);
  CenterRoom(CurEventRoom, true, Callback<>(this, [this] { EventMask->SetActive(false); }));
  return true;
}

}  // namespace velkars
