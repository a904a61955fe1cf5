/*
 * Picks one ChannelBridge from a table by the setting "channel" and hands it the calls that differ
 * between channels. Bridges enter the table during static initialization, OnWake reads the
 * setting, and the first call to Bridge creates the object that later calls share. The component
 * also tracks the open web page and the wait for a purchase check.
 */
#include "app/sdk/SDKMgr.h"

#include "app/Game.h"
#include "app/WaitEffectManager.h"
#include "engine/device/AppSettings.h"
#include "engine/device/Device.h"
#include "engine/ui/Input.h"
#include "model/GameDataCache.h"

namespace velkars {

namespace {

constexpr float kRecoveryPatienceSeconds = 4;

class NoChannel : public ChannelBridge {
  std::string Start(Node&) override { return "JP"; }
};

std::map<SDKChannel, SDKMgr::BridgeFactory>& Bridges() {
  // Local to the function, because other files register during static initialization in no fixed
  // order, when a global map might not exist yet.
  static std::map<SDKChannel, SDKMgr::BridgeFactory> bridges = {
      {SDKChannel::None, [] { return std::unique_ptr<ChannelBridge>(new NoChannel); }}};
  return bridges;
}

}  // namespace

REGISTER_COMPONENT(SDKMgr);

bool SDKMgr::DeclareBridge(SDKChannel channel, BridgeFactory factory) {
  return Bridges().emplace(channel, factory).second;
}

void SDKMgr::OnWake() {
  Instance = this;
  mSdkChannel = static_cast<SDKChannel>(AppSettings::GetInt("channel"));
}

ChannelBridge& SDKMgr::Bridge() {
  if (!bridge_) {
    if (!Bridges().contains(mSdkChannel)) Fail("the setting \"channel\" names no channel");
    bridge_ = Bridges().at(mSdkChannel)();
  }
  return *bridge_;
}

void SDKMgr::InitSDK() {
  // isInit turns true before Start runs, so a repeated call neither starts the SDK again nor
  // changes CHANNAL_ID.
  if (!std::exchange(isInit, true)) CHANNAL_ID = Bridge().Start(*GetNode());
}

void SDKMgr::NotifyZone() {
  CheckPayInfoMiss = Bridge().NotifyZone();
  CancelTimers();
  // If CloseCheckPayInfoMiss has not cleared the flag by then, the player goes on to the main
  // scene. A newer call restarts the four seconds.
  After(kRecoveryPatienceSeconds, [this] {
    if (!std::exchange(CheckPayInfoMiss, false)) return;
    WaitEffectManager::Instance->EndWaitEffect();
    GameDataCache::Instance().isInSupplementSheet = false;
    NotificationHandler::Send("ChangeMainScene");
  });
}

void SDKMgr::OpenWebView(const std::string& url) {
  if (!Device::OpenUrl(url)) return;
  LumoWebViewIsOpen = true;
  AudioManager::CurBGM_Pause();
}

void SDKMgr::HideWebView() {
  if (std::exchange(LumoWebViewIsOpen, false)) AudioManager::CurBGM_Play();
}

bool SDKMgr::CheckLumoWebViewIsOpen() {
  const bool wasOpen = LumoWebViewIsOpen;
  HideWebView();
  return wasOpen;
}

void SDKMgr::OnFocus(bool focused) {
  if (focused) HideWebView();
}

// The browser may have opened behind the game, which then never loses the focus.
void SDKMgr::OnFrame() {
  if (LumoWebViewIsOpen && Input::PointerDown()) HideWebView();
}

}  // namespace velkars
