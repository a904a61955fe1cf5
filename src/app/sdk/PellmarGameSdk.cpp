/*
 * Sends the game's sign-in, purchase, sharing and reporting requests to the activity's Java
 * methods by name, and plugs the channel into SDKMgr through a bridge. Requests to Java pass
 * through Call, which does nothing on another channel; CallAndWait adds the wait overlay for
 * requests whose answer the player has to sit out. Storage and install questions get their answer
 * as a return value, while other results reach the listener that Start adds, so Start has to come
 * first. WillShop and the listener's static state carry a purchase from its request to its answer.
 */
#include "app/sdk/PellmarGameSdk.h"

#include "app/Game.h"
#include "app/WaitEffectManager.h"
#include "app/sdk/PellmarCallBackListerner.h"
#include "app/sdk/SDKMgr.h"
#include "app/sdk/StoredAccount.h"
#include "engine/device/AppSettings.h"
#include "engine/device/Device.h"
#include "engine/device/JavaBridge.h"
#include "model/GameDataCache.h"
#include "model/doll/DollsDataProxy.h"

namespace velkars {

namespace {

using Listener = PellmarCallBackListerner;

// Only an exact match is reported: level 10 gives "Level10", level 11 gives nothing.
constexpr int kReportedLevels[] = {3, 5, 10, 15, 20, 30, 50, 70};
constexpr int kReportedCampaigns = 10;
constexpr int kFirstReportedBattle = 3;

// Screens offer the maker's services on every channel, but only that channel's activity has them.
JavaValue Call(const std::string& method, const JavaArguments& arguments = {}) {
  // Off the channel the result is an empty JavaValue. It does not equal JavaValue(true), so the
  // yes-or-no questions below answer false there.
  if (!PellmarGameSdk::IsChannel()) return {};
  return JavaBridge::CallActivity(GameManager::kActivityClass, method, arguments);
}

// The wait starts only once the call has gone out, so that a failing one leaves no overlay behind.
void CallAndWait(const std::string& method) {
  if (!PellmarGameSdk::IsChannel()) return Toast(CodeText("common.notAvailable"));
  Call(method);
  WaitEffectManager::Instance->StartWaitEffect();
}

// The attribution service is reached from the activity; the game only names the event.
void AdjustPoint(const std::string& eventToken) { Log::Debug("attribution event {}", eventToken); }

// Assigns one handler to each slot, so a second run replaces the handlers instead of doubling the
// events. The slots are filled on every channel; ReportEvent does the filtering.
void ReportModelEvents() {
  Model().Purchased = [](PurchaseKind kind) {
    PellmarGameSdk::ReportEvent(kind == PurchaseKind::Skin ? "BuySkin" : "BuyCard");
  };
  Model().DollData()->TrackedDollReachedLevelFive = [] { PellmarGameSdk::ReportEvent("3NumberToFiveLevel"); };
  GameDataCache::Instance().StageCleared = [](int position) {
    // Positions count from 0: 0 to 9 give "Pass1Finish" to "Pass10Finish". Position 10 gives 10 -
    // 10 + 3 = 3, hence "FinishBattle03".
    const int battle = position - kReportedCampaigns + kFirstReportedBattle;
    PellmarGameSdk::ReportEvent(position < kReportedCampaigns ? fmt::format("Pass{}Finish", position + 1)
                                                              : fmt::format("FinishBattle{:02}", battle));
  };
}

class PellmarBridge : public ChannelBridge {
  std::string Start(Node& host) override {
    host.Add<Listener>();
    PellmarGameSdk::Init();
    return "JP";
  }
  bool HasWriteStorage() override { return PellmarGameSdk::HasWriteStorage(); }
  void ReLogin() override { NotificationHandler::Send("Login", StoredAccount::Credentials()); }
  bool NotifyZone() override {
    // Without a shop WillShop becomes null, so this only looks for leftovers. The true below lets
    // SDKMgr's timer step in if no answer comes.
    PellmarGameSdk::CheckIsPayInfoLeft();
    return true;
  }
  void CheckIsPayInfoLeft(const std::shared_ptr<Shop>& shop) override { PellmarGameSdk::CheckIsPayInfoLeft(shop); }
  void LevelUp(int level) override {
    if (std::ranges::count(kReportedLevels, level)) PellmarGameSdk::ReportEvent(fmt::format("Level{}", level));
  }
  void LoginOut() override {
    PellmarGameSdk::LoginOut();
    Listener::migrateId = Listener::migratePw = "NONE";
  }
  void Exit() override { PellmarGameSdk::exit(); }
  void OpenStoreUrl() override { PellmarGameSdk::OpenStoreUrl(); }
  void ShareImage(const std::string& text, const std::string& tags, const std::string& path) override {
    PellmarGameSdk::ShareImgToTwitter(text, tags, path);
  }
  bool InstallAPK(const std::string& path) override { return PellmarGameSdk::InstallAPK(path); }
  void ReportEvent(const std::string& name) override { PellmarGameSdk::ReportEvent(name); }
};

// Runs during static initialization. The && adds the model hook only if this call registered the
// channel; for a channel already in the table DeclareBridge answers false.
[[maybe_unused]] const bool kPellmarGameSdkDeclared =
    SDKMgr::DeclareBridge(SDKChannel::Pellmar, [] { return std::unique_ptr<ChannelBridge>(new PellmarBridge); }) &&
    Hooks().StaticDataLoaded.Add(ReportModelEvents);

}  // namespace

// The null test allows the question before SDKMgr has woken; the answer is false until then.
bool PellmarGameSdk::IsChannel() { return SDKMgr::Instance && SDKMgr::Instance->mSdkChannel == SDKChannel::Pellmar; }

void PellmarGameSdk::Init() { Call("Init"); }
// A check that fails keeps no one from playing: storage then counts as writable.
bool PellmarGameSdk::HasWriteStorage() {
  try {
    return Call("HasWriteStorage") == JavaValue(true);
  } catch (const JavaError& error) {
    Log::Info("The storage check failed: {}", error.what());
    return true;
  }
}
bool PellmarGameSdk::InstallAPK(const std::string&) { return Call("installAPK") == JavaValue(true); }
void PellmarGameSdk::exit() { Call("Exit"); }
void PellmarGameSdk::exitLumoWebView() { Call("exitLumoWebView"); }

void PellmarGameSdk::TwitterLogin() { CallAndWait("TwitterLogin"); }
// The system's own sheet signs in, and the SDK reports the result unasked.
void PellmarGameSdk::AppleMigrate() { WaitEffectManager::Instance->StartWaitEffect(); }
void PellmarGameSdk::BindTwitter() { Call("BindTwitter"); }
void PellmarGameSdk::UnbindTwitter() { CallAndWait("UnbindTwitter"); }

void PellmarGameSdk::LoginOut() {
  Call("LoginOut");
  WaitEffectManager::Instance->EndWaitEffect();
}

void PellmarGameSdk::RequstProduct(const std::string& productIds) { Call("RequstProduct", {productIds}); }

void PellmarGameSdk::CheckIsPayInfoLeft(std::shared_ptr<Shop> shop) {
  // The shop and the listener are prepared before the call goes out, so that the answer finds
  // both. Each call overwrites WillShop, even with null.
  WillShop = std::move(shop);
  Listener::AwaitRecovery();
  CallAndWait("CheckIsPayInfoLeft");
}

void PellmarGameSdk::PurchaseItem(const std::string& productId, const std::string& billingPara) {
  Listener::BeginPurchase();
  Call("PurchaseItem", {productId, billingPara});
}

void PellmarGameSdk::ClearPayInfo() { Call("ClearPayInfo"); }

void PellmarGameSdk::OpenTwitterPageUrl() { Call("OpenTwitterPageUrl"); }
void PellmarGameSdk::OpenHomePageUrl() { Device::OpenUrl(AppSettings::GetString("homePage")); }
void PellmarGameSdk::OpenStoreUrl() { Call("OpenStoreUrl"); }

void PellmarGameSdk::OpenCSMail() {
  const std::string product = AppSettings::GetString("displayName");
  Call("OpenCSMail", {Prefs::GetString("uid"), product, product, GameManager::Instance->APP_VERSION,
                      AppSettings::GetString("supportAddress")});
}

void PellmarGameSdk::ShareImgToTwitter(const std::string& text1, const std::string& text2, const std::string& imgPath) {
  Call("ShareTwittweImg", {text1, text2, imgPath});
}

void PellmarGameSdk::ReportEvent(std::string_view event) {
  // "GetCard" is looked up as "attribution.GetCard"; without that setting the name itself serves
  // as the token.
  if (IsChannel()) AdjustPoint(AppSettings::GetString(fmt::format("attribution.{}", event), event));
}

void PellmarGameSdk::ReportFirstTime(FirstClick flag, std::string_view event) {
  // GetFirstClickStatus is true while the flag is still unset.
  if (!GameManager::Instance->GetFirstClickStatus(flag)) return;
  GameManager::Instance->SetFirstClickStatus(flag);
  ReportEvent(event);
}

}  // namespace velkars
