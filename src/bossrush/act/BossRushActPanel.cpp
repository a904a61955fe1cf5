/*
 * Runs the panel of a boss rush run: it shows score, words and stage progress, and picks the next
 * step from the run's state. LoadPanel serves both a fresh opening and a return, told apart by
 * firstload, and goes through ReturnDecision, which asks for the next stage, ends the run or falls
 * through to CheckStatus. A move starts in OnMove; OnMoveEnd then settles the node reached through
 * CheckNodeStatus and OnGetEnd. The steps share the run's data proxy, the battle kind in
 * GameDataCache and CacheState, the node state seen at the last CheckStatus.
 */
#include "bossrush/act/BossRushActPanel.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/StoryHooks.h"
#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/BossRushTexts.h"
#include "bossrush/act/BossRushMap.h"
#include "bossrush/act/BossRushMapController.h"
#include "bossrush/events/BossRushEventWindows.h"
#include "bossrush/node/BossRushInfoWindow.h"
#include "bossrush/rewards/BossRushGetWindow.h"
#include "bossrush/words/BossRushDescPop.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/GameDataCache.h"
#include "model/bossrush/BossRushDataProxy.h"

namespace velkars {

namespace {

// The gauge covers this many stages; an area with more is treated as endless.
constexpr int kShownStages = 18;
constexpr float kGaugeHeight = 288;
// Used for the score and the attack text alike: the text moves 76.5 to the left while its bonus
// label shows.
constexpr float kScoreX = -109, kScoreWithBonusX = -185.5f;

BossRushDataProxy& BossRushActPanelRush() { return *Model().BossRushData(); }
// Null while the scene is not shown, so callers check it before use.
BossRushDetailRoot* RushRoot() { return GameMediator::Shown<BossRushDetailRoot>(); }

// The word that the current node brings: a random node's is its trigger.
std::string CurrentWord() {
  const BossRushDataProxy& run = BossRushActPanelRush();
  const BossRushNode* node = run.GetCurrentNode();
  if (!node) return {};
  if (node->NodeType != 3) return node->NodeID;
  // Looked up by floor and position; the contains test comes first because at() throws for a place
  // without a trigger, which here yields an empty word.
  const auto* trigger = run.RandomEventTrigger.contains({run.CurrentFloor, run.CurrentPos})
                            ? &run.RandomEventTrigger.at({run.CurrentFloor, run.CurrentPos})
                            : nullptr;
  return trigger ? *trigger : std::string();
}

void PlaceX(const Ref<Text>& text, float x) {
  text->GetNode()->SetAnchoredPosition({x, text->GetNode()->AnchoredPosition().y});
}

}  // namespace

REGISTER_COMPONENT(BossRushActPanel);

void BossRushActPanel::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Root, InfoRoot, ProgressRoot, ScoreUpRoot, AttackUpRoot, PlanBRoot, ImgTitle, ImgIndicator,
       ImgIndicatiorMax, TxtScore, TxtActivation, TxtDebuffCount, TxtBuffCount, TxtScoreUp, TxtAttack, TxtAttackUp,
       TxtLv, TxtLvMax, TIndicator, TIndicatorMax, IndicatorSprites, IndicatorMaxSprites, OnBtnRetreat, OnBtnZoom,
       OnBtnItem, OnBtnDetail, OnBtnDoll, OnBtnPlanB, OnBtnCenter);
}

void BossRushActPanel::LoadPanel() {
  BossRushDetailRoot* root = RushRoot();
  if (!root) return;
  Story().CheckFirstInScene(22);
  // The window's own node is always active; its Root is what shows.
  if (root->InfoWindow->Root->IsActiveInHierarchy()) TopBarManager::Instance().HideTopBar();
  root->PanelState = BossRushDetailRoot::kAct;
  Root->SetActive(true);
  BossRushMapController& map = *root->MapController;
  // True until the first LoadData and again after OnPanelClose. A fresh opening rebuilds the map
  // and drops what the last one left behind.
  if (firstload) {
    NoUpdateNeed = false;
    // No stage matches -1, so UpdateData is made to set the title picture again.
    titlestage = -1;
    map.LoadMap();
    map.SetPlayerSpine();
    // Puts the two roots back to the unzoomed layout if the panel was closed while zoomed out.
    if (std::exchange(inZoom, false)) {
      ProgressRoot->SetActive(true);
      InfoRoot->SetActive(false);
    }
  }
  // NoUpdateNeed skips the decision here and the redraw in LoadData. LoadData clears the flag, so
  // it has to run after this test.
  if (!NoUpdateNeed) {
    const int battle = GameDataCache::Instance().BossRushBattle;
    // These two kinds show the battle's gains first; the decision is then left to OnBattleGetEnd.
    if (battle == 0 || battle == 2) {
      root->BattleGetWin->OpenWin();
    } else {
      ReturnDecision();
    }
  }
  LoadData();
}

void BossRushActPanel::ReturnDecision() {
  BossRushDetailRoot* root = RushRoot();
  if (!root) return;
  BossRushDataProxy& run = BossRushActPanelRush();
  switch (run.State) {
    case BossRushState::GAME_WIN:
      // After a win StageNum already names the next stage. With an area maximum of 18, a StageNum
      // of 18 is requested, while 19 is set back to 18 and the run ends as won.
      if (run.ConfigSet.AreaStageMax.at(run.AreaId()) >= run.StageNum) {
        run.LastThemeid = run.GetCurrentThemeid();
        NotificationHandler::Send("BossRushGenerateStage", {run.StageNum});
      } else {
        --run.StageNum;
        root->GameResult = 1;
        NotificationHandler::Send("BossRushRetreat");
      }
      break;
    case BossRushState::GAME_LOSE:
      // Set before the request, because the reply opens the summary with this result.
      root->GameResult = 0;
      NotificationHandler::Send("BossRushRetreat");
      break;
    default:
      // A battle node still in NODE_BATTLE has to be settled in the check window before the map
      // goes on.
      if (const BossRushNode* node = run.GetCurrentNode();
          run.State == BossRushState::GAME_CHOOSE_BATTLE && node && node->NodeState == BossRushNodeState::NODE_BATTLE) {
        root->CheckWin->OpenView();
      } else {
        CheckStatus();
      }
  }
}

void BossRushActPanel::LoadData() {
  // The flag holds for one load only. This path must still clear firstload and report, as the full
  // path does.
  if (std::exchange(NoUpdateNeed, false)) {
    firstload = false;
    return ReportLoaded();
  }
  // Sets curstage, which SetProgress reads, so it goes first.
  SetUI();
  SetProgress();
  if (firstload) {
    InitWordCard();
  } else {
    UpdateWordCard();
  }
  firstload = false;
  ReportLoaded();
}

// True while no stage exists or no node of floor 0 has left NODE_NONEMOVE. Positions without a
// node are skipped, so one node in another state is enough to make it false.
bool BossRushActPanel::CheckStageStart() const {
  const BossRushStage* stage = BossRushActPanelRush().CurrentStage.get();
  if (!stage) return true;
  for (int pos = 0; pos < 5; ++pos) {
    const BossRushNode* node = stage->FindNode(0, pos);
    if (node && node->NodeState != BossRushNodeState::NODE_NONEMOVE) return false;
  }
  return true;
}

void BossRushActPanel::CheckStatus() {
  BossRushDetailRoot* root = RushRoot();
  if (!root) return;
  BossRushMapController& map = *root->MapController;
  // Until a start is chosen the player is not placed, and CacheState keeps its old value.
  if (CheckStageStart()) return map.SetState(BossRushMapController::kChoosingStart);
  map.SetPlayer();
  map.PlayerRoot->SetActive(true);
  BossRushDataProxy& run = BossRushActPanelRush();
  const BossRushNode* node = run.GetCurrentNode();
  // Kept for CheckNodeStatus, which opens the team set-up or the gain window only if this was 0.
  // No current node counts as 0 too.
  CacheState = node ? static_cast<int>(node->NodeState) : 0;
  switch (run.State) {
    case BossRushState::GAME_CHOOSE_BATTLE:
      map.SetState(BossRushMapController::kHalted);
      // A reference, so writing -1 below changes the cache itself and the toast shows once for a
      // kind of -2.
      if (int& battle = GameDataCache::Instance().BossRushBattle;
          node && node->NodeState == BossRushNodeState::NODE_BATTLE_LOSE && battle == -2) {
        Toast(BossRushText("ItemUse_4"));
        battle = -1;
      }
      break;
    case BossRushState::GAME_CHOOSE_WORD:
      // The word has to be replaced before the run goes on; OnGetEnd follows the reply.
      root->OpenReplaceWindow(CurrentWord());
      map.SetState(BossRushMapController::kNormal);
      break;
    case BossRushState::GAME_CHOOSE_RANDOM:
      if (node && node->NodeType == 3) root->EventWin->OpenWin(node->NodeID.starts_with("RB") ? 1 : 0);
      map.SetState(BossRushMapController::kNormal);
      break;
    default:
      map.SetState(BossRushMapController::kNormal);
  }
  // Zoomed out, the view stays where the player left it.
  if (!inZoom) OnBtnCenter();
}

void BossRushActPanel::OnMove() {
  BossRushDetailRoot* root = RushRoot();
  if (!root) return;
  BossRushMapController& map = *root->MapController;
  // The first move of a stage ends the choice of a start.
  if (map.MapState == BossRushMapController::kChoosingStart) map.SetState(BossRushMapController::kNormal);
  map.MovePlayer();
}

void BossRushActPanel::OnMoveEnd() {
  // May open a window or a panel; the spots are refreshed and the mask lifted afterwards in either
  // case.
  CheckNodeStatus();
  BossRushDetailRoot* root = RushRoot();
  if (!root) return;
  root->MapController->Map->UpdateSpot();
  root->MapController->ShowNodeMask(false);
}

void BossRushActPanel::CheckNodeStatus() {
  BossRushDataProxy& run = BossRushActPanelRush();
  BossRushNode* node = run.GetCurrentNode();
  BossRushDetailRoot* root = RushRoot();
  if (!node || !root) return;
  BossRushMapController& map = *root->MapController;
  switch (node->NodeType) {
    case 3:
      // Runs first, so the counters are current before the event window opens. If a bad word is
      // waiting, this opens its replacement and the state test below fails, so the two windows do
      // not both open.
      OnGetEnd();
      if (run.State == BossRushState::GAME_CHOOSE_RANDOM)
        root->EventWin->OpenWin(node->NodeID.starts_with("RB") ? 1 : 0);
      map.SetState(BossRushMapController::kNormal);
      break;
    case 2:
      if (run.State == BossRushState::GAME_CHOOSE_BATTLE) {
        // A lost battle leaves the map open to the player; one still to be fought halts it.
        if (node->NodeState == BossRushNodeState::NODE_BATTLE_LOSE) {
          map.SetState(BossRushMapController::kNormal);
        } else {
          map.SetState(BossRushMapController::kHalted);
          // Only for a node whose state was 0 at the last CheckStatus; a node met again does not
          // push the team set-up.
          if (CacheState == 0) root->LoadPanel("SetTeamPanel");
        }
      } else {
        map.SetState(BossRushMapController::kNormal);
      }
      OnGetEnd();
      break;
    case 1:
      map.SetState(BossRushMapController::kNormal);
      // Returns without OnGetEnd, so the counters are not refreshed while the gain window opens.
      if (CacheState == 0) return root->GetWin->OpenWin(0, *node);
      OnGetEnd();
      break;
    default:
      break;
  }
}

void BossRushActPanel::OnGetEnd() {
  BossRushDetailRoot* root = RushRoot();
  if (!root) return;
  // Also reached after a replacement: while the run still waits for a word, the window opens again
  // and the counters and the mask stay untouched.
  if (BossRushActPanelRush().State == BossRushState::GAME_CHOOSE_WORD) return root->OpenReplaceWindow(CurrentWord());
  UpdateData();
  UpdateWordCard();
  root->MapController->ShowNodeMask(false);
}

void BossRushActPanel::OnBattleGetEnd() {
  // Decides while the battle kind is still set. It is cleared afterwards, or the next LoadPanel
  // would show the same gains again.
  ReturnDecision();
  GameDataCache::Instance().BossRushBattle = -1;
}

void BossRushActPanel::SetUI() {
  const BossRushDataProxy& run = BossRushActPanelRush();
  // UpdateData does not touch this copy, so the gauge moves only with a full LoadData.
  curstage = run.StageNum;
  TxtActivation->SetText(FormatText(BossRushText("Act_Activation"), run.ConfigSet.ActivationScore.at(run.AreaId())));
  UpdateData();
}

void BossRushActPanel::UpdateData() {
  const BossRushDataProxy& run = BossRushActPanelRush();
  const BossRushConfig& config = run.ConfigSet;
  // The title picture is fetched only when the stage changes, not on every refresh of the
  // counters.
  if (run.StageNum != titlestage) {
    // Stages past the configured ones take their title from the theme: with 18 entries, stage 18
    // uses "Title_18" and stage 19 uses "Title_" and the theme id.
    const bool configured = std::ssize(run.StageConfigDic) >= run.StageNum;
    ImgTitle->SetSprite(
        BossRushSprite("Title_" + (configured ? std::to_string(run.StageNum) : run.GetCurrentThemeid())));
    titlestage = run.StageNum;
  }
  TxtScore->SetText(FormatText(BossRushText("Act_Score"), run.Score));
  const bool scoreUp = run.ItemBuff[1] >= 1;
  ScoreUpRoot->SetActive(scoreUp);
  if (scoreUp) TxtScoreUp->SetText(fmt::format("{}%UP", config.ScoreAdd));
  PlaceX(TxtScore, scoreUp ? kScoreWithBonusX : kScoreX);
  TxtBuffCount->SetText(
      FormatText(BossRushText("Act_BuffCount"), fmt::format("{}/{}", run.GainWordList.size(), config.GainChoose)));
  TxtDebuffCount->SetText(
      FormatText(BossRushText("Act_DebuffCount"), fmt::format("{}/{}", run.BadWordDic.size(), config.WordMax)));
  int attack = config.AttackBaseNum;
  // Slot 0 raises the attack and slot 1 the score. A base of 3 with an add of 2 shows 5, with "+2"
  // beside it.
  const bool attackUp = run.ItemBuff[0] >= 1;
  if (attackUp) attack += config.AttackAdd;
  AttackUpRoot->SetActive(attackUp);
  if (attackUp) TxtAttackUp->SetText(fmt::format("+{}", config.AttackAdd));
  PlaceX(TxtAttack, attackUp ? kScoreWithBonusX : kScoreX);
  TxtAttack->SetText(FormatText(BossRushText("Act_Attack"), attack));
  PlanBRoot->SetActive(run.ItemNum[4] > 0);
}

void BossRushActPanel::SetProgress() {
  const BossRushDataProxy& run = BossRushActPanelRush();
  int most = run.ConfigSet.AreaStageMax.at(run.AreaId());
  // A maximum of exactly 18 is not endless. One of 30 is cut to 18 for the gauge, and its maximum
  // label is hidden.
  const bool endless = most > kShownStages;
  if (endless) most = kShownStages;
  TxtLvMax->SetVisible(!endless);
  ImgIndicator->SetSprite(IndicatorSprites.at(run.AreaId()));
  ImgIndicatiorMax->SetSprite(IndicatorMaxSprites.at(run.AreaId()));
  // Both sides are cast because an integer division would give 0 for every stage below the
  // maximum.
  ImgIndicator->SetFillAmount(static_cast<float>(curstage) / static_cast<float>(most));
  TxtLv->SetText(fmt::format("L.{}", curstage));
  TxtLvMax->SetText(fmt::format("L.{}", most));
  // Stage 9 lands at 9 / 18 * 288 = 144; from stage 18 on the marker stays at the top, 288. The
  // 18.f has to match kShownStages.
  const auto place = [](const Ref<Node>& marker, int stage) {
    marker->SetAnchoredPosition({0, stage >= kShownStages ? kGaugeHeight : stage / 18.f * kGaugeHeight});
  };
  place(TIndicator, curstage);
  place(TIndicatorMax, most);
}

void BossRushActPanel::InitWordCard() {
  if (auto* root = RushRoot()) root->InitWordCards();
}
void BossRushActPanel::UpdateWordCard() {
  if (auto* root = RushRoot()) root->UpdateWordCards();
}

// Slots with nothing added are left out: amounts 2, 0, 1, 0, 0 give the name of slot 0 with ×2 and
// that of slot 2 with ×1, parted by a comma. With no additions the text is empty.
std::string BossRushActPanel::GetRewardStr() {
  std::vector<std::string> parts;
  const auto& added = BossRushActPanelRush().ItemAdd;
  for (int slot = 0; slot < 5; ++slot) {
    if (added[slot] > 0)
      parts.push_back(fmt::format("{}×{}", BossRushText(fmt::format("ItemName_{}", slot)), added[slot]));
  }
  return Join(parts, ",");
}

void BossRushActPanel::OnBtnRetreat() {
  BossRushDetailRoot* root = RushRoot();
  if (!root) return;
  // Leaving counts as a win only past the gauge: stage 18 gives 0, stage 19 gives 1. The summary
  // reads this once the retreat is answered.
  root->GameResult = BossRushActPanelRush().StageNum > kShownStages ? 1 : 0;
  ShowConfirm(BossRushText("0"), BossRushText("BossRushRetreat"), [] { NotificationHandler::Send("BossRushRetreat"); });
}

void BossRushActPanel::OnBtnZoom() {
  BossRushDetailRoot* root = RushRoot();
  if (!root) return;
  BossRushMapController& map = *root->MapController;
  // inZoom is true while the map is zoomed out, so this branch goes back to the close view. The
  // progress root belongs to the close view and the info root to the wide one.
  if (inZoom) {
    map.ZoomIn();
  } else {
    map.ZoomOut();
  }
  inZoom = !inZoom;
  ProgressRoot->SetActive(!inZoom);
  InfoRoot->SetActive(inZoom);
}

void BossRushActPanel::OnBtnItem() {
  if (auto* root = RushRoot()) root->LoadPanel("ItemPanel");
}
void BossRushActPanel::OnBtnDetail() {
  if (auto* root = RushRoot()) root->OpenWordList();
}
void BossRushActPanel::OnBtnDoll() {
  if (auto* root = RushRoot()) root->LoadPanel("CharacterPanel", {0, 2});
}
void BossRushActPanel::OnBtnPlanB() {
  if (auto* root = RushRoot()) root->DescPop->OpenWin("4", 2, 0);
}
void BossRushActPanel::OnBtnCenter() {
  if (auto* root = RushRoot()) root->MapController->CenterNode();
}

void BossRushActPanel::OnPanelClose() {
  UIPanel::OnPanelClose();
  if (auto* root = RushRoot()) root->ActRoot->SetActive(false);
  Root->SetActive(false);
  // The next LoadPanel then counts as a fresh opening and rebuilds the map and the word bar.
  firstload = true;
}

}  // namespace velkars
