#include "app/Game.h"
#include "app/GameMediator.h"
#include "battle/core/BattleAgent.h"
#include "battle/core/BattleScene.h"
#include "battle/result/SettlementRoot.h"
#include "engine/scene/Time.h"
#include "model/GameDataCache.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/player/Settlement.h"
#include "model/roguelike/RoguelikeBattle.h"
#include "model/roguelike/RoguelikeDataProxy.h"

namespace velkars {
namespace {

constexpr int kBossRushLost = -2;

// What a battle leaves in the model goes whatever is shown; the way back is the battle scene's own, and only from it.
// No reward popup follows, so the series' totals go too, as they would add to the next battle's.
void LeaveBattle() {
  GameDataCache::Instance().BreakOffSeries();
  Model().ActiveStageData()->ActiveEventID.clear();
  if (GameMediator::Shown<BattleScene>()) {
    AudioManager::LoadOtherAcb(MyAcb::Main);
    SendNotification("BackToPrevScene");
  }
  ResMgr::OverBattleClear();
}

// A battle whose round or settlement is refused leaves no battle of the boss rush behind for the reward window.
void LeaveUnsettledBattle() {
  GameDataCache::Instance().BossRushBattle = -1;
  LeaveBattle();
}

void LeaveRoguelikeBattle() {
  AudioManager::LoadOtherAcb(MyAcb::Main);
  SendNotification("BackToPrevScene");
}

// Hands the replies of a running battle to its director and its result screen.
class BattleStageMed : public GameMediator {
 public:
  BattleStageMed() : GameMediator("BattleStageMed") {
    OnReply("InBattleScene", &BattleStageMed::OnArrival);
    OnReply("BattleCmdCallBack", &BattleStageMed::OnRound);
    OnReply("BattleSettlementCallBack", &BattleStageMed::OnSettlement);
    OnSuccess("RoguelikeBattleSubmitBack", &BattleStageMed::OnRoguelikeSettlement, LeaveRoguelikeBattle);
    OnSuccess("BossRushSettlementBack", &BattleStageMed::OnBossRushSettlement, LeaveUnsettledBattle);
    OnReply("UpdateAgentTeamBack", &BattleStageMed::OnAgentTeamSaved);
    OnReply("MeleeCallBack");
    On("BattleCallBack", [](const Notification& note) {
      if (auto* root = Shown<BattleScene>(); root && !note.Succeeded()) root->ScpSettlement->OnRepeatRefused();
    });
  }

 private:
  void OnArrival(const Notification& note) {
    RootOf<BattleScene>(note)->ScpBattleAgentSign->RefreshData();
    BattleScene::CheckErrorBuff(Model().BattleSystem()->BattlePhasesList);
  }

  void OnRound(const Notification& note) {
    if (!note.Succeeded()) {
      Time::SetScale(1);
      return ShowRefusal(note.Code(), LeaveUnsettledBattle);
    }
    BattleScene::Rounds& rounds = Model().BattleSystem()->BattlePhasesList;
    rounds = note.Get<BattleScene::Rounds>(1);
    auto* root = Shown<BattleScene>();
    if (!root || root->GetCurStatus() != BattleScene::BattleStatus::WaitComeBack) return;
    root->CheckBattleOver();
    BattleScene::CheckErrorBuff(rounds);
    root->ChangeMainStatus(BattleScene::BattleStatus::ChangeRound);
  }

  void OnSettlement(const Notification& note) {
    if (note.Code() == "101") return LeaveBattle();
    if (!note.Succeeded()) return ShowRefusal(note.Code(), LeaveBattle);
    ShowResult(note.Get<Settlements>(1), note.Bool(2), note.Bool(3));
  }

  void OnBossRushSettlement(const Notification& note) {
    const Settlements& settlements = note.Get<Settlements>(1);
    int& battle = GameDataCache::Instance().BossRushBattle;
    if ((battle == 0 || battle == 2) && !settlements.empty() && settlements.front()->Grade >= 3) battle = kBossRushLost;
    ShowResult(settlements, false, false);
  }

  // The result screen applies the rewards as it steps through them; a settlement that comes once the battle scene
  // has gone is counted at once, shown nowhere, and ends the battle's series.
  void ShowResult(const Settlements& settlements, bool isAutoSave, bool isSaveSuccess) {
    if (settlements.empty()) return LeaveBattle();
    auto* root = Shown<BattleScene>();
    if (!root) {
      SettlementRoot::CountSettlements(settlements, GameDataCache::Instance().MopResult);
      return LeaveBattle();
    }
    SettlementRoot& screen = *root->ScpSettlement;
    if (Guard("the battle's result", [&] { screen.InitSettlement(settlements, isAutoSave, isSaveSuccess); })) return;
    // A half-built result screen shows a button that leads nowhere. The rewards are the player's all the same.
    Guard("the battle's rewards", [&] { screen.ApplySettlements(); });
    screen.Close();
    IgnoreUserAction(false);
    ShowMessage(CodeText("K008"), CodeText("K008"), LeaveBattle);
  }

  void OnRoguelikeSettlement(const Notification& note) {
    const BattleSystemProxy::Outcome outcome = Model().BattleSystem()->OverStatus;
    if (outcome == BattleSystemProxy::Outcome::Undecided) Log::Error("战斗结束后胜利失败标志不正确！");
    auto over = std::make_shared<RoguelikeBattleOver>();
    over->BattleDollInfo = Model().BattleSystem()->DollList;
    over->WinOfFail = outcome == BattleSystemProxy::Outcome::Won;
    if (const auto& fought = Model().BattleSystem()->RogueLikeInfo) over->RoomIndex = fought->RoomIndex;
    if (note.Has(1)) over->settlementList = note.Get<RoguelikeBattleOver::Rewards>(1);
    if (note.Has(2)) over->settlementList_death = note.Get<RoguelikeBattleOver::Rewards>(2);
    Model().RoguelikeData()->BattleOverInfo = std::move(over);
    ResMgr::OverBattleClear();
    LeaveRoguelikeBattle();
  }

  void OnAgentTeamSaved(const Notification& note) {
    const std::string& code = note.Code();
    if (code == "1") Toast(CodeText("tarmeln_0107"));
    if (code == "105") Toast(CodeText("tarmeln_0101"));
    if (code == "101" || code == "102" || code == "103" || code == "104") Toast(CodeText("tarmeln_0066"));
    if (code == "501") ShowRefusal(code);
  }
};
REGISTER_MEDIATOR(BattleStageMed);

}  // namespace
}  // namespace velkars
