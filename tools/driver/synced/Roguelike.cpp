/*
 * Reports the state of the current roguelike map as one synced member, with its resources and
 * rooms each joined into a single text.
 */
#include "engine/core/Strings.h"
#include "model/GameMainModel.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "tools/driver/ServerVerbs.h"

namespace velkars {
namespace {

// The run in progress: its map's state, round, resources and the status of every room.
Json Roguelike() {
  const RoguelikeDataProxy& rogue = *GameMainModel::Instance().RoguelikeData();
  // There are three outcomes: a marker while the data is not loaded, an empty object when it is
  // loaded but no map is current, and the full object otherwise.
  if (!rogue.IsDataLoad) return NotLoaded();
  const RoguelikeMap* map = rogue.GetNowRoguelikeMap();
  if (!map) return Json::Object();
  std::vector<std::string> rooms;
  for (const auto& room : map->UserRoguelikeRooms) {
    // Rooms whose type is 0 or less are left out. Room 4 in state 2 reads "4:2".
    if (room->RoomType > 0) rooms.push_back(fmt::format("{}:{}", room->RoomIndex, room->State));
  }
  return Json::Object({{"map", map->MapID},
                       {"state", map->MapState},
                       {"round", map->Rounds},
                       {"resources", Join(std::vector<int>{map->Part, map->BuildingMaterial, map->Victory, map->Railway,
                                                           map->CmdMaterial})},
                       {"rooms", Join(rooms)}});
}

[[maybe_unused]] const bool kRoguelikeRegistered = AddSyncedMember("roguelike", Roguelike);

}  // namespace
}  // namespace velkars
