/*
 * Shows one doll outside its run data: pictures, animated figure, type, squad size and a card for
 * each job with that job's skills. OpenView finds or creates the doll's cached record, fills the
 * widgets, selects the initial job and starts the entrance animation. A tap on a job card travels
 * through its Chosen callback to SelectJob, which marks the cards and then has ChangeJob update
 * the record and the skill list. Whether a return action was passed decides how the panel closes:
 * InMapClose runs that action, while OnPanelClose serves the panel stack. Init must run before
 * OpenView, since it builds the pulse that OpenView restarts or pauses.
 */
#include "roguelike/lobby/RoguelikeOutCharInfo.h"

#include "roguelike/doll/RoguelikeCharacterInfo.h"

#include <algorithm>

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "app/UnitLabels.h"
#include "app/topbar/TopBarController.h"
#include "app/topbar/TopBarManager.h"
#include "engine/anim/SkeletonView.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/BaseDataLibrary.h"
#include "model/GameDataCache.h"
#include "model/doll/DollsDataProxy.h"
#include "model/roguelike/RoguelikeDollRecords.h"
#include "model/skill/Job.h"
#include "model/skill/Skill.h"
#include "ui/dolls/PopSkillDesController.h"
#include "ui/items/PopItemDesController.h"

namespace velkars {

REGISTER_COMPONENT(RoguelikeOutCharInfo);
REGISTER_COMPONENT(RoguelikeOutCharInfo_JobCard);

namespace {

constexpr float kPictureSeconds = 0.25f;

// JobDic is keyed by a string that the doll data derives from the job id, not by the id itself.
// The result is null when that key has no entry, so callers must check it.
const Job* CurrentJob(int jobId) {
  const auto& jobs = BaseDataLibrary::Instance().JobDic;
  const auto found = jobs.find(Model().DollData()->GetCurrJobLevelString(jobId));
  return found == jobs.end() ? nullptr : found->second.get();
}

}  // namespace

// A job card.

void RoguelikeOutCharInfo_JobCard::Bind(Binder& bind) {
  BIND(bind, JobIcon, CardBG, SelectEffect, JobName, UseSprite, ClickButton);
}

void RoguelikeOutCharInfo_JobCard::SetJobCard(int jobid) {
  MyJob = jobid;
  const Job* job = CurrentJob(jobid);
  JobName->SetText(job ? job->JobName : "");
  JobIcon->SetSprite(ResMgr::GetIcon(JobIconName(jobid)));
}

void RoguelikeOutCharInfo_JobCard::SelectCard(int jobid) {
  // The pulse is built on the first selection and reused after that. It dims to 0.4 over one
  // second and returns to 1 over the next, a two-second loop that KeepAlive lets later calls pause
  // and restart.
  if (!Anim_Select) {
    SelectEffect->SetAlpha(1);
    Anim_Select = Tween::Sequence(this)
                      .Insert(0, Tween::Fade(SelectEffect, 0.4f, 1))
                      .Insert(1, Tween::Fade(SelectEffect, 1, 1))
                      .Loops(-1)
                      .KeepAlive()
                      .Pause();
  }
  const bool chosen = jobid == MyJob;
  CardBG->SetSprite(UseSprite.at(chosen ? 1 : 0));
  SelectEffect->GetNode()->SetActive(chosen);
  if (chosen) {
    Anim_Select.Restart();
  } else {
    Anim_Select.Pause();
  }
}

void RoguelikeOutCharInfo_JobCard::ClickButton() {
  // Cards do nothing when clicked until OpenView has assigned Chosen.
  if (Chosen) Chosen(MyJob);
}

// The panel.

void RoguelikeOutCharInfo::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, DollImage, DollImage_Show, DollType, DollWeight, BackGround, ShowDollImage_BG, DollName, DollCV,
       Text_TeamCount, TitleName, UpTip, ShowDollImageBlock, DollRoot, JobRoot, TitleRoot, Group_C, Group_R, Group_L,
       UseDollType, MySkillInfo, DollSpine, CardList, ShowDollImage, Close_ShowDollImage);
}

void RoguelikeOutCharInfo::Init() {
  for (const Ref<RoguelikeOutCharInfo_JobCard>& card : CardList) card->GetNode()->SetActive(false);
  Anim_UpTip = Tween::Sequence(this)
                   .Insert(0, Tween::Fade(UpTip->Get<CanvasGroup>(), 0.5f, 1))
                   .Insert(1, Tween::Fade(UpTip->Get<CanvasGroup>(), 1, 1))
                   .Loops(-1)
                   .KeepAlive()
                   .Pause();
  TitleRoot->SetActive(false);
}

void RoguelikeOutCharInfo::OpenView(const std::string& charid, std::function<void()> Before) {
  CB = std::move(Before);
  SetVisible(true);
  TitleRoot->SetActive(CB != nullptr);
  // The test is on CB because Before has already been moved from.
  if (CB) {
    // The title is the one that the bar's table gives this panel, as the lobby's bar would show it.
    const std::string& title = TopBarManager::Instance().ConfigFor(SceneName, PanelName).DisplayName;
    TitleName->SetText(title.empty() ? CodeText("roguelike.doll_info") : title);
    key_.Take({this, &RoguelikeOutCharInfo::InMapClose});
  } else {
    ReportLoaded();
  }
  Anim_ShowDollImage.Kill();
  ShowDollImageBlock->SetActive(false);
  ShowDollImage_BG->SetColor({0, 0, 0, 0});
  // Records are held by unique_ptr, so ShowChar stays valid when the vector grows. Only the
  // iterator is lost in push_back, which is why it is taken again afterwards.
  auto cached = std::ranges::find(RogueDollDic, charid, [](const auto& doll) { return doll->CharID; });
  if (cached == RogueDollDic.end()) {
    RogueDollDic.push_back(std::make_unique<OutDollInfo>(charid));
    cached = std::prev(RogueDollDic.end());
  }
  ShowChar = cached->get();
  const OutDollInfo& doll = *ShowChar;
  if (!doll.ArmsBaseData) return Log::Error("未取到CharId:{}", charid);
  const RoguelikeArmsBaseData& arms = *doll.ArmsBaseData;
  ResMgr::ShowArmPicture(DollImage.Get(), doll.SkinID, ArmResourceType::Battle);
  ResMgr::ShowArmPicture(DollImage_Show.Get(), doll.SkinID, ArmResourceType::Battle);
  // Hiding comes before the request, so a callback that runs at once is not undone, and the
  // previous doll's figure is not left on view.
  DollSpine->SetVisible(false);
  ResMgr::GetArmSkeleton(doll.SkinID, {this, &RoguelikeOutCharInfo::OnSkeleton});
  // UseDollType holds both icon sets in one list: classes 1 to 7 use entries 0 to 6, and variants
  // 1 to 3 use entries 7 to 9. Class 3 with variant 2 takes entries 2 and 8. Values out of range
  // are clamped, but the list itself needs ten entries or at() throws.
  DollType->SetSprite(UseDollType.at(std::clamp(arms.CharClass - 1, 0, 6)));
  DollWeight->SetSprite(UseDollType.at(std::clamp(arms.ClassVariant, 1, 3) + 6));
  DollName->SetText(doll.ArmsName);
  DollCV->SetText(doll.CV);
  Text_TeamCount->SetText(std::to_string(OutDollTeamCount(arms)));
  const std::vector<int>& jobs = doll.CharBaseData->Jobids;
  // The pool only grows. With one card and three jobs, two clones of the first card are added, so
  // CardList must start with at least one card. Surplus cards are switched off below and kept for
  // a later doll.
  for (size_t i = CardList.size(); i < jobs.size(); ++i) {
    CardList.push_back(CardList.front()
                           ->GetNode()
                           ->Clone(CardList.front()->GetNode()->Parent())
                           ->Require<RoguelikeOutCharInfo_JobCard>());
  }
  for (size_t i = 0; i < CardList.size(); ++i) {
    RoguelikeOutCharInfo_JobCard& card = *CardList[i];
    card.GetNode()->SetActive(i < jobs.size());
    card.Chosen = [this](int job) { SelectJob(job); };
    if (i < jobs.size()) card.SetJobCard(jobs[i]);
  }
  // This has to follow the loop above, because SelectJob skips inactive cards.
  SelectJob(arms.InitialJobid);
  const int weekDay = doll.CharBaseData->WeekDay;
  // A WeekDay of 0 never counts as today, whatever the current day is.
  const bool today = weekDay != 0 && weekDay == GameDataCache::Instance().GetDayofWeek();
  UpTip->SetActive(today);
  if (today) {
    Anim_UpTip.Restart();
  } else {
    Anim_UpTip.Pause();
  }
  Anim_OpenView.Kill();
  Node* right = Group_R->GetNode();
  Node* left = Group_L->GetNode();
  // Resting positions are read once, on the first opening. Reading them again could catch a column
  // halfway through an interrupted entrance and make that offset permanent.
  if (!restR_) {
    restR_ = right->AnchoredPosition();
    restL_ = left->AnchoredPosition();
    restDoll_ = DollRoot->AnchoredPosition();
  }
  BackGround->SetAlpha(0);
  DollImage->SetAlpha(0);
  for (const Ref<CanvasGroup>& group : {Group_C, Group_R, Group_L}) group->SetAlpha(0);
  // The side columns come in from the middle, the picture from the right.
  right->SetAnchoredPosition(*restR_ - Vec2(150, 0));
  left->SetAnchoredPosition(*restL_ + Vec2(150, 0));
  DollRoot->SetAnchoredPosition(*restDoll_ + Vec2(96, 0));
  // The stages overlap and the last ones end at 1.4 seconds. A right column resting at x 400
  // starts at 250 and slides back to 400 between 0.9 and 1.4.
  Anim_OpenView = Tween::Sequence(this)
                      .Insert(0, Tween::Fade(BackGround, 1, 0.3f))
                      .Insert(0.25f, Tween::Fade(Group_C, 1, 0.5f))
                      .Insert(0.5f, Tween::Fade(DollImage, 1, 0.5f))
                      .Insert(0.5f, Tween::AnchorPosX(DollRoot.Get(), restDoll_->x, 0.5f))
                      .Insert(0.9f, Tween::Fade(Group_R, 1, 0.5f))
                      .Insert(0.9f, Tween::Fade(Group_L, 1, 0.5f))
                      .Insert(0.9f, Tween::AnchorPosX(right, restR_->x, 0.5f))
                      .Insert(0.9f, Tween::AnchorPosX(left, restL_->x, 0.5f));
}

// The figure shows once it has its data and its default tracks.
void RoguelikeOutCharInfo::OnSkeleton(std::shared_ptr<SkeletonData> data) {
  // Without data the figure simply stays hidden, as OpenView left it.
  if (!data) return;
  KeltoHelper::BindSkeleton(*DollSpine, std::move(data), true);
  DollSpine->SetVisible(true);
}

void RoguelikeOutCharInfo::SelectJob(int JobID) {
  for (const Ref<RoguelikeOutCharInfo_JobCard>& card : CardList) {
    if (card->GetNode()->IsActive()) card->SelectCard(JobID);
  }
  ChangeJob(JobID);
}

void RoguelikeOutCharInfo::ChangeJob(int JobID) {
  if (!ShowChar) return;
  // The cast is valid because the record was created non-const in RogueDollDic; ShowChar is merely
  // a read-only view of it. The job must change before the skill list reads the record.
  const_cast<OutDollInfo*>(ShowChar)->SelectJob(JobID);
  MySkillInfo->UpdateSkillList(*ShowChar);
}

void RoguelikeOutCharInfo::OnPanelClose() {
  UIPanel::OnPanelClose();
  pictureKey_.GiveBack();
  isClosing = false;
  SetVisible(false);
}

void RoguelikeOutCharInfo::InMapClose() {
  pictureKey_.GiveBack();
  key_.GiveBack();
  SetVisible(false);
  // CB is emptied before the action runs, so an action that opens this panel again can set a new
  // one without it being cleared afterwards.
  if (CB) std::exchange(CB, nullptr)();
}

// Closing the large picture restores what was in force when it opened: the common bar only if it showed, and the
// back key as the opening left it.
void RoguelikeOutCharInfo::Change_ShowDollImage(bool ShowClose) {
  // Stopping the running fade first keeps an unfinished close from switching off the block under a
  // picture that has just been reopened.
  Anim_ShowDollImage.Kill();
  TopBarController& bar = *TopBarManager::Instance().TopBar;
  if (ShowClose) {
    // The bar's state must be read before Hide changes it.
    barWasShown_ = bar.Root->IsActive();
    bar.Hide();
    pictureKey_.Take({this, &RoguelikeOutCharInfo::Close_ShowDollImage});
    ShowDollImageBlock->SetActive(true);
    ShowDollImage_BG->SetColor({0, 0, 0, 0});
    Anim_ShowDollImage = Tween::Sequence(this).Insert(0, Tween::Fade(ShowDollImage_BG, 1, kPictureSeconds));
    return;
  }
  if (barWasShown_) bar.Show();
  pictureKey_.GiveBack();
  // The block stays active until the fade-out ends; switching it off at once would cut the fade
  // short.
  Anim_ShowDollImage =
      Tween::Sequence(this).Insert(0, Tween::Fade(ShowDollImage_BG, 0, kPictureSeconds)).OnComplete(this, [this] {
        ShowDollImageBlock->SetActive(false);
      });
}

}  // namespace velkars
