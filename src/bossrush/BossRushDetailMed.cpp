#include "app/Game.h"
#include "app/GameMediator.h"
#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/BossRushRules.h"
#include "bossrush/BossRushTexts.h"
#include "bossrush/act/BossRushActPanel.h"
#include "bossrush/act/BossRushMap.h"
#include "bossrush/act/BossRushMapController.h"
#include "bossrush/act/BossRushMapTransitionWin.h"
#include "bossrush/enemy/BossRushEnemyPanel.h"
#include "bossrush/events/BossRushEventWindows.h"
#include "bossrush/info/BossRushQuestPanel.h"
#include "bossrush/info/BossRushRankPanel.h"
#include "bossrush/items/BossRushItemWindow.h"
#include "bossrush/main/BossRushAreaSelectPanel.h"
#include "bossrush/main/BossRushMainPanel.h"
#include "bossrush/node/BossRushAttackWindow.h"
#include "bossrush/rewards/BossRushGetWindow.h"
#include "bossrush/team/BossRushSetTeamPanel.h"
#include "model/GameDataCache.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/bossrush/BossRushDataProxy.h"

namespace velkars {

namespace {

constexpr int kRetries = 2;

BossRushDataProxy& BossRushDetailRush() { return *Model().BossRushData(); }

// Code "100": the run's time is over, and closing the popup gives the run up.
void ShowTimeUnavailable() {
  ShowMessage(BossRushText("0"), BossRushText("Act_TimeUnavailable"),
              [] { NotificationHandler::Send("BossRushRetreat"); });
}

void ShowError(const std::string& code) { ShowMessage(CodeText("1") + code, code); }

// Saving a team, supplying it, an enemy's skills and the ranking show "100" as any other refusal: the run goes on.
const std::vector<std::pair<std::string, std::function<void(const Notification&)>>> kPlainTimeOut{
    {"100", [](const Notification& note) { ShowError(note.Code()); }}};

}  // namespace

int WipeScore(const std::vector<int>& milestones, int lastScoreMax) {
  const int count = static_cast<int>(milestones.size());
  for (int row = count; row >= 1; --row) {
    if (milestones[row - 1] > lastScoreMax) return row + 2 <= count ? milestones[row + 1] : 0;
  }
  return count >= 2 ? milestones[1] : 0;
}

// Turns the boss rush's replies into calls on the scene's panels and windows.
class BossRushDetailMed : public GameMediator {
 public:
  BossRushDetailMed() : GameMediator("BossRushDetailMed") {
    // Code "100": the run's time is over; any other shows the code.
    ShowErrorsWith([](const std::string& code, const std::function<void()>& afterError) {
      code == "100" ? ShowTimeUnavailable() : ShowError(code);
      if (afterError) afterError();
    });
    OnReply("InBossRushDetailScene",
            [](const Notification& note) { RootOf<BossRushDetailRoot>(note)->OnEnterScene(); });
    OnReply("BossRushInfoBack", &BossRushDetailMed::OnInfo);
    OnReply("BossRushGenerateStageBack", &BossRushDetailMed::OnGenerateStage);
    OnSuccess<BossRushDetailRoot>(
        "BossRushMoveBack", [](BossRushDetailRoot& root, const Notification&) { root.ActPanel->OnMove(); },
        [] {
          if (auto* root = Scene()) root->MapController->ShowNodeMask(false);
        });
    OnSuccess<BossRushDetailRoot>(
        "BossRushReplaceBadWordBack",
        [](BossRushDetailRoot& root, const Notification&) {
          root.CloseReplaceWindow();
          root.ActPanel->OnGetEnd();
        },
        TimeOverClosing([](BossRushDetailRoot& root) { root.CloseReplaceWindow(); }));
    OnSuccess<BossRushDetailRoot>(
        "BossRushUseItemBack", [](BossRushDetailRoot& root, const Notification&) { root.OnUsedItem(); },
        TimeOverClosing([](BossRushDetailRoot& root) { LeaveRunPanel(root); }));
    OnSuccess<BossRushDetailRoot>("ChooseBossAreaBack",
                                  [](BossRushDetailRoot& root, const Notification&) { root.OpenStartWords(); });
    OnSuccess("ChooseGoodWordBack", &BossRushDetailMed::OnChooseGain,
              TimeOverClosing([](BossRushDetailRoot& root) { root.CloseStartWords(); }));
    OnSuccess<BossRushDetailRoot>("ChooseRandomWordBack", &BossRushDetailMed::OnChooseRandom,
                                  TimeOverClosing([](BossRushDetailRoot& root) { root.EventWin->CloseWin(); }));
    OnReply("BossRushRetreatBack", &BossRushDetailMed::OnRetreat);
    // A battle that did not start leaves no kind behind for the act panel to settle.
    OnSuccess("BossRushBattleBack", &BossRushDetailMed::OnBattle,
              TimeOverClosing([](BossRushDetailRoot& root) { LeaveRunPanel(root); },
                              [] { GameDataCache::Instance().BossRushBattle = -1; }),
              [] { GameDataCache::Instance().BossRushBattle = -1; });
    OnSuccess<BossRushDetailRoot>(
        "BossRushSaveTeamBack",
        [](BossRushDetailRoot& root, const Notification&) { root.SetTeamPanel->UpdateTeamData(); }, kPlainTimeOut);
    OnSuccess<BossRushDetailRoot>(
        "BossRushTeamAddBack", [](BossRushDetailRoot& root, const Notification&) { root.SetTeamPanel->OnTeamSupply(); },
        kPlainTimeOut);
    OnReplyIn<BossRushDetailRoot>("ArmsSupplyCallBack", [](BossRushDetailRoot& root, const Notification& note) {
      if (!note.Succeeded()) return ShowError(note.Code());
      root.SetTeamPanel->OnArmsSupply();
    });
    OnReply("BossRushCheckBack", &BossRushDetailMed::OnCheck);
    OnSuccess<BossRushDetailRoot>(
        "BossRushGetEnemySkillInfoBack",
        [](BossRushDetailRoot& root, const Notification& note) {
          root.EnemyPanel->DetailPanel->SetActiveSkill(note.Text(1));
        },
        kPlainTimeOut);
    OnReply("GetBossrushQuestListCallBack", &BossRushDetailMed::OnQuestList);
    OnSuccess<BossRushDetailRoot>(
        "BossRushRankBack", [](BossRushDetailRoot& root, const Notification&) { root.MainPanel->LoadRankData(); },
        kPlainTimeOut);
    OnReply("BossRushWipeBack", &BossRushDetailMed::OnWipe);
  }

 private:
  // The boss rush's root, while it is shown. What a reply changes on the server stands wherever the player is; its
  // panels and windows are met again only on the scene, which reads the run afresh when it opens.
  static BossRushDetailRoot* Scene() { return Shown<BossRushDetailRoot>(); }

  // A window that waits for its reply belongs to the run, which a time-over ends: it goes before the popup says so.
  static OwnCodes TimeOverClosing(std::function<void(BossRushDetailRoot&)> close,
                                  std::function<void()> always = nullptr) {
    return {{"100", [close = std::move(close), always = std::move(always)](const Notification&) {
               if (always) always();
               if (auto* root = Scene()) close(*root);
               ShowTimeUnavailable();
             }}};
  }

  // The act panel comes back from under the team set-up or the items that a time-over refused, to be left with the run.
  static void LeaveRunPanel(BossRushDetailRoot& root) {
    PanelManager& panels = PanelManager::Instance();
    const UIPanel* active = panels.ActivePanel.Get();
    if (active && (active == root.SetTeamPanel.Get() || active == root.ItemPanel.Get())) panels.PanelBack();
  }

  static void OnInfo(const Notification& note) {
    auto* root = Scene();
    if (note.Succeeded()) {
      if (root) root->MainPanel->LoadData();
      return;
    }
    ShowError(note.Code());
    // The panel reports itself loaded only with the data; after a failure the scene must still take input.
    if (root) root->LoadComplete(root->MainPanel.Get());
  }

  void OnGenerateStage(const Notification& note) {
    if (note.Code() == "501") {
      if (retryattempt < kRetries) {
        ++retryattempt;
        return NotificationHandler::Send("BossRushGenerateStage", {BossRushDetailRush().StageNum});
      }
      retryattempt = 0;
      return ShowError(note.Code());
    }
    if (!note.Succeeded()) return ShowError(note.Code());
    retryattempt = 0;
    auto* shown = Scene();
    if (!shown) return;
    BossRushDetailRoot& root = *shown;
    // The first stage of a run opens the act panel, from the area choice and from the main panel alike.
    if (root.PanelState == BossRushDetailRoot::kAreaSelect || root.PanelState == BossRushDetailRoot::kMain)
      return root.LoadPanel("ActPanel");
    TopBarManager::Instance().HideTopBar();
    root.TransitionWin->OpenView();
    root.StartBlurEffect();
    root.MapController->LoadMap();
    root.MapController->Map->InitSpot();
    root.TransitionWin->DoTransition();
  }

  // The run's first stage is asked for wherever the choice lands: the server's run waits for it.
  static void OnChooseGain(const Notification&) {
    if (auto* root = Scene()) {
      root->CloseStartWords();
      if (UIPanel* active = PanelManager::Instance().ActivePanel.Get();
          active && active->PanelName == "AreaSelectPanel") {
        PanelManager::Instance().PanelStack[BossRushDetailRoot::kScene].pop_back();
        root->AreaSelectPanel->CloseView();
      }
    }
    NotificationHandler::Send("BossRushGenerateStage", {1});
  }

  static void OnChooseRandom(BossRushDetailRoot& root, const Notification& note) {
    root.EventWin->CloseWin();
    if (note.Int(1) != 0) {
      if (BossRushNode* node = BossRushDetailRush().GetCurrentNode(); node && node->NodeID.starts_with("RB")) {
        root.MapController->SetState(2);
        root.LoadPanel("SetTeamPanel");
      } else if (node) {
        root.GetWin->OpenWin(1, *node);
      }
    }
    root.MapController->Map->UpdateSpot();
  }

  static void OnRetreat(const Notification& note) {
    if (!note.Succeeded()) return ShowError(note.Code());
    auto* root = Scene();
    if (!root) return;
    if (root->PanelState != BossRushDetailRoot::kMain) return root->SummaryWin->OpenView(std::max(root->GameResult, 0));
    Toast(FormatText(BossRushText("Info_EndBattle"), BossRushDetailRush().Score));
    NotificationHandler::Send("BossRushInfo");
  }

  // The battle that the player asked for starts wherever its reply lands; only an attack's result is the scene's.
  static void OnBattle(const Notification& note) {
    GameDataCache::Instance().isRTB = true;
    const int mode = note.Int(1);
    BattleSystemProxy& battle = *Model().BattleSystem();
    using Rounds = std::vector<std::shared_ptr<BattlePhaseRound>>;
    if (mode == 2) {
      const int result = note.Int(2);
      if (result == 0) battle.BattlePhasesList = note.Get<Rounds>(4);
      if (auto* root = Scene()) root->AttackWin->OpenView(result, note.Int(3));
      return;
    }
    if (mode == 0) PanelManager::Instance().PanelStack[BossRushDetailRoot::kScene].pop_back();
    battle.BattlePhasesList = note.Get<Rounds>(2);
    NotificationHandler::Send("ChangeBattleScene");
  }

  static void OnCheck(const Notification& note) {
    if (!note.Succeeded()) return ShowError(note.Code());
    auto* root = Scene();
    if (!root) return;
    root->MapController->Map->UpdateSpot();
    root->GameResult = -1;
    root->ActPanel->CheckStatus();
  }

  static void OnQuestList(const Notification& note) {
    if (note.Code() == "101") return Toast(CodeText("QuestRefresh"));
    auto* root = Scene();
    if (!note.Succeeded() || !root) return;
    if (root->PanelState == BossRushDetailRoot::kMain) root->MainPanel->UpdateMileStone();
    if (root->PanelState == BossRushDetailRoot::kRank) root->RankPanel->UpdateRewardData();
    if (root->PanelState == BossRushDetailRoot::kQuest) root->QuestPanel->LoadQuest();
  }

  static void OnWipe(const Notification& note) {
    if (!note.Succeeded()) return ShowError(note.Code());
    std::vector<int> milestones;
    for (int row = 1; row <= std::ssize(BossRushDetailRush().BossRushReward); ++row) {
      const velkars::BossRushReward* reward = Lookup(BossRushDetailRush().BossRushReward, row);
      milestones.push_back(reward ? reward->RankNum : 0);
    }
    Toast(FormatText(BossRushText("Info_EndBattle"), WipeScore(milestones, BossRushDetailRush().LastScoreMax)));
    NotificationHandler::Send("BossRushInfo");
  }

  int retryattempt = 0;
};
REGISTER_MEDIATOR(BossRushDetailMed);

}  // namespace velkars
