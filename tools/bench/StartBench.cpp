#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>

#include "app/scene/OrvSceneManager.h"
#include "boot/Boot.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/device/AppSettings.h"
#include "engine/device/Device.h"
#include "engine/device/Storage.h"
#include "engine/media/Sound.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"
#include "engine/ui/Input.h"
#include "resources/update/ResInfo.h"
#include "resources/update/Sorn_ResUpdater.h"
#include "sample/server/Server.h"
#include "tests/support/TestPaths.h"
#include "tools/bench/DrivenBench.h"
#include "tools/driver/Driver.h"
#include "tools/driver/UiProbe.h"

// Start-up as a player waits for it: the real clock, a window (SDL's offscreen one without a display) and the stand-in
// on loopback.
namespace velkars {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 30;
// The waits that the updater and the loader prescribe: the updater's first second, its frame after each of reading
// the proof list, the file list and comparing them, and its half second at the end; the loader's 49 frames.
constexpr double kWarmWaits = 1 + 3 * kFrame + 0.5 + 49 * kFrame;
// A download adds the routine's first tenth of a second, the frames in which the prompt opens and is confirmed, and
// the prompt's fade-out, at whose end its closing starts the download.
constexpr double kPromptFadeOut = 0.3;
constexpr double kColdWaits = kWarmWaits + 0.1 + 3 * kFrame + kPromptFadeOut;
// From the first file asked for to the last installed the updater goes straight from each file to the next.
constexpr double kDownloadWaits = 0;
// What our own start-up work may take on top of the waits, in the warm start and the cold one alike.
constexpr double kStartUpAllowance = 0.5;

constexpr auto kStillSeconds = std::chrono::seconds(5);

// In the child: plays the game as ./play does, confirms the download prompt at once, and ends on the first frame
// of the login screen. It reports the moment of that frame, the download's own seconds (negative when there was
// none) and then the share of a core used under the login's first dialog.
[[noreturn]] void PlayToLogin(const standin::Server& server, const std::string& folder, int report) {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const int status = Guard("starting", [&] {
    AppSettings::Load(Files::Parent(Files::Parent(Files::Parent(Files::ExecutablePath()))) + "/sample/settings.json");
    AppSettings::Load(PackPath("settings.json"));
    AppSettings::Override("serverSwitch=JP_Server");
    AppSettings::Override("loginServers.JP_Server=" + server.Url());
    Storage::SetPersistentFolder(folder);
    Window::Open("Velkars", 1280, 720);
    Guard("opening the sound device", Sound::OpenDevice);
    Device::ConnectToDesktop();
    StartGame(PackPath("app"));
    bool pressed = false;
    std::optional<Clock::time_point> shown;
    double cpuAtLogin = 0;
    Application::AddHook(Phase::EndOfFrame, [&] {
      if (!shown && OrvSceneManager::NowScene() == "LoginScene" && !OrvSceneManager::Instance->IsLoading()) {
        shown = Clock::now();
        const double now = std::chrono::duration<double>(shown->time_since_epoch()).count();
        (void)!write(report, &now, sizeof now);
        const Sorn_ResUpdater::DownloadSpan& span = Sorn_ResUpdater::Instance().LastDownload();
        const double download = span.firstAsked == Clock::time_point() || span.lastInstalled < span.firstAsked
                                    ? -1
                                    : std::chrono::duration<double>(span.lastInstalled - span.firstAsked).count();
        (void)!write(report, &download, sizeof download);
        cpuAtLogin = ProcessCpuSeconds();
      }
      // Then the login screen is left under its first dialog for a while.
      if (shown && Clock::now() - *shown >= kStillSeconds) {
        const double share =
            (ProcessCpuSeconds() - cpuAtLogin) / std::chrono::duration<double>(Clock::now() - *shown).count();
        (void)!write(report, &share, sizeof share);
        Application::Quit();
      }
      const std::vector<Node*> confirm = Driver::FindAll("GeneralPopwin/Popup/BtnClose");
      const auto point = confirm.empty() ? std::nullopt : UiProbe::ReachablePoint(*confirm.back());
      if (point || pressed) {
        Input::Feed({.type = pressed ? WindowEvent::Type::PointerUp : WindowEvent::Type::PointerDown,
                     .position = point.value_or(Vec2())});
        pressed = !pressed;
      }
    });
    Application::Run();
  });
  _exit(status ? 0 : 1);
}

struct StartFigures {
  double seconds = -1;  // From the start of a child process to the login screen; negative when it did not get there.
  double downloadSeconds = -1;
  double loginDialogCpuShare = -1;
};

StartFigures SecondsToLogin(const standin::Server& server, const std::string& folder) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    PlayToLogin(server, folder, pipeEnds[1]);
  }
  close(pipeEnds[1]);
  const auto receive = [&](double& value) {
    pollfd wait{pipeEnds[0], POLLIN, 0};
    return poll(&wait, 1, 120'000) == 1 && read(pipeEnds[0], &value, sizeof value) == sizeof value;
  };
  StartFigures figures;
  double end = 0;
  if (receive(end)) {
    figures.seconds = end - std::chrono::duration<double>(start.time_since_epoch()).count();
    receive(figures.downloadSeconds);
    receive(figures.loginDialogCpuShare);
  }
  close(pipeEnds[0]);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return figures;
}

// Every file of the stand-in's list, fetched one after another by one curl and checked by md5sum.
double PlainDownloadSeconds(const standin::Server& server) {
  const std::string base = server.Url() + "download/android/";
  std::string urls;
  for (const auto& [name, file] :
       ResInfoData::Parse(Files::Read(PackPath("download/android/DownLoadList.txt"))).ResData)
    urls += fmt::format(" -o {} {}{}.{}", name, base, file.Url, file.Md5);
  const TemporaryDirectory folder;
  const std::string command =
      fmt::format("cd '{}' && curl -sf --noproxy '*'{} && md5sum * >/dev/null", folder.path, urls);
  const auto start = Clock::now();
  if (std::system(command.c_str()) != 0) return -1;
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void Report(benchmark::State& state, double seconds, double waits, double target) {
  if (seconds < 0) return state.SkipWithError("the login screen did not open");
  state.SetIterationTime(seconds);
  state.counters["waits_ms"] = waits * 1000;
  state.counters["target_ms"] = target * 1000;
  state.counters["ours_ms"] = (seconds - waits) * 1000;
}

// The cold start may take its waits, the 0.5 s that the warm start has for our own start-up work, and twice the
// plain download; the download alone, from the first file asked for to the last installed, its waits and twice plain.
void RealColdStartToLogin(benchmark::State& state) {
  const standin::Server server;
  double floor = 0;
  StartFigures figures;
  for (auto _ : state) {
    const TemporaryDirectory folder;
    floor = PlainDownloadSeconds(server);
    figures = SecondsToLogin(server, folder.path);
  }
  if (figures.seconds >= 0 && figures.downloadSeconds < 0) return state.SkipWithError("nothing was downloaded");
  state.counters["plain_download_ms"] = floor * 1000;
  state.counters["download_ms"] = figures.downloadSeconds * 1000;
  state.counters["download_waits_ms"] = kDownloadWaits * 1000;
  state.counters["download_target_ms"] = (kDownloadWaits + 2 * floor) * 1000;
  Report(state, figures.seconds, kColdWaits, kColdWaits + kStartUpAllowance + 2 * floor);
  state.SetLabel("target: the waits, 0.5 s and twice the plain download; the download's: its waits and twice plain");
}
BENCHMARK(RealColdStartToLogin)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void RealWarmStartToLogin(benchmark::State& state) {
  const standin::Server server;
  const TemporaryDirectory folder;
  if (SecondsToLogin(server, folder.path).seconds < 0) return state.SkipWithError("the first start failed");
  StartFigures figures;
  for (auto _ : state) figures = SecondsToLogin(server, folder.path);
  Report(state, figures.seconds, kWarmWaits, kWarmWaits + kStartUpAllowance);
  // The terms of use stand over the login screen until the player agrees; planes and a train cross it behind them.
  state.counters["login_dialog_cpu_percent"] = figures.loginDialogCpuShare * 100;
  state.SetLabel("target: the waits and 0.5 s");
}
BENCHMARK(RealWarmStartToLogin)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkars
