/*
 * Runs the result screen after a battle or a mop-up. InitDollExView starts the cards, and taps on
 * the next button then lead through CharLv to the rewards and on to the way out. OnNextTap holds
 * the one step that comes next, so each stage sets it for its successor. In a series of agent
 * battles AutoClick does the tapping, and the rewards are held back until the series ends.
 * AgentCount and RepeatBattle live in the cache because they must outlast a single battle, and
 * ForgetSeries clears them.
 */
#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/StoryHooks.h"
#include "app/audio/CVManager.h"
#include "app/popup/GeneralPopups.h"
#include "battle/core/BattleAgent.h"
#include "battle/core/BattleScene.h"
#include "battle/result/SettlementRoot.h"
#include "model/GameDataCache.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/battle/BattleTeam.h"
#include "model/battle/Team.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "ui/dolls/DollExCard.h"
#include "ui/items/PopGetItemController.h"
#include "ui/team/ActiveStage.h"

namespace velkars {
namespace {

constexpr int kMopUpSource = 11;
constexpr int kAfterBattleStory = 2;
constexpr std::string_view kAgentStagePrefixes[] = {"EVE", "DVE", "EPE", "SVE", "STE", "CSE"};

GameDataCache& Cache() { return GameDataCache::Instance(); }
// None for a mop-up's result, which the map shows.
BattleScene* Battle() { return GameMediator::Shown<BattleScene>(); }
void CloseAgentSign() {
  if (auto* battle = Battle()) battle->ScpBattleAgentSign->CloseSign();
}
bool IsInTutorial() { return Prefs::GetInt("isInTutorial") != 0; }
// Tells how the battle was begun, while EndedAsAgent tells how it stood at the end. The two differ
// when the agent did not see it through.
bool StartedAsAgent() { return Model().BattleSystem()->Agentflag != 0; }
bool EndedAsAgent() { return Battle() && Battle()->isAgent; }
// AgentCount starts at 1 for the first battle, so with 3 battles wanted the series is complete
// when the count stands at 3.
bool IsSeriesComplete() { return StartedAsAgent() && Cache().AgentCount >= BattleAgentSign::WantedBattles(); }
void ShowTopMask(bool isShown) { GameManager::Instance->TrfTopMask->SetActive(isShown); }

void ForgetSeries() {
  Cache().RepeatBattle = false;
  Cache().AgentCount = 1;
  ShowTopMask(false);
}

// Clears the active event, then leaves either through the tutorial's own hook or back to the
// previous scene. The battle's resources are dropped after that.
void LeaveStage(bool mayResumeTutorial) {
  Model().ActiveStageData()->ActiveEventID.clear();
  if (mayResumeTutorial && IsInTutorial() && Story().BattleOverChange) {
    Story().BattleOverChange();
  } else {
    SendNotification("BackToPrevScene");
  }
  ResMgr::OverBattleClear();
}

}  // namespace

REGISTER_COMPONENT(DollExView);

void DollExView::Bind(Binder& bind) {
  BIND(bind, DollExController, SettlementController, TrfBtnChilldRoot, BtnSaveAgent, SaveOffer, internalTime);
  BIND(bind, OnBtnAgainClick, OnBtnConfirmClick);
}

void DollExView::InitDollExView(std::shared_ptr<Settlement> settlement) {
  const PlayerDataProxy& player = *Model().PlayerData();
  // CharLv adds the settlement's experience to these figures, so they are the player's state as
  // the screen opens.
  lv = player.Lv;
  exp = player.Exp;
  upexp = player.UpExp;
  settlement_ = std::move(settlement);
  // Copied because OpenItemMop has the flag in the cache cleared, while the buttons still need to
  // know afterwards.
  isMopUp_ = Cache().MopResult;

  SetVisible(true);
  TrfBtnChilldRoot->SetActive(false);
  BtnSaveAgent->SetVisible(false);
  SettlementController->OnNextTap(Owned([this] { CompleteDollExCardAnimation(); }));
  DollExController->InitDollCard(settlement_, Owned([this] { SettlementController->ApplySettlements(); }));

  // A single agent battle is left to the player's own taps.
  if (EndedAsAgent() && BattleAgentSign::WantedBattles() > 1) {
    ShowTopMask(true);
    StartRoutine(AutoClick());
  } else if (Battle() && StartedAsAgent() && !EndedAsAgent()) {
    // The agent did not finish the battle, so the series must not go on and HoldsRewards lets the
    // rewards through.
    can2Battle = false;
    StartRoutine(NormalClcik());
  }
}

// The first tap finishes the cards at once and a second one goes on. If they are already done, one
// tap is enough.
void DollExView::CompleteDollExCardAnimation() {
  if (DollExController->IsComplete()) return CharLv();
  SettlementController->OnNextTap(Owned([this] { CharLv(); }));
  DollExController->CompleteAll();
}

// A series of agent battles ends with one popup of all its rewards.
bool DollExView::HoldsRewards() const { return EndedAsAgent() && can2Battle && !IsSeriesComplete(); }

void DollExView::CharLv() {
  // Taps do nothing from here on unless a later step sets a new one. While rewards are held back
  // that is intended, as AutoClick carries on.
  SettlementController->OnNextTap(nullptr);
  if (!isMopUp_) SettlementController->ApplySettlements();
  // With 80 of 100 and a gain of 10 no level is reached and the rewards open at once. With a gain
  // of 30 the sum is 110, so the level-up is announced first and the rewards wait for a tap. An
  // upexp of 0 counts as no level-up.
  if (upexp == 0 || exp + settlement_->Exp < upexp) {
    if (!HoldsRewards()) OpenItemGet();
    return;
  }
  if (!HoldsRewards()) SettlementController->OnNextTap(Owned([this] { OpenItemGet(); }));
  Toast(CodeText("tarmeln_0022", lv, lv + 1));
  if (const Doll* secretary = Model().DollData()->GetDollData(Model().PlayerData()->SupportDollId)) {
    CVManager::Instance->PlayCVSound(secretary->NowArmsID, "LvUP");
  }
  NotificationHandler::Send("RefreshPlayerData", {true});
}

void DollExView::OpenItemGet() {
  SettlementController->BtnNext->SetVisible(false);
  if (isMopUp_) return OpenItemMop();
  // Set before the popup opens, so that the next button leads out when ShowBtnGroup brings it
  // back.
  SettlementController->OnNextTap(Owned([this] { closeSettlementView(); }));
  OpenItemPopGet();
}

void DollExView::OpenItemPopGet() {
  const auto sum = std::make_shared<Settlement>();
  // Taking the list out of the cache keeps these rewards from being counted again in a later
  // popup.
  const Settlements series = std::exchange(Cache().listTotalSettlement, {});
  for (const auto& settlement : series) {
    SettlementRoot::ShowTip(*settlement);
    // The flag is true for the last settlement alone. An empty series skips the loop, so back() is
    // not called on it.
    sum->AddSettlement(*settlement, settlement == series.back());
  }
  sum->IsUsed = true;
  PopGetItemController::Shared()->OpenView(sum, Callback<>(this, [this] { ShowBtnGroup(); }), true);
}

void DollExView::OpenItemMop() {
  TrfBtnChilldRoot->SetActive(true);
  Cache().listTotalSettlement.clear();
  Model().UpdateUserSettlement(*settlement_, kMopUpSource);
  // The callback captures nothing and has no owner, so it does not depend on this view.
  PopGetItemController::Shared()->OpenView(settlement_, {nullptr, [] { Cache().MopResult = false; }}, true);
}

void DollExView::ShowBtnGroup() {
  GameManager::Instance->GeneralTipPopWin->CloseAll();
  const std::string& eventId = ActiveEventId();
  const CampaignCombatEvent* event = eventId.empty() ? nullptr : BattleScene::GetBattleEvent(eventId);
  const bool isSideEvent = event && (event->EventCategory == 2 || event->EventCategory == 3);
  // The choice between again and confirm needs a known stage that is no side event, outside the
  // tutorial. In all other cases the next button alone leads out.
  const bool offersChoice = event && !isSideEvent && !IsInTutorial();
  SettlementController->BtnNext->SetVisible(!offersChoice);
  TrfBtnChilldRoot->SetActive(offersChoice);
  if (event) ShowSaveButton(eventId, isSideEvent);
}

// Decides whether the button offers to save the team or merely explains why it can't. An id such
// as "EVE_101" passes by its first three letters; other stages leave the button hidden.
void DollExView::ShowSaveButton(const std::string& eventId, bool isSideEvent) {
  const auto explain = [this](const char* textKey) {
    BtnSaveAgent->Clicked.Set(this, [textKey] { Toast(CodeText(textKey)); });
  };
  if (!std::ranges::count(kAgentStagePrefixes, eventId.substr(0, 3))) return;
  SaveOffer->SetActive(false);
  if (StartedAsAgent()) {
    BtnSaveAgent->SetVisible(true);
    return explain("tarmeln_0098");
  }
  // Any other grade leaves the button as InitDollExView set it, hidden.
  if (settlement_->Grade != 1) return;

  BtnSaveAgent->SetVisible(isSideEvent || !(IsInTutorial() || BattleScene::CheckFakerBattle(eventId, true)));
  const bool isSFirst = std::ranges::count(SettlementController->ListSettlement, "4", &Settlement::Code) > 0;
  const bool isAutoBattle = Battle() && Battle()->UseAuto;
  if (isSFirst || isAutoBattle) return explain("tarmeln_0099");
  if (IsAutoSave) return explain(IsSaveSucess ? "tarmeln_0100" : "tarmeln_0101");
  SaveOffer->SetActive(true);
  // The id is captured by value, because the click comes later and LeaveStage clears the active
  // event.
  BtnSaveAgent->Clicked.Set(this, [eventId] {
    ShowConfirm(CodeText("tarmeln_0102"), CodeText("tarmeln_0103"),
                [eventId] { NotificationHandler::Send("UpdateAgentTeam", {eventId}); });
  });
}

void DollExView::closeSettlementView() {
  // The result screen's toasts (the save button's) speak of it, and would lie over the map's tabs that follow.
  GameManager::Instance->GeneralTipPopWin->CloseAll();
  ForgetSeries();
  AudioManager::LoadOtherAcb(MyAcb::Main);
  SettlementController->ImgMask->SetActive(true);
  DollExController->DestroyAllDollCard();
  // This zone skips both the story check and the tutorial's hook.
  if (Model().ActiveStageData()->ActiveZoneID == "ZONDAY") {
    LeaveStage(false);
  } else {
    // The callback captures nothing, so it can run after a story without needing this view.
    Story().CheckAVG(kAfterBattleStory, [](const std::string&) { LeaveStage(true); });
  }
  Cache().BATTLEOVER();
}

void DollExView::OnBtnConfirmClick() { isMopUp_ ? OnBtnConfirmMop() : closeSettlementView(); }

// Leaves without clearing ActiveEventID, unlike LeaveStage, so the stage stays the active one.
void DollExView::OnBtnAgainClick() {
  if (isMopUp_) return OnBtnAgainMop();
  GameManager::Instance->GeneralTipPopWin->CloseAll();
  ForgetSeries();
  SettlementController->ImgMask->SetActive(true);
  DollExController->DestroyAllDollCard();
  SendNotification("BackToPrevScene");
  ResMgr::OverBattleClear();
}

// No battle scene lies beneath a mop-up's result, so closing the panel is all that is needed to
// get back.
void DollExView::OnBtnConfirmMop() {
  SettlementController->Close();
  TopBarManager::Instance().ShowTopBar();
  PanelManager::Instance().PanelBack();
}

Routine DollExView::AutoClick() {
  // Stands in for the player's first tap, which finishes the cards or goes on if they are done.
  SettlementController->TapNext();
  co_await Seconds(internalTime);
  if (!IsSeriesComplete()) {
    // Must be set before the next tap, because CharLv asks HoldsRewards, which reads it. On
    // failure the message from CheckCan2Battle takes over the tapping.
    can2Battle = CheckCan2Battle();
    if (!can2Battle) co_return;
    SettlementController->TapNext();
    co_await Seconds(3);
  }
  Re2Battle();
}

Routine DollExView::NormalClcik() {
  Toast(CodeText("tarmeln_0097"));
  co_await Seconds(3);
  ShowTopMask(false);
}

// Starts the next battle or, after the last one, announces the end. Confirming that message taps
// on to the rewards, which HoldsRewards no longer holds back.
void DollExView::Re2Battle() {
  ShowTopMask(false);
  Cache().RepeatBattle = true;
  if (IsSeriesComplete()) {
    CloseAgentSign();
    ShowMessage(CodeText("tarmeln_0102"), CodeText("tarmeln_0104", BattleAgentSign::WantedBattles()),
                Owned([this] { SettlementController->TapNext(); }));
  } else {
    ++Cache().AgentCount;
    NotificationHandler::Send("Battle", {ActiveEventId(), kAgentTeam});
  }
}

// Breaks the series off and shows what it has earned so far in one popup.
void DollExView::EndSeries() {
  can2Battle = false;
  ForgetSeries();
  CloseAgentSign();
  OpenItemGet();
}

// An empty team counts as short. An armsCount of 4.2 rounds up to 5, which satisfies a teamStack
// of 5 and costs 10 at a unitCost of 2. A member below its teamStack, or at 0, makes the team
// short and adds no cost. A stageCost other than 0 replaces the sum.
DollExView::AgentSupply DollExView::SupplyOf(const std::vector<AgentMember>& team, int stageCost) {
  AgentSupply supply{team.empty(), 0};
  for (const AgentMember& member : team) {
    const int stack = static_cast<int>(std::ceil(member.armsCount));
    if (stack < member.teamStack || stack == 0) {
      supply.isShort = true;
    } else {
      supply.cost += stack * member.unitCost;
    }
  }
  if (stageCost != 0) supply.cost = stageCost;
  return supply;
}

bool DollExView::CheckCan2Battle() {
  const auto& teams = Model().CampaignData()->BattleTeamList;
  std::vector<AgentMember> team;
  // A stage without a saved team leaves the list empty, which SupplyOf reports as short.
  if (teams.contains(ActiveEventId())) {
    for (const auto& member : teams.at(ActiveEventId())) {
      const Arms& arms = Model().DollData()->RequireArms(Model().DollData()->getDolls(member->Charid).NowArmsID);
      team.push_back({member->Stack, arms.ArmsCount, arms.BaseCost});
    }
  }
  const CampaignCombatEvent* event = BattleScene::GetBattleEvent(ActiveEventId());
  const auto [isShort, cost] = SupplyOf(team, event ? event->StaminaCount : 0);
  const bool isPoor = Model().PlayerData()->OilCount < cost;
  // Oil equal to the cost is enough. If both are lacking, the message names the oil.
  if (!isShort && !isPoor) return true;

  ShowMessage(CodeText("tarmeln_0102"), CodeText(isPoor ? "tarmeln_0106" : "tarmeln_0105"), Owned([this] {
                ShowTopMask(false);
                CloseAgentSign();
                // By the time this is confirmed can2Battle is false, so the tap leads to the
                // rewards instead of holding them.
                SettlementController->TapNext();
              }));
  return false;
}

void DollExView::OnBtnAgainMop() {
  CampaignDataProxy& campaigns = *Model().CampaignData();
  const std::shared_ptr<CampaignMopup> last = campaigns.CampaignMopupDic.at(SettlementController->ResultEventID);
  const CampaignCombatEvent* event = campaigns.GetBatEvent(last->Eventid);
  if (!event) Fail("no stage has the id \"{}\"", last->Eventid);
  const auto [freeTeams, allTeams, dayRunsLeft, runsAllowed] = campaigns.GetCampaignMopupNum();
  // A limited stage offers no more runs than today's battles left it.
  const int runsLeft = std::min(dayRunsLeft, campaigns.MopupRunsLimit(*event));
  // If the last order was for 10 runs, 6 are left today and the stage allows 4, then 4 are offered
  // and the MOP04 text says so.
  const int count = std::min(last->Count, runsLeft);
  if (freeTeams < 1) return Toast(CodeText("329"));
  if (runsLeft < 1) return Toast(CodeText("332"));
  // Checked after the runs, so count is at least 1 here if the last order was. 4 runs at 12 each
  // need 48.
  if (Model().PlayerData()->OilCount < event->StaminaCount * count) return Toast(CodeText("100"));

  const std::string offer = count < last->Count ? CodeText("MOP04", runsLeft) : CodeText("MOP02");
  // Holding the shared pointer keeps the old order alive until the player confirms, even if the
  // dictionary has changed by then.
  const auto start = [last, count] { OnMopAgain2(*last, count); };
  if (SettlementController->OpenMopInfo) return SettlementController->OpenMopInfo(offer, start);
  ShowConfirm(CodeText("tarmeln_0102"), offer, start);
}

void DollExView::OnMopAgain2(const CampaignMopup& mopUp, int count) {
  // A new team is filled from the data stored with the last order, so later changes to the
  // player's teams do not enter into it.
  const auto team = std::make_shared<Team>(-1);
  team->SetTeamData(mopUp.TeamData, "");
  NotificationHandler::Send("StartCampaignMopup", {team, mopUp.Eventid, count});
}

}  // namespace velkars
