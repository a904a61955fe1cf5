/*
 * Asks the login server which app version and download bases apply, then acts on the reply.
 * Execute leads through ReGetDownList and ReGet to the request, and updateData receives the
 * answer: it offers a retry, asks for a newer app, or publishes the bases in OSSURL and starts the
 * updater. A retry goes back to ReGetDownList, so all steps may run several times.
 */
#include "app/loading/GameInitCommand.h"

#include <algorithm>

#include "app/ApplicationFacade.h"
#include "app/GameManager.h"
#include "app/Shortcuts.h"
#include "app/WaitEffectManager.h"
#include "app/net/NetFunc.h"
#include "app/sdk/SDKMgr.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "engine/scene/Application.h"
#include "model/EventsEnum.h"
#include "resources/update/PackagedFiles.h"
#include "resources/update/Sorn_ResUpdater.h"

namespace velkars {
namespace {

constexpr char kTryAgain[] = "101";

void AskForNewerApp(bool quitWithoutStore) {
  const auto host = UpdateHost::OfGameRoot();
  host->ShowMessage(CodeText("203"), CodeText("204"), [host, quitWithoutStore] {
    if (!host->OpenStorePage() && quitWithoutStore) Application::Quit();
  });
}

}  // namespace

REGISTER_COMMAND(EventsEnum::GAMEINIT, GameInitCommand);

bool GameInitCommand::IsAppCurrent(std::string_view localVersion, std::string_view remoteVersion) {
  const std::vector<std::string> local = Split(localVersion, '.'), remote = Split(remoteVersion, '.');
  const auto leastBuild = remote.size() == 4 ? TryParseLong(remote[3]) : std::nullopt;
  if (!leastBuild) return true;
  // The size check comes first because the comparisons read four local parts. A last part that is
  // no number compares as less than any build and fails.
  return local.size() >= 4 && std::equal(remote.begin(), remote.begin() + 3, local.begin()) &&
         TryParseLong(local[3]) >= leastBuild;
}

// Callbacks hold this pointer to keep the command alive until they run. The command must already
// be owned by a shared_ptr.
std::shared_ptr<GameInitCommand> GameInitCommand::Self() {
  return std::static_pointer_cast<GameInitCommand>(shared_from_this());
}

void GameInitCommand::ReGetDownList() {
  if (GameManager::Instance->UseLocalRes) {
    // The request waits for the local resources, as the routine is given ReGet as its callback.
    GameManager::Instance->StartRoutine(DownLoadLocalRes([self = Self()] { self->ReGet(); }));
    return;
  }
  Log::Debug("第四步  获取文件下载地址");
  ReGet();
}

void GameInitCommand::ReGet() {
  if (!Network::IsReachable()) return OfferRetry("NetError", CodeText("48"));
  SornForm form;
  form.AddField("version", GameManager::Instance->GAME_VERSION);
  if (SDKMgr::Instance->mSdkChannel == SDKChannel::None) form.AddField("channelid", "888");
  if (SDKMgr::Instance->mSdkChannel == SDKChannel::Pellmar) form.AddField("channelid", "999");
  NetFunc::Instance().link("VelkarsLogin/getRouteVersion", std::move(form), Self());
}

void GameInitCommand::updateData(const std::string& code, const Json& reply) {
  if (WaitEffectManager::Instance) WaitEffectManager::Instance->EndWaitEffect();
  if (code == kTryAgain) return OfferRetry(CodeText("281"), CodeText("282"));
  if (code != "1") return AskForNewerApp(false);

  const std::vector<std::string> bases = Split(reply.Text("resourceurl"), '|');
  // Until the version is accepted, the list has its final length but only empty entries, so bases
  // from an earlier attempt do not linger.
  OSSURL.assign(bases.size(), "");
  if (!IsAppCurrent(GameManager::Instance->APP_VERSION, reply.Text("APPVersion"))) return AskForNewerApp(true);
  OSSURL = bases;
  const size_t platform = std::string_view(GameManager::PlatformName) == "android/" ? 0 : 1;
  // The digests come as "android,other"; at() throws if the platform's entry is absent.
  StartUpdater(bases, Split(reply.Text("MD5"), ',').at(platform));
}

// Both lists keep the order of bases, so equal indexes mean the same base. Base "B/" on Android
// gives "B/android/" and "B/android/DownLoadList.txt", with "." and the digest appended on the two
// JP servers. Nothing is put between base and platform, so a base must bring its own slash.
void GameInitCommand::StartUpdater(const std::vector<std::string>& bases, const std::string& listDigest) {
  const bool isPublic = GameManager::Instance->JP_Server || GameManager::Instance->JP_TestServer;
  std::vector<std::string> listUrls, dataUrls;
  for (const std::string& base : bases) {
    dataUrls.push_back(base + GameManager::PlatformName);
    listUrls.push_back(dataUrls.back() + "DownLoadList.txt" + (isPublic ? "." + listDigest : ""));
  }
  Sorn_ResUpdater::Instance().StartUpdate(std::move(listUrls), std::move(dataUrls), [] { Log::Debug("下载完成"); });
}

void GameInitCommand::OfferRetry(const std::string& title, const std::string& content) {
  UpdateHost::OfGameRoot()->ShowMessage(title, content, [self = Self()] { self->ReGetDownList(); });
}

}  // namespace velkars
