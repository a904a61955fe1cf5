#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "tools/driver/Driver.h"
#include "tools/driver/UiProbe.h"

namespace velkars {
namespace {

int StateNamed(std::string_view name) {
  if (name == "built") return RogueMapGrid::Room_Build;
  return name == "entered" ? RogueMapGrid::Room_Enter : RogueMapGrid::Room_Init;
}

// tap room revealed|entered|built: taps the first room of the roguelike map in that state, where it stands on screen.
void TapRoom(const DriverLine& line) {
  const int wanted = StateNamed(line.Word(0));
  const RogueMapControl* map = RogueMapControl::Instance.Get();
  if (!map) Fail("no roguelike map is open");
  for (const RoguelikePoint* point : map->MapDataList) {
    const auto* room = dynamic_cast<const RogueMapRoom*>(point);
    if (!room || room->Status != wanted || (room->Index == map->m_StartIndex && wanted != RogueMapGrid::Room_Build))
      continue;
    const Vec3 place = Camera::Main()->WorldToViewportPoint(room->GetNode()->Position());
    if (place.x < 0.02f || place.x > 0.98f || place.y < 0.02f || place.y > 0.98f) continue;
    return UiProbe::Tap(Vec2(Camera::Main()->WorldToScreenPoint(room->GetNode()->Position())));
  }
  Fail("no {} room is in sight", line.Word(0));
}

// server put room revealed|entered|built FIELD JSON: sets a field of the first room in that state on the stand-in,
// as "server put" does; or server put room STATE PATH JSON, a path with "{room}" in it or in the value standing for
// that room. For a room that the run's layout places anywhere.
void PutOnRoom(const DriverLine& line) {
  const int wanted = StateNamed(line.Word(0));
  const RogueMapControl* map = RogueMapControl::Instance.Get();
  if (!map) Fail("no roguelike map is open");
  for (const RoguelikePoint* point : map->MapDataList) {
    const auto* room = dynamic_cast<const RogueMapRoom*>(point);
    if (!room || room->Status != wanted) continue;
    std::string rest(Trim(std::string_view(line.text).substr(line.Word(0).size())));
    if (line.Word(1).find('.') == std::string::npos) rest = fmt::format("roguelike.cells.{}.{}", room->Index, rest);
    for (size_t at = rest.find("{room}"); at != std::string::npos; at = rest.find("{room}", at)) {
      rest.replace(at, 6, std::to_string(room->Index));
    }
    return Driver::RunLine("server put " + rest);
  }
  Fail("no {} room is on the map", line.Word(0));
}

[[maybe_unused]] const bool kRegistered = Driver::AddVerb("tap room", TapRoom);
[[maybe_unused]] const bool kPutRoom = Driver::AddVerb("server put room", PutOnRoom);

}  // namespace
}  // namespace velkars
