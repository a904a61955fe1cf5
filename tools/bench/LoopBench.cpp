#include <chrono>

#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LiveObjects.h"
#include "sample/server/Server.h"
#include "tools/bench/DrivenBench.h"
#include "tools/driver/Memory.h"
#include "tools/driver/ServerVerbs.h"

// The game as a whole: its start, its scene changes, and whether it grows.
namespace velkars {
namespace {

// From home to every scene a player reaches, and home again after each: a stage with its team and battle, the sortie
// hub's doors, the home screen's and the city's, the activities by their jump codes, and the login screen that a lapsed
// session returns to. A line "? PATH" taps what only a first visit shows.
constexpr std::string_view kRoundTrip = R"(
pref isBattleAutoMode 2
tap BtnBattle
tap BtnMainCampaign
expect scene MapViewScene
idle
jump MAP*EVE0101103
wait 1
tap EVE0101103
wait 0.5
tap BtnGo2
expect scene SetTeamScene
wait 1.5
tap BtnGo
expect scene BattleScene
battle finish
battle rewards
tap TrfBtnChilldRoot/BtnConfirm
expect scene MapViewScene
tap BtnHomeRoot
home

tap BtnBattle
tap BtnStory
expect scene StoryScene
idle
tap BtnHomeRoot
home

tap BtnBattle
tap BtnScout
expect scene ScoutScene
idle
tap BtnHomeRoot
home

tap BtnBattle
tap BtnCampaignSystem
expect scene CampaignSystemScene
idle
tap BtnHomeRoot
home

tap BtnBattle
tap BtnBossRush
expect scene BossRushDetailScene
idle
tap BtnHomeRoot
home

tap BtnDaily
expect scene DailyNew
idle
tap BtnHomeRoot
home

tap BtnSetTeam
expect scene SetTeamScene
idle
tap BtnHomeRoot
home

tap BtnQuest
expect scene QuestScene
idle
tap BtnHomeRoot
home

tap BtnChurch
expect scene ChurchScene
idle
tap BtnHomeRoot
home

tap BtnBuild
expect scene ChurchScene
idle
tap BtnHomeRoot
home

tap BtnMail
expect scene MailScene
idle
tap BtnHomeRoot
home

tap BtnFriend
expect scene FriendScene
idle
tap BtnHomeRoot
home

tap BtnHangar
expect scene CharacterScene
idle
tap BtnHomeRoot
home

tap BtnMainCity
expect scene MainCityScene
wait 3
tap plot DoorFavor
expect scene FavorableScene
idle
tap BtnHomeRoot
home

tap BtnMainCity
wait 3
tap plot DoorStackUp
expect scene StackUpScene
idle
tap BtnHomeRoot
home

tap BtnMainCity
wait 3
tap plot DoorTactics
expect scene TacticalScene
idle
tap BtnHomeRoot
home

tap BtnMainCity
wait 3
tap plot DoorDorm
expect scene DormScene
idle
tap BtnHomeRoot
home

tap BtnMainCity
wait 3
tap plot DoorRogue
expect scene RoguelikeScene
idle
tap BtnHomeRoot
home

tap BtnStore
expect scene StoreScene
idle
tap BtnHomeRoot
home

tap BtnItem
expect scene KnapsackScene
idle
tap Btn2
tap Btn2_1
tap BtnRecycle
expect scene MemoryScene
idle
tap BtnBack
expect scene KnapsackScene
tap BtnHomeRoot
home

tap BtnMyRoom
expect scene MyRoomScene
idle
tap BtnCollection
expect scene CollectionScene
idle
back
expect scene MyRoomScene
tap BtnFiles
expect scene DollFileScene
idle
tap BtnHomeRoot
home

tap BtnFactory
expect scene OrderScene
idle
tap BtnHomeRoot
home

tap BtnWorkshop
expect scene WorkshopScene
idle
tap BtnHomeRoot
home

tap BtnTrain
tap EmptyObj
expect scene TrainScene
idle
tap BtnHomeRoot
home

tap BtnPass
expect scene PassScene
? PassHelpPop/Popup/PopupClose
idle
tap BtnHomeRoot
home

jump GCB*GB001
expect scene GaChaScene
idle
tap BtnHomeRoot
home

jump ADV*3001
expect scene AdvanceScene
idle
tap BtnHomeRoot
home

jump ACT*SM1
expect scene CheckInScene
idle
tap BtnHomeRoot
home

jump VOTE*VOTE001
expect scene VoteScene
idle
tap BtnHomeRoot
home

jump MVOTE*MVOTE001
expect scene MonsterVoteScene
idle
tap BtnHomeRoot
home

server fail unlogin
tap BtnMail
expect scene LoginScene
home
)";

void TapIfShown(std::string_view path) {
  Driver::RunLine("idle");
  const std::vector<Node*> found = Driver::FindAll(path);
  if (!found.empty() && Driver::IsVisible(*found.back())) Driver::RunLine(fmt::format("tap {}", path));
}

void RoundTrip() {
  for (const std::string& line : Split(kRoundTrip, '\n')) {
    if (line.starts_with("? ")) {
      TapIfShown(std::string_view(line).substr(2));
    } else {
      Driver::RunLine(line);
    }
  }
}

void WarmStartToHome(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    RunDriven(state, "home\n", [&] {
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    });
  }
  state.SetLabel("floor: 500 ms; includes the stand-in server's start");
}
BENCHMARK(WarmStartToHome)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The main thread's CPU time, with geometry built and no picture decoded, on the first visit to every scene; and
// the memory resident at the trip's peak and at its end.
void LongestFrameOfARoundTrip(benchmark::State& state) {
  static double last = 0, longest = 0;
  for (auto _ : state) {
    RunDriven(state, "home\n", [&] {
      Renderer::RenderFrame(RenderMode::GeometryOnly);
      ResetPeakMemory();
      last = ThreadSeconds();
      Driver::AddFrameHook([] {
        Renderer::RenderFrame(RenderMode::GeometryOnly);
        longest = std::max(longest, ThreadSeconds() - std::exchange(last, ThreadSeconds()));
      });
      RoundTrip();
      state.SetIterationTime(longest);
      state.counters["peakMB"] = StatusMegabytes("VmHWM:");
      state.counters["residentMB"] = StatusMegabytes("VmRSS:");
    });
  }
  state.SetLabel("floor: 33 ms, 200 MB");
}
BENCHMARK(LongestFrameOfARoundTrip)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every frame builds its geometry, so that what the renderer keeps is counted too. The stand-in shares the process
// and keeps its last 10,000 requests, which the trips would fill; its log is forgotten after each, so that what grows
// is the client's. The allocator keeps between 25 and 45 MB of freed memory, which swings from trip to trip by more
// than 5% of what is resident, so the memory compared is the heap in use; the resident size is printed beside it.
void GrowthOver100RoundTrips(benchmark::State& state) {
  for (auto _ : state) {
    RunDriven(state, "home\n", [&] {
      Driver::AddFrameHook([] { Renderer::RenderFrame(RenderMode::GeometryOnly); });
      for (int trip = 1; trip <= 100; ++trip) {
        RoundTrip();
        DriverServer().ForgetRequests();
        if (trip != 10 && trip != 100) continue;
        state.counters[fmt::format("nodes{}", trip)] = static_cast<double>(LiveNodeCount());
        state.counters[fmt::format("objects{}", trip)] = static_cast<double>(LiveObjectCount());
        state.counters[fmt::format("heapMB{}", trip)] = HeapMegabytes();
        state.counters[fmt::format("residentMB{}", trip)] = StatusMegabytes("VmRSS:");
      }
      state.counters["heapGrowth%"] = 100 * (state.counters["heapMB100"] / state.counters["heapMB10"] - 1);
    });
  }
  state.SetLabel("floor: the same nodes and objects, heap within 5%");
}
BENCHMARK(GrowthOver100RoundTrips)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velkars
