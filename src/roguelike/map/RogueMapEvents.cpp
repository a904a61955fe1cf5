// Opening a room: the request that reveals it and its neighbours, and the event that the server may put in it.
#include "app/Game.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "roguelike/hud/RoguelikeMainUI.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/room/RoguelikeEventBox.h"
#include "roguelike/team/RoguelikeChoices.h"

namespace velkars {

void RogueMapControl::EnterRoom(int index) {
  if (index < 0 || index >= static_cast<int>(CurMapData.size()) || CurMapData[index] != Room_Init) {
    return Log::Error("打开的房间状态不正确！");
  }
  std::vector<int> hidden;
  for (const int next : GetRoomLinkRoom(index, true)) {
    if (CurMapData[next] == Room_Hide) hidden.push_back(next);
  }
  EventMask->SetActive(true);
  NotificationHandler::Send("RoguelikeTriggerEvent", {SelectMap()->MapID, index, Join(hidden)});
}

void RogueMapControl::RoomOpened() {
  UpdateMapData(true, false);
  MyUI->MainUI->UpdateUI();
  // A room that the server left without an event goes on with the chain, or nothing would lift the mask.
  if (!CheckEvent()) {
    EventMask->SetActive(false);
    CheckSelectNext({});
  }
  MyUI->MainUI->UpdateUI();
}

bool RogueMapControl::CheckEvent() {
  if (CurEventRoom == -1) return false;
  Ref<RogueMapRoom> room = GetRoomData(CurEventRoom);
  // A room that waits on an event it does not name goes on as if there were none.
  const std::string event = room ? room->GetRoomEvent() : "";
  if (event.empty()) {
    Log::Error("事件房间没事件");
    return false;
  }
  EventMask->SetActive(true);
  CenterRoom(CurEventRoom, true, Callback<>(this, [this, event] {
               EventMask->SetActive(false);
               MyUI->MyEventBox()->OpenView({MyUI.Get(), &RoguelikeUIControl::SetMainScene}, event);
             }));
  return true;
}

void RogueMapControl::CheckSelectNext(const std::vector<int>& jobs) {
  if (!jobs.empty()) return MyUI->MySelectJob()->OpenView({MyUI.Get(), &RoguelikeUIControl::SetMainScene}, jobs);
  if (!CheckSelectChar()) CheckCreateEnemy();
}

}  // namespace velkars
