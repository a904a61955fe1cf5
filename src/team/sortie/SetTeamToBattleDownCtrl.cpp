/*
 * Drives the bar that checks a team and sends it into battle. SetDownState fixes the team and its
 * buttons, then CheckTeamStatus shows the costs and decides which go button appears; the latter
 * can be repeated alone when stock or dolls change. The repeat count lives in Prefs rather than in
 * a field, so the buttons, the labels and the start of battle read the same value. Starting checks
 * again instead of relying on what was last shown.
 */
#include "team/sortie/SetTeamToBattleDownCtrl.h"

#include "app/Currency.h"
#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/scene/Theme.h"
#include "model/campaign/CampaignEvent.h"
#include "model/doll/DollReadiness.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "team/SetTeamSceneController.h"
#include "team/sortie/SetTeamSuitTipPop.h"
#include "ui/team/ActiveStage.h"
#include "ui/team/SortieCheck.h"

namespace velkars {

namespace {

constexpr int kMostRepeats = 20;
constexpr int kDailyCategory = 3;

int RepeatCount() { return Prefs::GetInt(kAgentCountKey); }

// Colours the cost as a warning when the stock does not cover it.
void ShowCost(const Ref<Text>& text, int cost, bool isShort) {
  text->SetNumber(cost);
  text->SetColor(Theme::GetColor(isShort ? "bad" : "text"));
}

}  // namespace

bool IsActiveStageRepeatable() {
  const int category = ActiveEvent().EventCategory;
  return category != CampaignEvent::kRandom && category != kDailyCategory;
}

REGISTER_COMPONENT(SetTeamToBattleDownCtrl);

void SetTeamToBattleDownCtrl::Bind(Binder& bind) {
  BIND(bind, ImageResIcon, ImageRes2Icon, TextResLabel, TextResCount, TextRes2Count, TextNumBig, TextInfo, BtnGo,
       BtnCantGo, BtnSupply, BtnAuto, BtnAutoLock, BtnOpenDV, BtnCloseDV, BtnDVLock, BtnChange, BtnChangeNum,
       TicketRoot, TrfInfoRoot, CGChangeNum);
  BIND(bind, SetCount, OnBtnAddClick, OnBtnSubClick, OnBtnChangeNumClick, OnBtnChangeClick, OnBtnDVLockClick,
       OnBtnSupplyClick, OnBtnCantGoClick, OnBtnGoClick);
}

// A team that is neither saved nor the agent's gets no supply or switch buttons. For a saved team,
// BtnOpenDV and BtnDVLock exclude each other, depending on whether an agent team exists.
void SetTeamToBattleDownCtrl::SetDownState(int teamId) {
  teamId_ = teamId;
  const bool isSaved = IsSavedTeam(teamId), isAgent = teamId == kAgentTeam;
  CGChangeNum->SetVisible(false);
  BtnSupply->SetActive(isSaved || isAgent);
  BtnAuto->SetActive(isSaved);
  BtnOpenDV->SetActive(isSaved && !AgentTeam().empty());
  BtnDVLock->SetActive(isSaved && AgentTeam().empty());
  for (NodeArg button : std::initializer_list<NodeArg>{BtnAutoLock, BtnCloseDV, BtnChange, BtnChangeNum}) {
    button->SetActive(isAgent);
  }
  // OnBtnGoClick reads the stored count, so a stage that can't be repeated must overwrite it with
  // 1.
  if (isAgent) SetCount(IsActiveStageRepeatable() ? RepeatCount() : 1);
  // Comes last because the check reads teamId_.
  CheckTeamStatus();
}

void SetTeamToBattleDownCtrl::CheckTeamStatus() {
  const SortieCheck check(teamId_);
  TextResLabel->SetText(CodeText(check.isFixedCost ? "team.cost" : "team.unitCost"));
  ImageResIcon->SetSprite(ResMgr::GetIcon(CurrencyCounterIcon(Currency::Oil)));
  ShowCost(TextResCount, check.oil, check.NoRes);
  // Not every stage asks for a ticket; without one the whole second cost is hidden and its fields
  // are left alone.
  TicketRoot->SetActive(check.ticket.has_value());
  if (check.ticket) {
    const Item* item = Model().ItemData()->GetItem(check.ticket->itemId);
    ImageRes2Icon->SetSprite(ResMgr::GetIcon(item ? "Icon_Item_" + item->Icon : ""));
    ShowCost(TextRes2Count, check.ticket->count, check.NoItem);
  }
  TrfInfoRoot->SetActive(check.note != SortieCheck::Note::None);
  if (TrfInfoRoot->IsActive()) {
    // The note's number completes the text key, so value 2 reads SetTeamInfo2; renumbering the
    // enum would change the texts. The texts carry line breaks as a backslash and an n, which
    // become real ones here.
    TextInfo->SetText(Replace(CodeText(fmt::format("SetTeamInfo{}", static_cast<int>(check.note))), "\\n", "\n"));
  }
  // The two buttons stand in for each other: the second stays tappable to explain the refusal.
  BtnGo->SetActive(check.CanGo());
  BtnCantGo->SetActive(!check.CanGo());
}

void SetTeamToBattleDownCtrl::SetCount(int count) {
  // Clamping here lets the add and subtract buttons pass their result unchecked: 21 is stored as
  // 20, and 0 as 1. The labels then read the stored value back.
  Prefs::SetInt(kAgentCountKey, std::clamp(count, 1, kMostRepeats));
  BtnChangeNum->SetText(CodeText("team.repeats", RepeatCount()));
  TextNumBig->SetNumber(RepeatCount());
}

void SetTeamToBattleDownCtrl::OnBtnAddClick() { SetCount(RepeatCount() + 1); }
void SetTeamToBattleDownCtrl::OnBtnSubClick() { SetCount(RepeatCount() - 1); }

void SetTeamToBattleDownCtrl::OnBtnChangeNumClick() {
  if (!IsActiveStageRepeatable()) return Toast(CodeText("SetTeamChangeNum"));
  // A second tap closes the counter, even if a note has appeared meanwhile; opening it is what a
  // visible note prevents.
  if (CGChangeNum->IsVisible()) return CGChangeNum->SetVisible(false);
  if (TrfInfoRoot->IsActive()) return;
  // The start pose is set before the counter becomes visible, so it doesn't flash at its final
  // place.
  CGChangeNum->SetAlpha(0);
  CGChangeNum->GetNode()->SetAnchoredPosition({0, -37.5f});
  CGChangeNum->SetVisible(true);
  Tween::Fade(CGChangeNum, 1, 0.3f);
  Tween::AnchorPosY(CGChangeNum, 0, 0.3f);
}

void SetTeamToBattleDownCtrl::OnBtnChangeClick() { NotificationHandler::Send("SwitchAgentTeam", {ActiveEventId()}); }
void SetTeamToBattleDownCtrl::OnBtnDVLockClick() { Toast(CodeText("403")); }

void SetTeamToBattleDownCtrl::OnBtnSupplyClick() {
  // One member on an expedition map refuses supply for the whole team, before anything is sent.
  for (const SortieMember& member : SortieMembers(teamId_)) {
    if (IsOnExpeditionMap(*member.doll)) return Toast(CodeText("311"));
  }
  // The agent team's request also names the active stage; a saved team is known by its id alone.
  NotificationHandler::Send("TeamSupply", teamId_ == kAgentTeam ? Body{teamId_, ActiveEventId()} : Body{teamId_});
}

void SetTeamToBattleDownCtrl::OnBtnCantGoClick() {
  // Checks afresh and shows every refusal, not just the first.
  for (const std::string& key : SortieCheck(teamId_).Refusals()) Toast(CodeText(key));
}

// Tickets are counted before the suits, whose popup starts the battle without asking again.
void SetTeamToBattleDownCtrl::OnBtnGoClick() {
  const std::string refusal = SortieRefusal(teamId_, teamId_ == kAgentTeam ? RepeatCount() : 1);
  if (!refusal.empty()) return Toast(refusal);
  // Saved and fixed teams go straight to battle, as does an agent team whose suits need no switch.
  if (teamId_ != kAgentTeam || !SuitSwitch().isNeeded) return StartBattle(teamId_);
  // If the scene is no longer shown there is nowhere to put the popup, and the tap does nothing.
  if (auto* root = GameMediator::Shown<SetTeamSceneController>())
    root->Popup<SetTeamSuitTipPop>("SetTeamSuitTipPop")->OpenPop();
}

}  // namespace velkars
