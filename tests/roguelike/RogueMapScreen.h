#pragma once

#include <vector>

#include "engine/core/Strings.h"
#include "engine/mvc/Notification.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "roguelike/gen/RogueLoading.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {

// The map panel on its own, on the sample's 5 x 5 map, with a loading screen that does not pause.
class RogueMapScreen : public ScreenTest {
 protected:
  RogueMapScreen() : map(Open<RogueMapControl>("Prefabs/RoguelikeScene/Roguelike_Map")) {
    map.SelectMapId = "RM1";
    map.MyLoading->WaitTime = 0;
  }

  // Runs the loading screen's steps and answers the start request that they end in.
  Notification Generate() {
    map.MyLoading->CreateLoading(true);
    map.MyLoading->Set_DataMap([this] { map.CreateMap(); });
    StepFor(2);
    for (const Notification& note : TakeSent()) {
      if (note.Name() == "RoguelikeStart") return note;
    }
    ADD_FAILURE() << "no start was sent";
    return Notification("");
  }

  // The run as the server would keep it: the layout sent, every room hidden but the start.
  void Store(const Notification& start) {
    RoguelikeMap& record = Record();
    record.MapShape = start.Text(1);
    record.MapDetail = start.Text(2);
    record.MapState = 1;
    record.UserRoguelikeRooms.clear();
    int index = 0;
    for (const int code : SplitInts(start.Text(2))) {
      auto& room = *record.UserRoguelikeRooms.emplace_back(std::make_shared<RoguelikeRoomSimpleData>());
      room.RoomIndex = index++;
      room.RoomType = code;
      room.State = code == RogueMapGrid::Room_Base ? RogueMapGrid::Room_Build : RogueMapGrid::Room_Hide;
      room.RoomID = code > 0 ? fmt::format("RR{}", code) : "";
    }
  }

  RoguelikeMap& Record() { return *model.RoguelikeData()->GetRoguelikeMap("RM1"); }

  std::vector<int> Looks() const {
    std::vector<int> looks;
    for (const Ref<RoguelikePoint>& point : map.MapDataList) {
      if (auto room = point.As<RogueMapRoom>()) looks.push_back(room->CubeLevel);
    }
    return looks;
  }

  RogueMapControl& map;
};

}  // namespace velkars
