#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/StoryHooks.h"
#include "app/audio/CVManager.h"
#include "app/topbar/TopBarManager.h"
#include "character/CharacterSceneController.h"
#include "character/CharacterSceneMed.h"
#include "character/ranks/UpgradePanel.h"
#include "character/remodel/CharacterRemodelController.h"
#include "model/doll/DollsDataProxy.h"

namespace velkars {

namespace {

using State = CharacterSceneState;
using Root = CharacterSceneController;

// The first-visit tip that teaches switching to a remodel once one is unlocked.
constexpr int kRemodelTip = 13;

CharacterUpgradeController* UpgradePanel() {
  auto* root = GameMediator::Shown<Root>();
  return root ? root->FindPanel<CharacterUpgradeController>(CharacterUpgradeController::kName) : nullptr;
}

// After anything but a success: the marks, then the panel that sent the request, drawn from what the model holds.
void Redraw() {
  auto* root = GameMediator::Shown<Root>();
  if (!root) return;
  root->UpdateAllArmsRedIcon();
  if (State::IsRemodelCardUnLock) {
    auto* remodel = root->FindPanel<CharacterRemodelController>(CharacterRemodelController::kName);
    if (remodel) remodel->RefreshView(root->CharId);
    Story().CheckFirstInScene(kRemodelTip);
    return;
  }
  if (CharacterUpgradeController* panel = UpgradePanel()) panel->Reset2Show(State::CurArmsID);
}

// How the upgrade panel draws the fresh tree: in place while the current page stays, else the rank-up show.
OpenUpgradeState ReopenState(bool isBatch) {
  const std::vector<RankTree> ranks = GetArmsRankTreeData(State::CurArmsID);
  const int current = Upgrade_RankInfo::GetCurIndex(ranks);
  const auto inPlace = [&] {
    return current == State::CurRankIndex ? OpenUpgradeState::UpgradeReturn : OpenUpgradeState::RankUpReturn;
  };
  if (!isBatch || State::CurRankIndex == State::TargetRankIndex) return inPlace();
  const int target = State::TargetRankIndex;
  const bool targetDone =
      target >= 1 && target <= std::ssize(ranks) && ranks[target - 1].State == RankTreeState::Complete;
  return targetDone ? OpenUpgradeState::RankUpReturn : OpenUpgradeState::AutoUpgradeReturn;
}

// The replies of a node's single and batch raise, for the upgrade panel or, while a remodel is being unlocked, the
// remodel panel.
class UpgradeMed : public GameMediator {
 public:
  UpgradeMed() : GameMediator("UpgradeMed") {
    OnReply("UpGradeUpCallBack", [this](const Notification& note) { OnRaised(note, false); });
    OnReply("BatchUpgradeUpCB", [this](const Notification& note) { OnRaised(note, true); });
  }

 private:
  void OnRaised(const Notification& note, bool isBatch) {
    auto* root = GameMediator::Shown<Root>();
    if (!root) return;
    TopBarManager::Instance().UpdateTopBarIfMade();
    if (note.Succeeded()) {
      root->UpdateAllArmsRedIcon();
      if (State::IsRemodelCardUnLock) {
        auto* remodel = root->FindPanel<CharacterRemodelController>(CharacterRemodelController::kName);
        if (remodel) remodel->RefreshView(root->CharId);
        const Doll* doll = Model().DollData()->GetDollData(root->CharId);
        if (!isBatch && doll && CVPlayer::Instance) CVPlayer::Instance->PlayModChange(doll->NowArmsID);
        Story().CheckFirstInScene(kRemodelTip);
        return;
      }
      State::OpenUpState = ReopenState(isBatch);
      if (CharacterUpgradeController* panel = UpgradePanel()) panel->OpenView(State::CurArmsID, true);
      return;
    }
    static const std::map<std::string, const char*> kTexts{
        {"101", "tarmeln_0059"}, {"102", "tarmeln_0060"}, {"103", "tarmeln_0061"}, {"104", "tarmeln_0062"},
        {"105", "tarmeln_0063"}, {"106", "tarmeln_0064"}, {"108", "tarmeln_0077"}};
    if (const auto text = kTexts.find(note.Code()); text != kTexts.end()) {
      return ShowMessage(CodeText("tarmeln_0072"), CodeText(text->second), Redraw);
    }
    if (note.Code() == "501") return ShowRefusal(note.Code(), Redraw);
    Redraw();
  }
};

}  // namespace

REGISTER_MEDIATOR(UpgradeMed);

}  // namespace velkars
