#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "model/roguelike/RoguelikeMap.h"
#include "roguelike/gen/MyRandom.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "tools/driver/Driver.h"
#include "tools/driver/UiProbe.h"

namespace velkars {
namespace {

int StateNamed(std::string_view name) {
  if (name == "built" || name == "railed") return RogueMapGrid::Room_Build;
  return name == "entered" ? RogueMapGrid::Room_Enter : RogueMapGrid::Room_Init;
}

// Whether the room is one that the name picks: "boss" is the boss's room, whatever its state.
bool Named(const RogueMapControl& map, const RogueMapRoom& room, std::string_view name) {
  if (name == "boss") return room.Index == map.BossIndex;
  return room.Status == StateNamed(name) && (room.Index != map.m_StartIndex || name == "built");
}

// The first (or the Nth) room of the roguelike map in that state that stands in sight; the base counts as built,
// and "railed" is a built room other than the base.
const RogueMapRoom& RoomInSight(const std::string& state, int nth) {
  const RogueMapControl* map = RogueMapControl::Instance.Get();
  if (!map) Fail("no roguelike map is open");
  for (const Ref<RoguelikePoint>& point : map->MapDataList) {
    const auto* room = dynamic_cast<const RogueMapRoom*>(point.Get());
    if (!room || !Named(*map, *room, state)) continue;
    const Vec3 place = Camera::Main()->WorldToViewportPoint(room->GetNode()->Position());
    if (place.x < 0.02f || place.x > 0.98f || place.y < 0.02f || place.y > 0.98f) continue;
    if (--nth > 0) continue;
    return *room;
  }
  Fail("no {} room is in sight", state);
}

// tap room revealed|entered|built|railed|boss [N]: taps that room where it stands on screen.
void TapRoom(const DriverLine& line) {
  const RogueMapRoom& room = RoomInSight(line.Word(0), line.words.size() > 1 ? static_cast<int>(line.Number(1)) : 1);
  UiProbe::Tap(Vec2(Camera::Main()->WorldToScreenPoint(room.GetNode()->Position())));
}

// at room revealed|entered|built|railed LINE: runs the line with "{room}" standing for the index of the first such
// room in sight, the one that "tap room" taps.
void AtRoom(const DriverLine& line) {
  std::string rest(Trim(std::string_view(line.text).substr(line.Word(0).size())));
  const std::string index = std::to_string(RoomInSight(line.Word(0), 1).Index);
  for (size_t at = rest.find("{room}"); at != std::string::npos; at = rest.find("{room}", at)) {
    rest.replace(at, 6, index);
  }
  Driver::RunLine(rest);
}

// server put room revealed|entered|built FIELD JSON: sets a field of the first room in that state on the stand-in,
// as "server put" does; or server put room STATE PATH JSON, a path with "{room}" in it or in the value standing for
// that room. For a room that the run's layout places anywhere.
void PutOnRoom(const DriverLine& line) {
  const int wanted = StateNamed(line.Word(0));
  const RogueMapControl* map = RogueMapControl::Instance.Get();
  if (!map) Fail("no roguelike map is open");
  for (const Ref<RoguelikePoint>& point : map->MapDataList) {
    const auto* room = dynamic_cast<const RogueMapRoom*>(point.Get());
    if (!room || (line.Word(0) == "boss" ? room->Index != map->BossIndex : room->Status != wanted)) continue;
    std::string rest(Trim(std::string_view(line.text).substr(line.Word(0).size())));
    if (line.Word(1).find('.') == std::string::npos) rest = fmt::format("roguelike.cells.{}.{}", room->Index, rest);
    for (size_t at = rest.find("{room}"); at != std::string::npos; at = rest.find("{room}", at)) {
      rest.replace(at, 6, std::to_string(room->Index));
    }
    return Driver::RunLine("server put " + rest);
  }
  Fail("no {} room is on the map", line.Word(0));
}

// server close wall: the passage from the base to the first revealed room beside it is closed on the stand-in, and
// that room entered, so that a bridge can join the two.
void CloseWall(const DriverLine&) {
  const RogueMapControl* map = RogueMapControl::Instance.Get();
  if (!map || !map->SelectMap()) Fail("no roguelike map is open");
  std::vector<std::string> codes = Split(map->SelectMap()->MapDetail, ',');
  const int base = map->m_StartIndex;
  for (const int step : {2, -2, 2 * map->Map_Width, -2 * map->Map_Width}) {
    const Ref<RogueMapRoom> room = map->GetRoomData(base + step);
    const int wall = base + step / 2;
    if (!room || room->Status != RogueMapGrid::Room_Init || wall < 0 || wall >= static_cast<int>(codes.size()) ||
        codes[wall] == "-1") {
      continue;
    }
    codes[wall] = "-1";
    Driver::RunLine(fmt::format("server put roguelike.maps.{}.mapDetail \"{}\"", map->SelectMapId, Join(codes, ",")));
    Driver::RunLine(fmt::format("server put roguelike.cells.{}.state {}", room->Index, RogueMapGrid::Room_Enter));
    return;
  }
  Fail("no revealed room beside the base has a passage to it");
}

// look at room boss|revealed|entered|built: the camera is centred on the first such room, at once.
void LookAtRoom(const DriverLine& line) {
  RogueMapControl* map = RogueMapControl::Instance.Get();
  if (!map) Fail("no roguelike map is open");
  for (const Ref<RoguelikePoint>& point : map->MapDataList) {
    const auto* room = dynamic_cast<const RogueMapRoom*>(point.Get());
    if (room && Named(*map, *room, line.Word(0))) return map->CenterRoom(room->Index, false);
  }
  Fail("no {} room is on the map", line.Word(0));
}

const RogueMapControl& OpenMap() {
  const RogueMapControl* map = RogueMapControl::Instance.Get();
  if (!map || !map->SelectMap()) Fail("no roguelike map is open");
  return *map;
}

// The layout as drawn: every cell's code, then each room's tile picture.
std::string DrawnMap(const RogueMapControl& map) {
  std::vector<std::string> parts;
  for (const int code : map.CurMapData) parts.push_back(std::to_string(code));
  for (const Ref<RoguelikePoint>& point : map.MapDataList) {
    if (const auto* room = dynamic_cast<const RogueMapRoom*>(point.Get()))
      parts.push_back("t" + std::to_string(room->CubeLevel));
  }
  return Join(parts, ",");
}

// remember map: keeps the open map's layout and tile looks, as an option that a restart carries, for
// "expect map same".
void RememberMap(const DriverLine&) { Driver::SetOption("remembered-map", DrawnMap(OpenMap())); }

// expect map same: the open map has the remembered layout and tile looks.
void ExpectMapSame(const DriverLine&) {
  const std::string remembered = Driver::Option("remembered-map").value_or("");
  if (remembered.empty()) Fail("no map was remembered");
  if (const std::string now = DrawnMap(OpenMap()); now != remembered) {
    Fail("the map is drawn as {}, not as {}", now, remembered);
  }
}

// expect map stored: the run's record holds a seed of full length and a code for every cell of the grid.
void ExpectMapStored(const DriverLine&) {
  const RoguelikeMap& record = *OpenMap().SelectMap();
  if (record.MapShape.size() != MyRandom::SeedLength) Fail("the seed \"{}\" is not of full length", record.MapShape);
  const size_t cells = static_cast<size_t>(2 * record.MapScaleArray.at(0) - 1) * (2 * record.MapScaleArray.at(1) - 1);
  const size_t codes = Split(record.MapDetail, ',').size();
  if (codes != cells) Fail("the stored layout has {} codes for {} cells", codes, cells);
}

[[maybe_unused]] const bool kRoguelikeVerbsRegistered = Driver::AddVerb("tap room", TapRoom);
[[maybe_unused]] const bool kAtRoom = Driver::AddVerb("at room", AtRoom);
[[maybe_unused]] const bool kRemember = Driver::AddVerb("remember map", RememberMap);
[[maybe_unused]] const bool kSame = Driver::AddVerb("expect map same", ExpectMapSame);
[[maybe_unused]] const bool kStored = Driver::AddVerb("expect map stored", ExpectMapStored);
[[maybe_unused]] const bool kPutRoom = Driver::AddVerb("server put room", PutOnRoom);
[[maybe_unused]] const bool kCloseWall = Driver::AddVerb("server close wall", CloseWall);
[[maybe_unused]] const bool kLookAt = Driver::AddVerb("look at room", LookAtRoom);

}  // namespace
}  // namespace velkars
