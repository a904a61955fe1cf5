#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace velkars {

struct Shop;

enum class SDKChannel { None, Dorvdorv, DorvdorvCloud, Pellmar, ZN };

// What differs between the sign-in and payment channels. Whatever a channel lacks does nothing.
class ChannelBridge {
 public:
  virtual ~ChannelBridge() = default;

  // Adds the channel's listener to `host`, starts its SDK and answers the channel id.
  virtual std::string Start(Node& host) = 0;
  // Asked before Start on the maker's channel.
  virtual bool HasWriteStorage() { return true; }
  virtual void ReLogin() {}
  virtual void CreateRole() {}
  // Reports the sign-in and asks for unfinished purchases. True when an answer is to come.
  virtual bool NotifyZone() { return false; }
  virtual void NotifyZoneLocal() {}
  // Starts a purchase with real money; the channel's order request follows.
  virtual void CheckIsPayInfoLeft(const std::shared_ptr<Shop>& /*shop*/) {}
  virtual void LevelUp(int /*level*/) {}
  virtual void LoginOut() {}
  virtual void Exit() {}
  virtual void OpenStoreUrl() {}
  virtual void ShareImage(const std::string& /*text*/, const std::string& /*tags*/, const std::string& /*path*/) {}
  virtual bool InstallAPK(const std::string& /*path*/) { return false; }
  // An attribution event by its name; the channel knows its token.
  virtual void ReportEvent(const std::string& /*name*/) {}
  virtual void StoreReview() {}
};

// The one place that knows the build's channel, which is the setting "channel".
class SDKMgr : public Component {
 public:
  using BridgeFactory = std::unique_ptr<ChannelBridge> (*)();

  static inline Ref<SDKMgr> Instance;
  // Answers true, so that a bridge's file can register itself.
  static bool DeclareBridge(SDKChannel channel, BridgeFactory factory);

  void InitSDK();
  void ReLogin() { Bridge().ReLogin(); }
  void CreateRole() { Bridge().CreateRole(); }
  void NotifyZone();
  void CloseCheckPayInfoMiss() { CheckPayInfoMiss = false; }
  void LoginOut() { Bridge().LoginOut(); }
  void Exit() { Bridge().Exit(); }
  bool InstallAPK(const std::string& path) { return Bridge().InstallAPK(path); }
  ChannelBridge& Bridge();

  // The web view is the system browser: the page counts as open, with the music paused, until the player is back.
  void OpenWebView(const std::string& url);
  void HideWebView();
  // For the back key: closes the page and answers true when one was open.
  bool CheckLumoWebViewIsOpen();

  SDKChannel mSdkChannel = SDKChannel::None;
  std::string CHANNAL_ID = "JP";
  std::string OrderNo;
  bool isInit = false;
  bool LumoWebViewIsOpen = false;
  bool CheckPayInfoMiss = false;

 private:
  void OnWake() override;
  void OnFocus(bool focused) override;
  void OnFrame() override;

  std::unique_ptr<ChannelBridge> bridge_;
};

}  // namespace velkars
