/*
 * Measures how long the roguelike lobby takes to refresh its doll list and its ranking with a
 * large amount of data behind them. Each benchmark hands RunDriven a script that opens the screen
 * and a callback that first fills the model and then runs the timed loop. An iteration triggers
 * the refresh, steps the application once and renders one frame in geometry-only mode, so filling
 * the model stays outside the measured time.
 */
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/social/UserRank.h"
#include "roguelike/RoguelikeSceneController.h"
#include "roguelike/lobby/RoguelikeRank.h"
#include "roguelike/lobby/RoguelikeSelectDollView.h"
#include "tools/bench/DrivenBench.h"
#include "ui/dolls/DollList.h"

namespace velkars {
namespace {

constexpr size_t kLobbyDolls = 300;
constexpr int kRanked = 1000;
// The text ends in a line break, so that each benchmark can append its own commands to it.
constexpr char kToTheLobby[] =
    "home\ntap BtnMainCity\nexpect request roguelike/getRoguelikeInfo\nwait 3\ntap plot DoorRogue\n"
    "expect scene RoguelikeScene\nidle\n";

// Owned copies, at several levels, of the dolls the mode knows, until it knows `count` of the player's.
void OwnRoguelikeDolls(size_t count) {
  DollsDataProxy& dolls = *Model().DollData();
  auto& known = Model().RoguelikeData()->RoguelikeCharBaseDataDic;
  std::vector<Doll*> originals;
  for (Doll* doll : dolls.GetUnLockDollList()) {
    if (known.Find(doll->CharID)) originals.push_back(doll);
  }
  // Counting starts at the number of originals, so 4 originals and a count of 300 give 296 copies,
  // and a player who already has enough gets none.
  for (size_t index = originals.size(); index < count; ++index) {
    const Doll& original = *originals[index % originals.size()];
    auto copy = std::make_shared<Doll>(original);
    copy->CharID = fmt::format("{}-{}", original.CharID, index);
    // The product is taken before the remainder, so levels run from 1 to 60: index 10 gives 1 + 70
    // % 60 = 11.
    copy->Lv = 1 + index * 7 % 60;
    dolls.DollDic[copy->CharID] = copy;
    // The check above goes by CharID, so the copy needs an entry under its new id to count as
    // known.
    known.Set(copy->CharID, *known.Find(original.CharID));
  }
}

// The lobby's doll list under a new sort key, to the frame that shows it; its rows recycle.
void RoguelikeLobbyDollList(benchmark::State& state) {
  RunDriven(state, std::string(kToTheLobby) + "tap BtnEnter\nidle\ntap Slot0/CardList\nidle\n", [&] {
    OwnRoguelikeDolls(kLobbyDolls);
    auto* list = Driver::WaitFor("Dolls").Require<DollList>();
    for (int turn = 0; auto _ : state) {
      list->SortType = static_cast<DollSortKey>(list->SortKeys[turn++ % list->SortKeys.size()]);
      GameMediator::Shown<RoguelikeSceneController>()->SelectDollView()->UpdateShowCard();
      Application::Step();
      Renderer::RenderFrame(RenderMode::GeometryOnly);
    }
    state.counters["Dolls"] = list->Dolls().size();
  });
  state.SetLabel("floor: 8 ms");
}
// The fixed count also keeps the library from running the function, script included, several times
// to choose one.
BENCHMARK(RoguelikeLobbyDollList)->Iterations(180)->Unit(benchmark::kMillisecond);

// A ranking of a thousand rows shown again, to the frame that shows it.
void RoguelikeRankRefresh(benchmark::State& state) {
  RunDriven(state, std::string(kToTheLobby) + "tap Mode1/ButtonList\nidle\ntap RankButton\nidle\n", [&] {
    auto* panel = Driver::WaitFor("RoguelikeRank").Require<RoguelikeRank>();
    auto page = std::make_shared<UserRankAll>();
    for (int rank = 0; rank < kRanked; ++rank) {
      UserRank& row = page->userRankList.emplace_back();
      row.Userid = std::to_string(9000 + rank);
      row.Name = fmt::format("指揮官{}", rank);
      row.Rank = rank;
      row.Score = 100000 - rank * 7;
    }
    // Row 500 becomes the player's own before it is assigned to userRank, so both carry the
    // player's id.
    page->userRankList[kRanked / 2].Userid = std::to_string(Model().PlayerData()->Uid);
    page->userRank = page->userRankList[kRanked / 2];
    page->milliseconds = ServerTime();
    Model().RoguelikeData()->UserRankAllDic.Set(panel->RankKey, page);
    for (auto _ : state) {
      panel->UpRankData(false, true);
      Application::Step();
      Renderer::RenderFrame(RenderMode::GeometryOnly);
    }
    state.counters["Rows"] = kRanked;
  });
  state.SetLabel("floor: 8 ms");
}
BENCHMARK(RoguelikeRankRefresh)->Iterations(180)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
