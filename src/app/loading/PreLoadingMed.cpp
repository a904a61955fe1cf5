/*
 * Follows the start-up notifications and shows each as a fraction and a text. "DoSuccess" marks
 * the end of the download and sends "Instdata"; "InstdataSuccess" then runs Leave, which prepares
 * audio and changes the scene.
 */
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
    On("InitDownload", [](const Notification&) { Show(0, "181"); });
    On("InitNetwork", [](const Notification&) { Show(0, "182"); });
    On("CopyFileProgress", [](const Notification& note) { Show(note.Float(), "loading.verifying"); });
    // A fraction of exactly 0 gets its own text.
    On("MainResProgress", [](const Notification& note) { Show(note.Float(), note.Float() != 0 ? "183" : "128"); });
    On("DoSuccess", [](const Notification&) {
      Show(1, "184");
      SendNotification("Instdata");
    });
    On("InstdataSuccess", &PreLoadingMed::Leave);
  }

 private:
  static void Show(float fraction, std::string_view tipKey) {
    // Progress is dropped while the view is not shown.
    if (auto* view = Shown<PreLoadingView>()) view->SetProgress(fraction, CodeText(tipKey));
  }

  void Leave(const Notification&) {
    GameManager& game = *GameManager::Instance;
    game.OptionPopwin->HideNow();
    AudioManager::InitAudioManager();
    Show(1, "185");
    // This needs CVManager::Init to have run. Scanning after the download lets the first scan
    // include new banks, and without a scan no bank loads.
    CVManager::Instance->CheckCVData(false);
    NotificationHandler::Send(game.isServerTest ? "ChangeTestScene" : "ChangeLoginScenes", {true});
    OrvSceneManager::Instance->UnloadScene("PreLoading");
  }
};

}  // namespace

REGISTER_MEDIATOR(PreLoadingMed);

}  // namespace velkars
