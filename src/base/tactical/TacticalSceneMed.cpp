#include "app/Game.h"
#include "app/GameMediator.h"
#include "base/tactical/TacticalViews.h"

namespace velkars {

// Hands the tactical scene its root and redraws the jobs once a promotion has gone through.
class TacticalSceneMed : public GameMediator {
 public:
  TacticalSceneMed() : GameMediator("TacticalSceneMed") {
    OnReply("InTacticalScene", [this](const Notification& note) {
      if (note.Has(0)) SceneController = RootOf<TacticalSceneController>(note);
    });
    OnSuccess("JobUpgradeBack", [this](const Notification&) {
      Toast(ResMgr::GetCodeTxt("437", "晋升职能成功"));
      if (SceneController) SceneController->GetTacticalView()->UpdateJobItem();
    });
  }

  Ref<TacticalSceneController> SceneController;
};
REGISTER_MEDIATOR(TacticalSceneMed);

}  // namespace velkars
