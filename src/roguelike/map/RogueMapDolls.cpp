// The views of the run's dolls that the run's lists, teams and details read.
#include "app/Game.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollInfo.h"
#include "model/roguelike/RoguelikeMap.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/team/RoguelikeChoices.h"
#include "roguelike/team/RoguelikeTeamRules.h"

namespace velkars {

// Keeps a cache of doll views in step with the run's data, and works out which dolls or jobs the
// player still has to choose. Lookups read only the cache, so a doll whose data has changed shows
// its old view until one of the two rebuilds runs. The choice half reads the selected map and its
// rooms instead, and puts the room whose event waits before a scan in index order.
std::shared_ptr<RoguelikeDollInfo> RogueMapControl::UpdateDoll(const std::string& charId) {
  std::shared_ptr<RoguelikeDollInfo> view = RoguelikeDollInfo::GetRoguelikeDollInfo(charId);
  if (!view) {
    RogueDollDic.erase(charId);
    return nullptr;
  }
  RogueDollDic.Set(charId, view);
  return view;
}

std::shared_ptr<RoguelikeDollInfo> RogueMapControl::FindDoll(const std::string& charId) const {
  const auto* doll = RogueDollDic.Find(charId);
  return doll ? *doll : nullptr;
}

std::optional<int> RogueMapControl::DollKind(const std::string& charId) const {
  const auto doll = FindDoll(charId);
  return doll ? std::optional<int>(doll->CharType) : std::nullopt;
}

// Clearing first drops dolls that have left the run; callers holding an old view keep it alive,
// but it is no longer the cached one.
void RogueMapControl::UpdateDoll() {
  RogueDollDic.clear();
  for (const auto& [id, doll] : Model().RoguelikeData()->UserRoguelikeCharDic) {
    if (auto view = RoguelikeDollInfo::GetRoguelikeDollInfo(id)) RogueDollDic.Set(id, std::move(view));
  }
}

bool RogueMapControl::CheckSelectChar() {
  const RoguelikeMap* map = SelectMap();
  if (!map || map->RoleOptions.empty()) return false;
  // A choice with no doll on it could be neither made nor left, so the round goes on without it.
  if (rogue_team::ParseRoleOffer(map->RoleOptions).Ids.empty()) {
    Log::Error("the role offer \"{}\" names no doll", map->RoleOptions);
    return false;
  }
  // The view gets the raw offer text, as the parse above only tests that it names a doll.
  // Returning true then keeps CheckSelectNext from going on to CheckCreateEnemy.
  MyUI->MySelectChar()->OpenView({MyUI.Get(), &RoguelikeUIControl::SetMainScene}, map->RoleOptions);
  return true;
}

int RogueMapControl::JobRoom(const std::vector<int>& jobs) const {
  if (CurEventRoom >= 0 && CheckJobSelect(CurEventRoom) == jobs) return CurEventRoom;
  for (int i = 0; i < static_cast<int>(MapDataList.size()); ++i) {
    Ref<RogueMapRoom> room = GetRoomData(i);
    // Lists must match in order and length, and the lowest index wins: if rooms 2 and 5 both give
    // {1, 3}, the answer is 2.
    if (room && room->RoomStatus && !room->RoomStatus->ChoiceInfo.empty() && CheckJobSelect(i) == jobs) return i;
  }
  // With no match this may be -1, so callers must check it before using it as an index.
  return CurEventRoom;
}

std::vector<int> RogueMapControl::PendingJobs() const {
  // A waiting event room settles the answer even when its list is empty; other rooms' jobs are
  // then not looked at.
  if (CurEventRoom >= 0) return CheckJobSelect(CurEventRoom);
  for (int i = 0; i < static_cast<int>(MapDataList.size()); ++i) {
    Ref<RogueMapRoom> room = GetRoomData(i);
    if (!room || !room->RoomStatus || room->RoomStatus->ChoiceInfo.empty()) continue;
    if (std::vector<int> jobs = CheckJobSelect(i); !jobs.empty()) return jobs;
  }
  return {};
}

}  // namespace velkars
