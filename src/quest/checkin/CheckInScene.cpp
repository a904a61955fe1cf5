/*
 * Links the server replies about sign-ins, activities and purchases to the check-in scene and
 * decides how its panel opens. On entry the scene requests the activity list, whose reply fills
 * ActivityDic and then either sends the day's sign-in or opens the panel at once. The sign-in
 * reply opens the panel with the settlements to claim, or in plain manual mode if there are none
 * or the request failed. AutoFixPos carries the wanted tab between visits, and AutoToActivityId
 * holds it during one.
 */
#include "app/Game.h"
#include "app/GameMediator.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "model/quest/QuestDataProxy.h"
#include "model/quest/QuestReward.h"
#include "model/shop/Shop.h"
#include "quest/checkin/CheckIn.h"
#include "ui/items/PopGetItemController.h"

namespace velkars {

namespace {

using CheckInRoot = CheckInSceneController;

CheckInRoot* CheckInSceneRoot() { return GameMediator::Shown<CheckInRoot>(); }

void OpenManually() {
  if (CheckInSceneRoot()) CheckInSceneRoot()->LoadPanel(CheckInSceneController::kView);
}

class CheckInSceneMed : public GameMediator {
 public:
  CheckInSceneMed() : GameMediator("CheckInSceneMed") {
    On("ChangeCheckInScene",
       [](const Notification& note) { CheckInSceneController::AutoFixPos = note.Count() == 1 ? note.Text(0) : "SM"; });
    OnReply("InCheckInScene");
    // Without its list the scene has no panel to show: back home once the player has read why.
    OnSuccess<CheckInRoot>(
        "GetActivityListCallBack",
        [](CheckInRoot& root, const Notification& note) {
          root.GetActivityListCallBack(note.Get<std::vector<RrturnActivityList>>(1));
        },
        [] { NotificationHandler::Send("ChangeMainScene"); });
    OnReply("SignedCallBack", OnSignedReturn);
    OnSuccess<CheckInRoot>("RefreshActivityQuestListCallBack", [](CheckInRoot& root, const Notification&) {
      root.View()->GetActivityQuestCallBack(std::nullopt);
    });
    // Both replies bring the phase as text in value 1, which the advance page shows beside its
    // tasks.
    for (const char* reply : {"AdvanceQuestListCallBack", "BackQuestListCallBack"}) {
      OnSuccess<CheckInRoot>(reply, [](CheckInRoot& root, const Notification& note) {
        root.View()->GetActivityQuestCallBack(note.Text(1));
      });
    }
    OnSuccess<CheckInRoot>("GetSingleShopByCheckInCallBack", [](CheckInRoot& root, const Notification& note) {
      root.View()->GetActivityStoreCallBack(note.Get<std::shared_ptr<Shop>>(1));
    });
    OnSuccessIn<CheckInRoot>("SubmitQuestCallBack", [](CheckInRoot&, const Notification& note) {
      PopGetItemController::Shared()->OpenView(note.Get<std::shared_ptr<QuestReward>>(1)->settlement,
                                               {nullptr, [] {
                                                  TopBarManager::Instance().UpdateTopBar();
                                                  // The root is looked up again when the callback
                                                  // runs, since the scene may have been left in the
                                                  // meantime.
                                                  if (CheckInSceneRoot()) CheckInSceneRoot()->View()->UpdatePanelList();
                                                }});
    });
    OnSuccess("SubmitSingleShopCallBack", [](const Notification& note) {
      const auto& settlement = note.Get<std::shared_ptr<Settlement>>(3);
      // The purchase goes into the player's data before the top bar is refreshed, so that the bar
      // shows the new amounts.
      Model().UpdateUserSettlement(*settlement, 13);
      TopBarManager::Instance().UpdateTopBar();
      PopGetItemController::Shared()->OpenView(settlement, {nullptr, [] {
                                                              if (CheckInSceneRoot())
                                                                CheckInSceneRoot()->View()->Store().UpdateCallBack();
                                                            }});
    });
  }

 private:
  static void OnSignedReturn(const Notification& note) {
    // Cleared on failure too, so that the next activity list does not send "Signed" again.
    Model().PlayerData()->CanSign = 0;
    if (note.Succeeded()) {
      const auto& settlements = note.Get<Settlements>(1);
      if (CheckInSceneRoot())
        settlements.empty() ? OpenManually()
                            : CheckInSceneRoot()->LoadPanel(CheckInSceneController::kView, {settlements});
    } else {
      const std::string& code = note.Code();
      // Code "501" gives text 1 with "501" added as the title and text 81 below; "101" gives texts
      // 79 and 80. The panel still opens through the message's callback.
      const std::string title = code == "501" ? CodeText("1") + code : CodeText("79");
      ShowMessage(title, CodeText(code == "101" ? "80" : "81"), OpenManually);
    }
  }
};
REGISTER_MEDIATOR(CheckInSceneMed);

}  // namespace

REGISTER_COMPONENT(CheckInSceneController);

void CheckInSceneController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, TrfAutoMask);
}

void CheckInSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  AutoToActivityId = AutoFixPos;
  View()->Init();
  NotificationHandler::Send("GetActivityList");
}

void CheckInSceneController::GetActivityListCallBack(const std::vector<RrturnActivityList>& activities) {
  ActivityDic.clear();
  for (const RrturnActivityList& activity : activities) ActivityDic[activity.ActivityId] = activity;
  // The panel waits for the sign-in reply here, because that reply decides between the automatic
  // and the manual opening.
  if (Model().PlayerData()->CanSign == 1) return NotificationHandler::Send("Signed");
  if (PanelManager::Instance().isStackEmpty(SceneName)) LoadPanel(kView);
}

void CheckInSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  if (name != kView) return;
  // A single value means automatic mode, even if it holds no settlements: it then counts as an
  // empty list and the claim run ends at once.
  if (values.size() == 1)
    return View()->OpenTwieen(values.at(0).Find<Settlements>() ? *values.at(0).Find<Settlements>() : Settlements{});
  View()->OpenTwieen(std::nullopt);
}

void CheckInSceneController::ShowAutoMask(bool shown) { TrfAutoMask->SetActive(shown); }

void CheckInSceneController::OnExitScene() {
  SceneRoot::OnExitScene();
  Model().QuestData()->ClearActivityQuests();
  ActivityDic.clear();
  // Keeps the tab chosen last, which the view wrote to AutoToActivityId, for the next entry.
  AutoFixPos = AutoToActivityId;
}

}  // namespace velkars
