#include "app/Game.h"
#include "app/GameMediator.h"
#include "base/tactical/TacticalViews.h"

namespace velkars {

// Redraws the jobs once a promotion has gone through.
class TacticalSceneMed : public GameMediator {
 public:
  TacticalSceneMed() : GameMediator("TacticalSceneMed") {
    OnReply("InTacticalScene");
    // The promotion is told wherever it lands; the jobs are drawn afresh when their panel comes back.
    OnSuccess("JobUpgradeBack", [](const Notification&) {
      Toast(ResMgr::GetCodeTxt("437", "晋升职能成功"));
      if (auto* root = Shown<TacticalSceneController>()) root->GetTacticalView()->UpdateJobItem();
    });
  }
};
REGISTER_MEDIATOR(TacticalSceneMed);

}  // namespace velkars
