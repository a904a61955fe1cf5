/*
 * Implements UpdateHost on top of the GameManager and SDKMgr singletons: versions, messages,
 * progress and the store page. The object holds no state and looks the singletons up on each call,
 * so they must exist by the first call, not when OfGameRoot makes the host.
 */
#include "resources/update/UpdateHost.h"

#include "app/GameManager.h"
#include "app/loading/PreLoadingView.h"
#include "app/popup/GeneralPopups.h"
#include "app/sdk/SDKMgr.h"

namespace velkars {
namespace {

class GameRootHost : public UpdateHost {
 public:
  std::string GameVersion() const override { return Root().GAME_VERSION; }
  void SetResourceVersion(const std::string& version) override { Root().GAME_RESVERSION = version; }

  void ShowMessage(const std::string& title, const std::string& content, std::function<void()> onClose) override {
    // While OptionPopwin is open, GeneralPopwin can refuse to open without queueing the text, and
    // onClose would then never run.
    if (Root().OptionPopwin->IsOpen()) Root().OptionPopwin->HideNow();
    Root().GeneralPopwin->OpenView(title, content, std::move(onClose));
  }

  void SetProgress(float fraction) override { Root().PreLoadingView->SetProgress(fraction); }
  void SetProgress(float fraction, const std::string& tip) override {
    Root().PreLoadingView->SetProgress(fraction, tip);
  }
  void SetDownSpeed(const std::string& text) override { Root().PreLoadingView->SetDownSpeed(text); }

  bool OpenStorePage() override {
    if (SDKMgr::Instance->mSdkChannel != SDKChannel::Pellmar) return false;
    SDKMgr::Instance->Bridge().OpenStoreUrl();
    return true;
  }

 private:
  static GameManager& Root() { return *GameManager::Instance; }
};

}  // namespace

std::shared_ptr<UpdateHost> UpdateHost::OfGameRoot() { return std::make_shared<GameRootHost>(); }

}  // namespace velkars
