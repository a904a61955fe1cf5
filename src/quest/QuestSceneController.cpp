/*
 * Turns quest replies into changes of the quest scene. The callback of "RefreshQuestList" redraws
 * the tab counts and then the cards. Single and batch claims share one handler, which credits the
 * settlement first and then, by the scene now showing, pops up the reward and asks for that
 * scene's list again. The controller asks with the tab its panel has selected, so a refresh keeps
 * the player where they were.
 */
#include "quest/QuestSceneController.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/sdk/PellmarGameSdk.h"
#include "model/player/Settlement.h"
#include "model/quest/QuestReward.h"
#include "quest/QuestViewController.h"
#include "ui/items/PopGetItemController.h"

namespace velkars {

namespace {

constexpr int kQuestSceneRewardSource = 2, kBossRushQuests = 88;

// The claim's last element says whether it finished the day's quests.
void ShowReward(const Notification& note) {
  // The element may be absent, so its presence is checked before it is read.
  if (note.Has(2) && note.Int(2) == 1) PellmarGameSdk::ReportEvent("DayTaskFinish");
  PopGetItemController::Shared()->OpenView(note.Get<std::shared_ptr<QuestReward>>(1)->settlement);
}

class QuestSceneMed : public GameMediator {
 public:
  QuestSceneMed() : GameMediator("QuestSceneMed") {
    OnReply("InQuestScene", [](const Notification& note) {
      if (!note.Has(0)) return;
      RootOf<QuestSceneController>(note)->OnEnterScene();
    });
    OnReply<QuestSceneController>("RefreshQuestListCallBack",
                                  [this](QuestSceneController& root, const Notification& note) {
                                    QuestViewController* view = root.QuestController();
                                    if (!note.Succeeded()) {
                                      // The panel stays usable: a tab asks again and the back key leaves.
                                      ShowRefusal(note.Code());
                                      // A refusal skips the card building, which is what otherwise
                                      // reports the panel loaded, so the report is made here.
                                      return view->OnLoadComplete();
                                    }
                                    view->UpdateView();
                                    view->GenerateQuestCards();
                                  });
    OnReply("SubmitQuestCallBack", &QuestSceneMed::OnSubmitQuestReturn);
    OnReply("BatchSubmitQuestBack", &QuestSceneMed::OnSubmitQuestReturn);
  }

 private:
  // A claimed reward is the player's whatever scene hears it; each scene that claims shows it its own way.
  void OnSubmitQuestReturn(const Notification& note) {
    if (note.Succeeded())
      Model().UpdateUserSettlement(*note.Get<std::shared_ptr<QuestReward>>(1)->settlement, kQuestSceneRewardSource);
    const std::string& scene = OrvSceneManager::NowScene();
    if (scene == QuestSceneController::kScene) {
      if (note.Succeeded()) ShowReward(note);
      if (note.Code() == "101") Toast(CodeText("QuestRefresh"));
      QuestSceneController* root = Shown<QuestSceneController>();
      // "101" brings a fresh list although nothing was paid; other refusals leave the cards as
      // they are. The root is checked because the scene may be named without being shown.
      if ((note.Succeeded() || note.Code() == "101") && root)
        NotificationHandler::Send("RefreshQuestList", {root->QuestController()->Tab()});
    } else if (scene == "BossRushDetailScene") {
      if (note.Succeeded()) ShowReward(note);
      if (note.Code() == "101") Toast(CodeText("QuestRefresh"));
      if (note.Succeeded() || note.Code() == "101")
        NotificationHandler::Send("GetBossrushQuestList", {kBossRushQuests});
    }
  }
};
REGISTER_MEDIATOR(QuestSceneMed);

}  // namespace

REGISTER_COMPONENT(QuestSceneController);

QuestViewController* QuestSceneController::QuestController() { return Panel<QuestViewController>(kListPanel); }

void QuestSceneController::InitializeScene() {
  SceneRoot::InitializeScene();
  QuestController()->Init();
}

void QuestSceneController::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  // The base goes first; the panel's own LoadPanel then picks the tab and sends the request.
  if (name == kListPanel) QuestController()->LoadPanel();
}

void QuestSceneController::OnEnterScene() {
  // Loading the panel sends its own list request, so this branch returns before the one below.
  if (PanelManager::Instance().isStackEmpty(SceneName)) return LoadPanel(kListPanel);
  NotificationHandler::Send("RefreshQuestList", {QuestController()->Tab()});
}

}  // namespace velkars
