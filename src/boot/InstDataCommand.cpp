#include "app/ApplicationFacade.h"
#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/loading/PreLoadingView.h"
#include "app/popup/GeneralPopups.h"
#include "engine/core/Json.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "model/StaticDataSteps.h"
#include "resources/update/Sorn_ResUpdater.h"

namespace velkars {

namespace {

// The work that the layers above the model add to a step.
void RunFrameStep(size_t step, const DataFiles& files) {
  if (step == kTopBarStep) {
    files.Read("TopBarConfiguration",
               [](const Json& rows) { TopBarManager::Instance().SetTopBarConfigsFromJson(rows); });
  } else if (step == kThemePackStep) {
    files.Read("ThemePack", [](const Json& pack) { GameManager::Instance->Themepack = pack.Text("ThemeID"); });
  } else if (step == kLastDataStep) {
    ResMgr::StartResMgr();
    Hooks().StaticDataLoaded();
  }
}

// Reads the static data, one step a frame, so that the progress bar keeps moving.
class InstDataCommand : public Command {
  void Execute(const Notification&) override {
    GameManager& game = *GameManager::Instance;
    game.PreLoadingView->SetDownSpeed("");
    game.PreLoadingView->SetProgress(0, CodeText("347"));
    game.InitHotFix();
    game.LoadCodePatch();
    game.StartRoutine(LoadAll());
    // The login scene comes next; its template is expanded while the data loads.
    if (!game.isServerTest) game.StartRoutine(Scenes::PrepareInSteps("LoginScene"));
  }

  static Routine LoadAll() {
    const DataFiles files(GameManager::Instance->UseResPath);
    for (size_t index = 0; index < StaticDataSteps().size(); ++index) {
      const StaticDataStep& step = StaticDataSteps()[index];
      if (step.progress) GameManager::Instance->PreLoadingView->SetProgress(*step.progress);
      try {
        if (step.read) step.read(files);
        RunFrameStep(index, files);
      } catch (const std::exception& failure) {
        // The file has lost its proof by now, and the game cannot go on without it.
        Log::Exception("static data", failure);
        Sorn_ResUpdater::Instance().ClaimDamageNotice();
        // The clear button's question may be open: this waits for its answer rather than being lost.
        GeneralDialog::ShowFailure([text = CodeText("loading.dataFailed", failure.what())] {
          ShowMessage(CodeText("116"), text, Application::Quit);
        });
        co_return;
      }
      co_await NextFrame();
    }
    SendNotification("InstdataSuccess");
  }
};

}  // namespace

REGISTER_COMMAND("Instdata", InstDataCommand);

}  // namespace velkars
