#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Input.h"
#include "engine/world/Terrain.h"
#include "model/GameMainModel.h"
#include "model/scout/ScoutDataProxy.h"
#include "scout/map/ScoutMapController.h"
#include "scout/map/ScoutPlayerController.h"
#include "tools/driver/Driver.h"
#include "tools/driver/UiProbe.h"

// The scout map: taps and drags on its ground by grid point, and what the fog and the squad show.
namespace velkars {
namespace {

using Type = WindowEvent::Type;

ScoutMapController& Map() {
  if (!Driver::WaitUntil([] { return ScoutMapController::Instance() && ScoutMapController::Instance()->Map3DCam; }))
    Fail("no scout map is open");
  return *ScoutMapController::Instance();
}

// Where the ground over a grid point is on screen; fails for a point that is not in view.
Vec2 ScoutOnScreen(const std::string& key) {
  ScoutMapController& map = Map();
  const AStar::Scout_Point* point = map.MapPointCtr->GetPoint(key);
  if (!point) Fail("{} is no point of the scout map", key);
  const Terrain* ground = Terrain::Active();
  const Vec3 world = ground ? ground->OnGround(point->Position) : point->Position;
  const Vec3 view = map.Map3DCam->WorldToViewportPoint(world);
  if (view.x < 0.02f || view.x > 0.98f || view.y < 0.02f || view.y > 0.98f || view.z <= 0)
    Fail("{} is out of view", key);
  return Vec2(map.Map3DCam->WorldToScreenPoint(world));
}

void FeedScout(Type type, Vec2 at) {
  Input::Feed({.type = type, .position = at});
  Driver::Step();
}

// scout tap KEY: taps the ground over the grid point "column:row".
void TapPoint(const DriverLine& line) { UiProbe::Tap(ScoutOnScreen(line.Word(0))); }

// scout drag circle KEY: holds the aircraft-3 circle and drags it over the grid point, where it is let go.
void DragCircle(const DriverLine& line) {
  ScoutMapController& map = Map();
  if (!map.TrfScoutCircle3->IsActive()) Fail("the aircraft-3 circle is not shown");
  // The camera zooms out for the choice first: the finger goes where the ground is once it has.
  Driver::WaitUntil(
      [&map] { return !Tween::IsTweening(map.Map3DCam.Get()) && !Tween::IsTweening(map.Map3DCam->GetNode()); });
  const Vec2 from(map.Map3DCam->WorldToScreenPoint(map.TrfScoutCircle3->Position()));
  const Vec2 to = ScoutOnScreen(line.Word(0));
  FeedScout(Type::PointerDown, from);
  Driver::Wait(0.3f);
  constexpr int kFrames = 30;
  for (int frame = 1; frame <= kFrames; ++frame) FeedScout(Type::PointerMove, Lerp(from, to, float(frame) / kFrames));
  // The circle catches up with the finger within a second of dragging.
  Driver::Wait(1.2f);
  FeedScout(Type::PointerUp, to);
}

// scout expect scouted|fogged KEY, scout expect squad at KEY: waits for the fog or the squad to be so.
void Expect(const DriverLine& line) {
  const std::string what = line.Word(0);
  if (what == "squad") {
    const std::string key = line.Word(2);
    if (Driver::WaitUntil([&key] {
          const auto* point = Map().PlayerCtr->PlayerPoint;
          return point && point->StrPoint == key && !Map().PlayerCtr->playerMove;
        }))
      return;
    const auto* point = Map().PlayerCtr->PlayerPoint;
    Fail("the squad stands on {}", point ? point->StrPoint : "no point");
  }
  const std::string key = line.Word(1);
  const bool wanted = what == "scouted";
  if (what != "scouted" && what != "fogged") Fail("scout expect scouted|fogged KEY, or squad at KEY");
  if (!Driver::WaitUntil([&] { return Map().IsScouted(key) == wanted; }))
    Fail("{} is {}", key, wanted ? "fogged" : "scouted");
}

// server put scout health N: every doll of the run's team down to N health on the stand-in, for a run that a hit is to
// end; the doll ids are the client's copy of the run.
void PutHealth(const DriverLine& line) {
  const auto& run = GameMainModel::Instance().ScoutData()->SpyMap;
  if (!run || run->TeamDataAndHealthy.empty()) Fail("no scout run is known");
  std::vector<std::string> team;
  for (const std::string_view entry : Split(run->TeamDataAndHealthy, ',')) {
    const std::size_t colon = entry.find(':');
    const std::size_t slash = entry.find('/');
    if (colon == entry.npos || slash == entry.npos) Fail("the team's health \"{}\" cannot be read", entry);
    team.push_back(fmt::format("{}:{}{}", entry.substr(0, colon), line.Word(0), entry.substr(slash)));
  }
  Driver::RunLine(fmt::format("server put scout.run.teamDataAndHealthy \"{}\"", Join(team, ",")));
}

[[maybe_unused]] const bool kScoutVerbsRegistered =
    Driver::AddVerb("scout tap", TapPoint) && Driver::AddVerb("scout drag circle", DragCircle) &&
    Driver::AddVerb("scout expect", Expect) && Driver::AddVerb("server put scout health", PutHealth);

}  // namespace
}  // namespace velkars
