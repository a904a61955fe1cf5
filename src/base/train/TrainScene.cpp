#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/RequestCommand.h"
#include "base/train/TrainViews.h"
#include "model/RowReading.h"
#include "model/base/TrainExpeditionDataProxy.h"
#include "model/doll/DollSimpleData.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"

namespace velkars {

REGISTER_COMPONENT(TrainSceneRoot);

namespace {

TrainExpeditionDataProxy& TrainSceneTrains() { return *Model().TrainExpeditionData(); }

void StoreTrack(const Json& row) {
  ExpeditionTrackSimpleData data;
  data.SetData(row);
  TrainSceneTrains().SetExpeditionTrackData(data);
  TrainSceneTrains().changeStateAll();
}

void StoreDolls(const Json& rows) {
  Model().DollData()->UpdateUnLockDolls(ReadRecords(rows, &DollSimpleData::SetData));
}

class StartTrainExpeditionCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("trainexpedition/startexpedition",
         {{"ri", note.Text(0)}, {"ti", note.Text(1)}, {"cas", note.Text(2)}, {"chs", note.Text(3)}},
         "StartTrainExpeditionCallBack");
  }
  void OnSuccess(const Json& reply) override {
    Model().PlayerData()->AddOil(-reply.Int("supplycost"));
    StoreTrack(reply["userexpeditiontrack"]);
    StoreDolls(reply["userchars"]);
  }
};
REGISTER_COMMAND("StartTrainExpedition", StartTrainExpeditionCommand);

class SubmitTrainExpeditionCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("trainexpedition/submitexpedition", {{"ri", note.Text(0)}, {"ti", note.Text(1)}},
         "SubmitTrainExpeditionCallBack");
  }
  void OnSuccess(const Json& reply) override {
    StoreTrack(reply["userexpeditiontrack"]);
    auto settlement = std::make_shared<Settlement>();
    settlement->SetData(reply["settlement"]);
    Carry(settlement);
  }
};
REGISTER_COMMAND("SubmitTrainExpedition", SubmitTrainExpeditionCommand);

class CancelTrainExpeditionCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("trainexpedition/cancelexpedition", {{"ri", note.Text(0)}, {"ti", note.Text(1)}}, "CancelTrainExpeditionBack");
  }
  void OnSuccess(const Json& reply) override {
    StoreTrack(reply["userexpeditiontrack"]);
    StoreDolls(reply["userchars"]);
  }
};
REGISTER_COMMAND("CancelTrainExpedition", CancelTrainExpeditionCommand);

bool InTrainScene() { return OrvSceneManager::NowScene() == "TrainScene" && TrainSceneRoot::Instance; }

// Turns the train replies into redrawn cards, the departure movie and the result.
class TrainSceneMed : public GameMediator {
 public:
  TrainSceneMed() : GameMediator("TrainSceneMed") {
    OnReply("InTrainScene", [this](const Notification& note) {
      if (!note.Has(0)) return;
      SceneController = RootOf<TrainSceneRoot>(note);
      SceneController->OnEnterScene();
    });
    // The home screen asks for it too, and opens its own train panel then.
    On("UnlockTrainExpeditionCallBack", [](const Notification& note) {
      if (!InTrainScene()) return;
      NotificationHandler::RecievedNotification(note.Name());
      TrainSceneRoot::Instance->Regions()->UpdatePanelData();
    });
    OnReply("AutoTrainSetup", [](const Notification&) {
      if (InTrainScene()) TrainSceneRoot::Instance->Setup()->AutoSeat();
    });
    OnReply("StartTrainExpeditionCallBack", [](const Notification& note) {
      if (!InTrainScene()) return;
      if (!note.Succeeded()) {
        ShowRequestError(note.Code());
        PanelManager::Instance().PanelBack();
        return NotificationHandler::Send("UnlockTrainExpedition");
      }
      PanelManager::Instance().PanelBack();
      TrainSceneRoot::Instance->Regions()->UpdateRouteCards();
      TrainSceneRoot::Instance->TrainAnimScript->BindAndPlay();
    });
    OnReply("SubmitTrainExpeditionCallBack", [](const Notification& note) {
      if (!InTrainScene()) return;
      if (note.Succeeded()) {
        TrainSceneRoot::Instance->_ResultView->OpenWindow(note.Get<std::shared_ptr<Settlement>>(1));
      } else {
        ShowRequestError(note.Code());
      }
      NotificationHandler::Send("UnlockTrainExpedition");
    });
    OnReply("CancelTrainExpeditionBack", [](const Notification& note) {
      if (!InTrainScene()) return;
      if (!note.Succeeded()) ShowRequestError(note.Code());
      NotificationHandler::Send("UnlockTrainExpedition");
    });
  }

  Ref<TrainSceneRoot> SceneController;
};
REGISTER_MEDIATOR(TrainSceneMed);

}  // namespace

// The scene.

void TrainSceneRoot::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, _CabinCharWindow, _CabinSelectWindow, _ResultView, TrainAnimScript);
}

void TrainSceneRoot::InitializeScene() {
  SceneRoot::InitializeScene();
  Instance = this;
}

void TrainSceneRoot::OnEnterScene() {
  if (PanelManager::Instance().isStackEmpty("TrainScene")) LoadPanel(RegionSelectPanel::kName);
}

void TrainSceneRoot::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  if (name == RegionSelectPanel::kName) Regions()->LoadPanel();
  if (name == CabinSetupPanel::kName) Setup()->LoadPanel();
}

void TrainSceneRoot::OnExitScene() {
  SceneRoot::OnExitScene();
  Instance = nullptr;
}

void TrainSceneRoot::OnDisable() { ResMgr::UnbindCpk("LocalMovie"); }

}  // namespace velkars
