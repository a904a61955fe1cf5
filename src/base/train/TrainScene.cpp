/*
 * Connects the train scene to its server requests. Each command posts its request and, on success,
 * writes the reply into the model; TrainSceneMed then answers the callback of the same name by
 * updating panels, playing the movie or opening the result. After a refusal, or a finished or
 * cancelled run, it asks for the track states again while the scene is shown. TrainSceneRoot opens
 * the panels and links the set-up panel with its two choice windows.
 */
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
#include "ui/items/PopGetItemController.h"

namespace velkars {

REGISTER_COMPONENT(TrainSceneRoot);

namespace {

TrainExpeditionDataProxy& TrainSceneTrains() { return *Model().TrainExpeditionData(); }

// Shared by all three replies: the new row is stored first, so that changeStateAll works on it.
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
  // The notification's texts are read by position, so a sender must keep this order. The callback
  // name must match the one that TrainSceneMed listens for.
  void Execute(const Notification& note) override {
    Post("trainexpedition/startexpedition",
         {{"ri", note.Text(0)}, {"ti", note.Text(1)}, {"cas", note.Text(2)}, {"chs", note.Text(3)}},
         "StartTrainExpeditionCallBack");
  }
  void OnSuccess(const Json& reply) override {
    // The oil spent is the amount the reply states, not the sum that the set-up panel worked out.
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
    // The settlement is only carried along with the reply here, not applied. The result window
    // still needs the old doll levels and player experience to compare with.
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

// Turns the train replies into redrawn cards, the departure movie and the result.
class TrainSceneMed : public GameMediator {
  using Root = TrainSceneRoot;

 public:
  TrainSceneMed() : GameMediator("TrainSceneMed") {
    OnReply("InTrainScene", [](const Notification& note) {
      // A notification without a body is ignored, since the root is taken from it.
      if (note.Has(0)) RootOf<Root>(note)->OnEnterScene();
    });
    // The home screen asks for it too, and opens its own train panel then.
    OnReplyIn<Root>("UnlockTrainExpeditionCallBack",
                    [](Root& root, const Notification&) { root.Regions()->UpdatePanelData(); });
    OnReply<Root>("AutoTrainSetup", [](Root& root, const Notification&) { root.Setup()->AutoSeat(); });
    OnReply<Root>("StartTrainExpeditionCallBack", [this](Root& root, const Notification& note) {
      // A refused departure also leaves the set-up panel, and the request brings the track states
      // up to date.
      if (!note.Succeeded()) {
        ShowRefusal(note.Code());
        PanelManager::Instance().PanelBack();
        return NotificationHandler::Send("UnlockTrainExpedition");
      }
      PanelManager::Instance().PanelBack();
      root.Regions()->UpdateRouteCards();
      root.TrainAnimScript->BindAndPlay();
    });
    // The result window pays the reward once it has shown the player as they were; a run's end that lands away from
    // the train is paid at once, and shown in the common popup.
    OnReply("SubmitTrainExpeditionCallBack", [this](const Notification& note) {
      Root* root = Shown<Root>();
      if (!root) {
        if (!note.Succeeded()) return;
        const auto& settlement = note.Get<std::shared_ptr<Settlement>>(1);
        // Paid before the popup opens, so no closing callback is passed, unlike in
        // TrainResultWindow::ShowReward.
        TrainResultWindow::CountReward(*settlement);
        return PopGetItemController::Shared()->OpenView(settlement);
      }
      if (note.Succeeded()) {
        root->_ResultView->OpenWindow(note.Get<std::shared_ptr<Settlement>>(1));
      } else {
        ShowRefusal(note.Code());
      }
      // Reached after success and refusal alike, but not on the path away from the train, which
      // has returned already.
      NotificationHandler::Send("UnlockTrainExpedition");
    });
    OnReply<Root>("CancelTrainExpeditionBack", [this](Root&, const Notification& note) {
      if (!note.Succeeded()) ShowRefusal(note.Code());
      NotificationHandler::Send("UnlockTrainExpedition");
    });
  }
};
REGISTER_MEDIATOR(TrainSceneMed);

}  // namespace

// The scene.

void TrainSceneRoot::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, _CabinCharWindow, _CabinSelectWindow, _ResultView, TrainAnimScript);
}

void TrainSceneRoot::InitializeScene() { SceneRoot::InitializeScene(); }

void TrainSceneRoot::OnEnterScene() {
  // The region panel is loaded only when the scene has no panel on its stack; otherwise the one
  // already there is kept.
  if (PanelManager::Instance().isStackEmpty("TrainScene")) LoadPanel(RegionSelectPanel::kName);
}

void TrainSceneRoot::LoadPanel(const std::string& name, const Body& values) {
  // The base class brings up the panel first, then the panel's own LoadPanel fills it. Going
  // through Setup() also ensures that the windows are linked before the set-up panel loads.
  SceneRoot::LoadPanel(name, values);
  if (name == RegionSelectPanel::kName) Regions()->LoadPanel();
  if (name == CabinSetupPanel::kName) Setup()->LoadPanel();
}

void TrainSceneRoot::OnExitScene() { SceneRoot::OnExitScene(); }

// The links are written again on every call, which changes nothing once they are set. Code that
// needs the panel should come through here, as the windows reach it through their Setup field.
CabinSetupPanel* TrainSceneRoot::Setup() {
  auto* setup = Panel<CabinSetupPanel>(CabinSetupPanel::kName);
  setup->CharWindow = _CabinCharWindow;
  setup->CarriageWindow = _CabinSelectWindow;
  _CabinCharWindow->Setup = setup;
  _CabinSelectWindow->Setup = setup;
  return setup;
}

// Releases the archive that TrainAnim::BindAndPlay binds; both places must use the same name.
void TrainSceneRoot::OnDisable() { ResMgr::UnbindCpk("LocalMovie"); }

}  // namespace velkars
