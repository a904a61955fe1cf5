#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"
#include "tools/bench/DrivenBench.h"

// What the screens that a player sits on cost in the player's window, on the real clock.
namespace velkars {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kScreenSpans = 3;
constexpr auto kScreenSpan = std::chrono::seconds(3);
constexpr auto kScreenFrame = std::chrono::microseconds(1'000'000 / 30);
constexpr auto kScreenSettle = std::chrono::seconds(1);
constexpr int kScreenSettleFrames = 30;

struct Target {
  double cpuPercent = 0;
  bool still = false;        // Nothing moves, so no frame is drawn.
  double longestStepMs = 0;  // Above 0, no step may take longer.
};

double LoadAverage() {
  const std::vector<std::string> fields = Split(Files::Read("/proc/loadavg"), ' ');
  return fields.empty() ? -1 : TryParseDouble(fields[0]).value_or(-1);
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// Plays the script, then runs the game in a window of 1280 by 720 at 30 frames a second on the real clock: a second
// and at least thirty frames to settle, then three spans of three seconds. The share of a core, of every thread, the
// graphics driver's among them, is the median of the spans', so that one span slowed by the rest of a busy machine does
// not decide. It is what the frames stepped cost at 30 a second: a busy machine that steps fewer would otherwise show
// a screen as cheaper than it is.
void MeasureScreen(benchmark::State& state, const std::string& script, Target target,
                   const std::string& account = "veteran", const std::string& restartedName = {}) {
  // ./bench gives the window a virtual display; without one it is SDL's offscreen window, which nobody sees.
  const bool onDisplay = std::getenv("DISPLAY") != nullptr;
  if (!onDisplay) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::vector<double> cpu, longest;
  int frames = 0, drawn = 0;
  double painted = 0, load = 0, mainThread = 0, measured = 0, paintMs = 0, vertices = 0, calls = 0;
  for (auto _ : state) {
    // A machine without sound plays silently, which the driver would count as a fault.
    RunDriven(
        state, "allow warning There is no sound device\n" + script,
        [&] {
          Window::Open("Velkars", 1280, 720);
          // A busy machine may take most of a second over the first frame alone, which uploads every picture.
          const auto settled = Clock::now() + kScreenSettle;
          for (int frame = 0; frame < kScreenSettleFrames || Clock::now() < settled; ++frame) {
            Application::Step(1.0f / 30);
            std::this_thread::sleep_for(kScreenFrame);
          }
          load = LoadAverage();
          const auto start = Clock::now();
          const double mainStart = ThreadSeconds();
          for (int span = 0; span < kScreenSpans; ++span) {
            const auto spanStart = Clock::now();
            const double spanCpu = ProcessCpuSeconds();
            const int spanFrames = frames;
            double spanLongest = 0;
            for (auto frame = spanStart; frame - spanStart < kScreenSpan; frame = Clock::now()) {
              Application::Step(1.0f / 30);
              spanLongest =
                  std::max(spanLongest, std::chrono::duration<double, std::milli>(Clock::now() - frame).count());
              ++frames;
              drawn += Renderer::Stats().changed;
              painted += Renderer::Stats().paintedShare;
              paintMs += Renderer::Stats().cpuMilliseconds;
              vertices += Renderer::Stats().vertices;
              calls += Renderer::Stats().drawCalls;
              std::this_thread::sleep_until(frame + kScreenFrame);
            }
            cpu.push_back((ProcessCpuSeconds() - spanCpu) / (frames - spanFrames) * 30 * 100);
            longest.push_back(spanLongest);
          }
          measured = std::chrono::duration<double>(Clock::now() - start).count();
          mainThread = (ThreadSeconds() - mainStart) / frames * 30 * 100;
          state.SetIterationTime(measured);
          Window::Close();
        },
        account, restartedName);
  }
  if (cpu.empty()) return;
  const double share = Median(cpu), drawnPercent = 100.0 * drawn / frames, step = Median(longest);
  state.counters["cpu_percent"] = share;
  state.counters["frames_per_second"] = frames / measured;
  state.counters["cpu_lowest"] = *std::ranges::min_element(cpu);
  state.counters["cpu_highest"] = *std::ranges::max_element(cpu);
  state.counters["drawn_percent"] = drawnPercent;
  state.counters["painted_percent"] = drawn ? 100 * painted / drawn : 0;
  state.counters["main_thread_percent"] = mainThread;
  state.counters["paint_ms"] = paintMs / frames;
  state.counters["vertices"] = vertices / frames;
  state.counters["draw_calls"] = drawn ? calls / drawn : 0;
  state.counters["load"] = load;
  bool met = share < target.cpuPercent && (!target.still || drawn == 0);
  std::string wanted = fmt::format("target: under {}% of a core", target.cpuPercent);
  if (target.still) wanted += ", no frame drawn";
  if (target.longestStepMs > 0) {
    state.counters["longest_step_ms"] = step;
    met = met && step <= target.longestStepMs;
    wanted += fmt::format(", no step over {} ms", target.longestStepMs);
  }
  state.SetLabel(fmt::format(
      "{:.1f}% of a core, {:.1f}% of frames drawn, {:.0f}% of the window painted, load {:.1f}, {:.0f} frames "
      "a second; {}: {}{}",
      share, drawnPercent, drawn ? 100 * painted / drawn : 0, load, frames / measured, wanted, met ? "met" : "MISSED",
      onDisplay ? "" : " (offscreen)"));
}

constexpr Target kStill{.cpuPercent = 2, .still = true};
constexpr Target kSmallPartMoves{.cpuPercent = 20};
constexpr Target kWholeWindowMoves{.cpuPercent = 100, .longestStepMs = 33};

// On the first start the title opens with its picture panning for eight seconds, the whole window moving.
void TitleOpeningCpu(benchmark::State& state) {
  MeasureScreen(state, "expect scene LoginScene\nidle\n", kWholeWindowMoves);
}
BENCHMARK(TitleOpeningCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// Then the terms of use stand over the still title while the player reads them.
void TitleAndTermsCpu(benchmark::State& state) {
  MeasureScreen(state, "expect scene LoginScene\nidle\nwait 9\nexpect visible PellmarInit\n", kStill);
}
BENCHMARK(TitleAndTermsCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// On the next start the welcome notice stands over a blurred picture of the title.
void LoginOnASecondStartCpu(benchmark::State& state) {
  MeasureScreen(state, "home\nrestart\nallow warning There is no sound device\nexpect scene LoginScene\nidle\n", kStill,
                "veteran", "LoginOnASecondStartCpu/iterations:1/manual_time");
}
BENCHMARK(LoginOnASecondStartCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void DownloadPromptCpu(benchmark::State& state) {
  MeasureScreen(state, "expect text 更新データがあります\n", kStill, "new");
}
BENCHMARK(DownloadPromptCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The secretary's idle loop and the carousel.
void HomeScreenCpu(benchmark::State& state) { MeasureScreen(state, "home\n", {.cpuPercent = 30}); }
BENCHMARK(HomeScreenCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The figures in the two previews.
void TeamScreenCpu(benchmark::State& state) {
  MeasureScreen(state, "home\ntap BtnSetTeam\nexpect scene SetTeamScene\nidle\n", kSmallPartMoves);
}
BENCHMARK(TeamScreenCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void CityScreenCpu(benchmark::State& state) {
  MeasureScreen(state, "home\ntap BtnMainCity\nexpect scene MainCityScene\nwait 3\nidle\n", kSmallPartMoves);
}
BENCHMARK(CityScreenCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void StoreScreenCpu(benchmark::State& state) {
  MeasureScreen(state, "home\ntap BtnStore\nexpect scene StoreScene\nidle\n", kSmallPartMoves);
}
BENCHMARK(StoreScreenCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void QuestListCpu(benchmark::State& state) {
  MeasureScreen(state, "home\ntap BtnQuest\nexpect scene QuestScene\nidle\n", kStill);
}
BENCHMARK(QuestListCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BattleAwaitingOrdersCpu(benchmark::State& state) {
  MeasureScreen(state, "home\nbattle EVE0101110\nbattle input\n", kSmallPartMoves);
}
BENCHMARK(BattleAwaitingOrdersCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void AutoBattleCpu(benchmark::State& state) {
  MeasureScreen(state, "pref isBattleAutoMode 2\nhome\nbattle EVE0101110\nwait 1\n", kWholeWindowMoves);
}
BENCHMARK(AutoBattleCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

constexpr char kToTheCity[] = "home\ntap BtnMainCity\nexpect request roguelike/getRoguelikeInfo\nwait 3\n";

void DormScreenCpu(benchmark::State& state) {
  MeasureScreen(state, std::string(kToTheCity) + "tap plot DoorDorm\nexpect request place/init\nidle\n",
                kSmallPartMoves);
}
BENCHMARK(DormScreenCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void RoguelikeLobbyCpu(benchmark::State& state) {
  MeasureScreen(state, std::string(kToTheCity) + "tap plot DoorRogue\nexpect scene RoguelikeScene\nidle\n",
                kSmallPartMoves);
}
BENCHMARK(RoguelikeLobbyCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void RoguelikeMapCpu(benchmark::State& state) {
  MeasureScreen(state,
                std::string(kToTheCity) +
                    "tap plot DoorRogue\ntap BtnEnter\ntap BtnTeamMode\ntap BtnStart\n"
                    "expect request roguelike/roguelikeStart\nexpect hidden LoadingView\nidle\n",
                kSmallPartMoves);
}
BENCHMARK(RoguelikeMapCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void ScoutMapCpu(benchmark::State& state) {
  MeasureScreen(state, "home\ntap BtnBattle\ntap BtnScout\nexpect scene ScoutScene\nidle\n", kStill);
}
BENCHMARK(ScoutMapCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The run's menu over the blurred picture of the map, on which the airship bobs.
void ScoutMenuCpu(benchmark::State& state) {
  MeasureScreen(state,
                "home\ntap BtnBattle\ntap BtnScout\nexpect scene ScoutScene\nidle\ntap BtnSelectDoll\nidle\n"
                "tap Card0/TrfCardRoot/CharacterCard/BtnCard\ntap Card1/TrfCardRoot/CharacterCard/BtnCard\nidle\n"
                "tap BtnConfirm\nidle\ntap BtnScout\nexpect visible ScoutMapUIPanel\nidle\nback\nidle\n"
                "tap BtnOption\nexpect visible BtnInterrupt\nidle\n",
                kStill);
}
BENCHMARK(ScoutMenuCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// A stage's panel over the campaign map.
void OpenPopupCpu(benchmark::State& state) {
  MeasureScreen(state,
                "home\ntap BtnBattle\ntap BtnMainCampaign\nexpect scene MapViewScene\nidle\n"
                "jump MAP*EVE0101103\nwait 1\ntap EVE0101103\nidle\n",
                kStill);
}
BENCHMARK(OpenPopupCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The download prompt over its blurred picture, drawn whole in every frame and presented: the median of 60 frames.
// The blurred picture and its dimming stay the same, so a frame starts from the picture kept of them; what a frame
// costs when nothing is kept, as when what lies beneath the dialog changes, is counted beside.
void WholeFrameOfADialogOverABlur(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  double fromNothing = 0, kept = 0;
  for (auto _ : state) {
    RunDriven(
        state, "allow warning There is no sound device\nexpect text 更新データがあります\n",
        [&] {
          Window::Open("Velkars", 1280, 720);
          for (int frame = 0; frame < 30; ++frame) Application::Step(1.0f / 30);
          const auto measure = [](bool keepLayers) {
            std::vector<double> frames;
            for (int frame = 0; frame < 60; ++frame) {
              Renderer::RedrawWhole(keepLayers);
              const double start = ProcessCpuSeconds();
              Application::Step(1.0f / 30);
              frames.push_back(ProcessCpuSeconds() - start);
            }
            return Median(frames);
          };
          fromNothing = measure(false);
          state.counters["from_nothing_ms"] = fromNothing * 1e3;
          kept = measure(true);
          state.SetIterationTime(kept);
          state.counters["draw_calls"] = Renderer::Stats().drawCalls;
          state.counters["load"] = LoadAverage();
          Window::Close();
        },
        "new");
  }
  state.SetLabel(fmt::format("target: under 10 ms of CPU: {}; {:.1f} ms with nothing kept",
                             kept < 0.010 ? "met" : "MISSED", fromNothing * 1e3));
}
BENCHMARK(WholeFrameOfADialogOverABlur)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
