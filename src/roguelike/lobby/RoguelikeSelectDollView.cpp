/*
 * Lets the player pick the lobby's team from a scrolling list of dolls. Init hands the list its
 * source, jobs and cell filler; OpenView loads the stored team and then has the list draw, with
 * FillCard preparing each cell. A tap toggles a doll in SelectDollList, refreshes the button and
 * the visible marks, and saves the team at once. The cards read their selection from that same
 * list, so it must be up to date before cells are filled.
 */
#include "roguelike/lobby/RoguelikeSelectDollView.h"

#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/topbar/TopBarController.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/BaseDataLibrary.h"
#include "model/GameDataCache.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/player/PlayerDataProxy.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollRecords.h"
#include "model/skill/Job.h"
#include "roguelike/RoguelikeSceneController.h"
#include "roguelike/lobby/RoguelikeSelectMap.h"
#include "ui/dolls/CharacterCard.h"
#include "ui/dolls/DollHold.h"
#include "ui/dolls/DollList.h"

namespace velkars {

REGISTER_COMPONENT(RoguelikeSelectDollView);
REGISTER_COMPONENT(RoguelikeSelectDoll_Card);

namespace {

// Delay between one card's entrance and the next when the panel opens.
constexpr float kRevealGap = 0.02f;
// Shared by the entrance tweens of all cards, so that UpdateShowCard can end them together by this
// id.
constexpr char kCardAnim[] = "SetTeamSceneCharacterCard";

}  // namespace

std::vector<DollPair> RogueLobbyCandidates() {
  std::vector<DollPair> pairs;
  const auto& known = Model().RoguelikeData()->RoguelikeCharBaseDataDic;
  for (Doll* doll : Model().DollData()->GetUnLockDollList()) {
    // A doll must be owned and also have an entry in the roguelike data; others are not offered.
    if (doll->IsOwned() && known.Find(doll->CharID)) pairs.push_back(TempDollWithArms::OfOwned(*doll));
  }
  return pairs;
}

std::vector<const Job*> RogueLobbyJobs() {
  std::vector<const Job*> jobs;
  // The outer loop puts all jobs of group 1 ahead of those of group 2. Of each job, only the
  // record at the player's current level is taken.
  for (const int group : {1, 2}) {
    for (const auto& [key, job] : BaseDataLibrary::Instance().JobDic) {
      if (job->Groupid == group && job->JobLevel == Model().DollData()->GetCurrJobLevel(job->Jobid)) {
        jobs.push_back(job.get());
      }
    }
  }
  return jobs;
}

// Returns false only when a new doll meets a full team. Removal is tried first, so a chosen doll
// can still be taken out at the limit.
bool ToggleRogueLobbyDoll(std::vector<std::string>& chosen, const std::string& charId) {
  if (std::erase(chosen, charId) > 0) return true;
  if (static_cast<int>(chosen.size()) >= RoguelikeSelectDollView::kMaxDolls) return false;
  chosen.push_back(charId);
  return true;
}

// A card.

void RoguelikeSelectDoll_Card::Bind(Binder& bind) {
  BIND(bind, BtnClick, CGRoot, UpTip, SelectTip, Card, SelectEffect);
}

// Reads the doll through the inner card, so it is valid only after SetItemData has filled that
// card. The reference lasts no longer than the doll.
const std::string& RoguelikeSelectDoll_Card::CharId() const { return Card->DollWithArms->Doll->CharID; }

void RoguelikeSelectDoll_Card::SetItemData(const DollPair& pair, int index, int today) {
  GetNode()->SetName(pair->Doll->CharID);
  Card->index = index;
  RoguelikeSceneController* root = GameMediator::Shown<RoguelikeSceneController>();
  // Without the scene there is no view to take the display mode and the selection from, so the
  // cell keeps only its name and index.
  if (!root) return;
  Ref<RoguelikeSelectDollView> view = root->SelectDollView();
  Card->Init(pair, CharacterCard::kShowRoguelike, view->ShowUnitTypeAndJob());
  auto* hold = BtnClick->GetNode()->Require<DollHold>();
  // Cells are recycled, so the id for the long press has to be set at each filling.
  hold->CharId = pair->Doll->CharID;
  hold->Open = [](const std::string& charId) {
    if (auto* shown = GameMediator::Shown<RoguelikeSceneController>())
      shown->LoadPanel(RoguelikeSceneController::kOutCharInfoPanel, {charId});
  };
  UpTip->SetActive(Model().RoguelikeData()->IsFeatured(pair->Doll->CharID, today));
  // The mark comes from the view's list and not from the cell, which may have shown another doll
  // before.
  SetSelect(std::ranges::count(view->SelectDollList, pair->Doll->CharID) > 0);
}

void RoguelikeSelectDoll_Card::SetSelect(bool selected) {
  // The pulse is made once per card and from then on only played or paused, so recycling does not
  // pile up loops.
  if (!AnimSelectEffect) {
    SelectEffect->SetAlpha(1);
    AnimSelectEffect = Tween::Sequence(this)
                           .Insert(0, Tween::Fade(SelectEffect, 0.3f, 1))
                           .Insert(1, Tween::Fade(SelectEffect, 1, 1))
                           .Loops(-1)
                           .KeepAlive();
  }
  selected ? AnimSelectEffect.Play() : AnimSelectEffect.Pause();
  SelectEffect->GetNode()->SetActive(selected);
  SelectTip->SetActive(selected);
}

// Starts the card transparent, shifted and enlarged, then brings it to rest after the delay. The
// start state is set at once, so a waiting card stays invisible.
void RoguelikeSelectDoll_Card::Show(float delay) {
  constexpr float kSeconds = 0.5f;
  // A recycled cell may still be in its last entrance, which would pull against the new one.
  AnimShow.Kill();
  CanvasGroup* group = CGRoot->Get<CanvasGroup>();
  group->SetAlpha(0);
  CGRoot->SetAnchoredPosition({-20, 20});
  CGRoot->SetLocalScale(1.2f);
  AnimShow = Tween::Sequence(this)
                 .Id(kCardAnim)
                 .Insert(delay, Tween::Fade(group, 1, kSeconds))
                 .Insert(delay, Tween::AnchorPos(CGRoot, {0, 0}, kSeconds))
                 .Insert(delay, Tween::Scale(CGRoot, 1.0f, kSeconds));
}

// The panel.

void RoguelikeSelectDollView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Dolls, CurSelectCount, Button_OverText, Button_OverIcon, Button_Over, Button_Effect, ModeTip,
       ButtonSpriteList, OverClick);
}

int RoguelikeSelectDollView::ShowUnitTypeAndJob() const { return Dolls->ShowUnitTypeAndJob; }

void RoguelikeSelectDollView::Init() {
  DayOfWeek = GameDataCache::Instance().GetDayofWeek();
  Dolls->Source = RogueLobbyCandidates;
  Dolls->Jobs = RogueLobbyJobs;
  Dolls->SortType = DollSortKey::ReformDegree;
  Dolls->ResetKey = DollSortKey::Level;
  Dolls->ShowUnitTypeAndJob = CharacterCard::kShowJob;
  Dolls->Filter = {};
  // Binds this view into the list, so the list must not fill cells after the view is gone.
  Dolls->FillCell = std::bind_front(&RoguelikeSelectDollView::FillCard, this);
  ModeTipList.clear();
  // Loaded in mode order, because OpenView uses the scene's mode index directly as the place in
  // this list.
  for (int mode = 0; mode < 3; ++mode) {
    ModeTipList.push_back(RoguelikeSceneController::GetTypeRes(fmt::format("RogueSelect_CharModeTip_{}", mode)));
  }
  if (!Anim_ButtonOver) {
    Button_Effect->SetAlpha(1);
    Anim_ButtonOver = Tween::Sequence(this)
                          .Insert(0, Tween::Fade(Button_Effect, 0.5f, 1))
                          .Insert(1, Tween::Fade(Button_Effect, 1, 1))
                          .Loops(-1)
                          .KeepAlive();
  }
}

void RoguelikeSelectDollView::OpenView() {
  DayOfWeek = GameDataCache::Instance().GetDayofWeek();
  // Loaded before UpdateShowCard, since filling the cells compares each doll with this list.
  SelectDollList = RogueLobbyTeam(Model().PlayerData()->getPlayerData(RoguelikeSelectMap::kTeamKey));
  UpdateChoice();
  // Set before the cells are filled, as FillCard reads it to stagger the first cards.
  IsFirstOpen = true;
  SetVisible(true);
  UpdateShowCard();
  ReportLoaded();
  const RoguelikeSceneController* root = GameMediator::Shown<RoguelikeSceneController>();
  // -1 stands for no scene. It fails the range test below, as does a mode without a picture, and
  // the old tip is left.
  const int mode = root ? root->SelectModeIndex : -1;
  if (mode >= 0 && mode < static_cast<int>(ModeTipList.size())) ModeTip->SetSprite(ModeTipList[mode]);
}

void RoguelikeSelectDollView::UpdateShowCard() {
  // Running entrances jump to their end first, so no card is left half faded when its tween is
  // removed.
  Tween::CompleteId(kCardAnim);
  Tween::KillId(kCardAnim);
  Dolls->UpdateShowCard();
  // Once the staggered cards have had their turn, cells filled later by scrolling appear without
  // delay.
  After(kCardsRevealedInTurn * kRevealGap, [this] { IsFirstOpen = false; });
}

void RoguelikeSelectDollView::FillCard(Node& cell, const DollPair& pair, int index) {
  auto* card = cell.Require<RoguelikeSelectDoll_Card>();
  card->SetItemData(pair, index, DayOfWeek);
  // Card 5 waits 5 * 0.02 = 0.1 on opening; cards past the staggered ones start at once.
  card->Show(IsFirstOpen && index < kCardsRevealedInTurn ? index * kRevealGap : 0);
  // The id is captured by value, because the tap comes long after this call and its pair reference
  // have ended.
  card->BtnClick->Clicked.Set(this, [this, charId = pair->Doll->CharID] { UpdateSelectDollList(charId); });
}

void RoguelikeSelectDollView::UpdateSelectDollList(const std::string& charId) {
  // A full team only brings the message; the list, the marks and the saved team stay as they were.
  if (!ToggleRogueLobbyDoll(SelectDollList, charId)) {
    return Toast(ResMgr::GetCodeTxt("provak_RLM_08", "飞空艇远征至成员数已满！"));
  }
  UpdateChoice();
  UpateStaticShowCard();
  NotificationHandler::Send("UpdatePlayerData", {RoguelikeSelectMap::kTeamKey, RogueLobbyTeamValue(SelectDollList)});
}

// Updates the marks in place, without refilling cells and replaying their entrance. Cells out of
// view need nothing, as SetItemData sets the mark when they are filled.
void RoguelikeSelectDollView::UpateStaticShowCard() {
  for (const auto& [index, cell] : Dolls->List->ShownItems()) {
    auto* card = cell->Require<RoguelikeSelectDoll_Card>();
    card->SetSelect(std::ranges::count(SelectDollList, card->CharId()) > 0);
  }
}

// Refreshes the counter and the confirm button, which works only with at least one doll chosen.
void RoguelikeSelectDollView::UpdateChoice() {
  const bool usable = !SelectDollList.empty();
  CurSelectCount->SetText(fmt::format("{}/{}", SelectDollList.size(), kMaxDolls));
  // Its dark caption would be lost on the grey face.
  Button_Over->GreyWithLook(*Button_OverText);
  Button_Over->GreyWithLook(*Button_OverIcon);
  Button_Over->SetInteractable(usable);
  Button_Over->Background()->SetSprite(ButtonSpriteList.at(usable ? 0 : 1));
  Button_Effect->GetNode()->SetActive(usable);
  // Restarted so that the glow begins its cycle afresh whenever the choice changes.
  if (usable) Anim_ButtonOver.Restart();
}

// Leaves by the top bar's back action. Nothing has to be stored here, since each toggle has
// already sent the team.
void RoguelikeSelectDollView::OverClick() { TopBarManager::Instance().TopBar->OnBtnBack(); }

void RoguelikeSelectDollView::OnPanelClose() {
  UIPanel::OnPanelClose();
  CloseView();
}

void RoguelikeSelectDollView::CloseView() {
  // Empties the list on closing; OpenView has it filled again through UpdateShowCard.
  Dolls->Clear();
  isClosing = false;
  SetVisible(false);
}

}  // namespace velkars
