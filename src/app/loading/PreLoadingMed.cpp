#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/audio/CVManager.h"
#include "app/loading/PreLoadingView.h"
#include "app/popup/GeneralPopups.h"

namespace velkars {

namespace {

// Turns the steps of start-up into progress texts, and leaves for the login scene when the data is loaded.
class PreLoadingMed : public GameMediator {
 public:
  PreLoadingMed() : GameMediator("PreLodingMed") {
    On("InPreLoading", [this](const Notification& note) { view_ = RootOf<PreLoadingView>(note); });
    On("InitDownload", [this](const Notification&) { Show(0, "181"); });
    On("InitNetwork", [this](const Notification&) { Show(0, "182"); });
    On("CopyFileProgress", [this](const Notification& note) { Show(note.Float(), "loading.verifying"); });
    On("MainResProgress", [this](const Notification& note) { Show(note.Float(), note.Float() != 0 ? "183" : "128"); });
    On("DoSuccess", [this](const Notification&) {
      Show(1, "184");
      SendNotification("Instdata");
    });
    On("InstdataSuccess", &PreLoadingMed::Leave);
  }

 private:
  void Show(float fraction, std::string_view tipKey) { view_->SetProgress(fraction, CodeText(tipKey)); }

  void Leave(const Notification&) {
    GameManager& game = *GameManager::Instance;
    game.OptionPopwin->HideNow();
    AudioManager::InitAudioManager();
    Show(1, "185");
    CVManager::Instance->CheckCVData(false);
    NotificationHandler::Send(game.isServerTest ? "ChangeTestScene" : "ChangeLoginScenes", {true});
    OrvSceneManager::Instance->UnloadScene("PreLoading");
  }

  Ref<PreLoadingView> view_;
};

}  // namespace

REGISTER_MEDIATOR(PreLoadingMed);

}  // namespace velkars
