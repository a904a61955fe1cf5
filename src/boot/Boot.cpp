/*
 * Prepares what the first scene needs and links the model to the layers above it through
 * callbacks. StartGame sets up the resource lookup, texts, clock and jump hook, and activates the
 * first scene last. WireModel is a separate step because it reaches into proxies that StartGame
 * does not create.
 */
#include "boot/Boot.h"

#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/StateChanged.h"
#include "app/sdk/SDKMgr.h"
#include "boot/Jump.h"
#include "engine/core/Json.h"
#include "engine/device/Storage.h"
#include "engine/media/Resources.h"
#include "engine/scene/Scenes.h"
#include "model/GameDataCache.h"
#include "model/RunClock.h"
#include "model/dorm/RoomRecords.h"
#include "model/player/PlayerDataProxy.h"
#include "model/text/TextTables.h"

namespace velkars {

void StartGame(const std::string& appFolder) {
  // Comes first because the packaged folder and the built-in texts are both found through
  // Resources.
  Resources::AddRoot(appFolder);
  Storage::SetPackagedFolder(Resources::PackagedFolder());
  UseBuiltInTexts();
  RunClock::SetSource(&Time::Real);
  Hooks().Jump = JumpTo;
  Scenes::SetActive(Scenes::Load("PreLoading"));
}

void UseBuiltInTexts() {
  TextTables::Instance().InitCodeTxt(Json::Parse(Resources::ReadText("CodeTxt")));
  TextTables::Instance().InitClientTxt(Json::Parse(Resources::ReadText("ClientTxt")));
  // The table is searched at each call, so texts replaced later are found without setting the
  // resolver again.
  Templates::SetTextResolver([](std::string_view key) {
    const std::string* text = TextTables::Instance().FindText(key);
    return text ? std::optional(*text) : std::nullopt;
  });
}

void WireModel() {
  RoomStoryData::LoadSetting = &Prefs::GetInt;
  RoomStoryData::SaveSetting = &Prefs::SetInt;
  GameDataCache::Instance().SaveRequested = [](const std::string& key, const std::string& value) {
    NotificationHandler::Send("UpdatePlayerData", {key, value});
  };
  Model().PlayerData()->LevelRaised = [](int level) { SDKMgr::Instance->Bridge().LevelUp(level); };
  Model().Settled = [] { StateChanged.Emit(); };
}

}  // namespace velkars
