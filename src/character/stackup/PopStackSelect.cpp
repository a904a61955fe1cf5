/*
 * Runs two pop-ups: a chooser that lists the owned dolls, and a panel that keeps filter and sort
 * choices. Opening the chooser splits the dolls into ready, other and on expedition, sorts each
 * group, joins them and lets a recycling list ask for rows of six cards. A clicked card goes
 * through the scene controller to the chooser, which hands the doll to the StackUpView and closes.
 * In the sort pop-up, a click changes a stored value or list and then redraws the matching images
 * from it.
 */
#include "character/stackup/PopStackSelect.h"

#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "character/stackup/StackUpScene.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "model/BaseDataLibrary.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/StackUpRule.h"
#include "model/doll/TempDollWithArms.h"
#include "model/skill/Job.h"
#include "ui/dolls/CharacterCard.h"

namespace velkars {

namespace {

constexpr char kPopStackSelectCardTween[] = "CharacterCardGroup";
constexpr int kBusyState = 2;
// The click handlers pass each set to ToggleFilterValue along with its size (4, 3 and 3), and the
// redraws start from its lowest value, so a change here has to be made there too.
const std::vector<int> kGroundTypes{4, 5, 6, 7}, kSkyTypes{1, 2, 3}, kWeights{1, 2, 3};

bool IsOnExpedition(const Doll& doll) { return doll.AllState.at(2) == kBusyState; }

// The jobs of a column, 1 ground and 2 sky, at the player's current level of each, in key order.
std::vector<const Job*> JobsOf(int group) {
  std::vector<const Job*> jobs;
  for (const auto& [key, job] : BaseDataLibrary::Instance().JobDic) {
    // The level test drops a job's entries for levels other than the player's current one; IDs
    // above 99 are left out altogether.
    if (job->Groupid == group && job->Jobid <= 99 && job->JobLevel == Model().DollData()->GetCurrJobLevel(job->Jobid))
      jobs.push_back(job.get());
  }
  return jobs;
}

// Null when the scene is not shown or has no such panel, so callers test the result.
StackUpView* View() {
  auto* root = GameMediator::Shown<StackUpSceneController>();
  return root ? root->FindPanel<StackUpView>("StackUpView") : nullptr;
}

}  // namespace

REGISTER_COMPONENT(StackDollCard);
REGISTER_COMPONENT(StackDollCardGroup);
REGISTER_COMPONENT(PopStackSelect);
REGISTER_COMPONENT(PopStackSort);

// Returns the list after a click on value, with 0 never sharing the list with other values. For
// the ground types, {0} and a click on 5 gives {4, 6, 7}; a second click on 5 makes four entries,
// which fold back into {0}. Clicking 0 itself switches between {0} and the empty list.
std::vector<int> ToggleFilterValue(std::vector<int> list, int value, int fullCount, const std::vector<int>& fullSet) {
  const bool all = std::ranges::count(list, 0) > 0;
  if (value == 0) return all ? std::vector<int>{} : std::vector<int>{0};
  if (all) {
    std::vector<int> rest;
    for (const int entry : fullSet) {
      if (entry != value) rest.push_back(entry);
    }
    return rest;
  }
  if (const auto found = std::ranges::find(list, value); found != list.end()) {
    list.erase(found);
    return list;
  }
  list.push_back(value);
  // fullCount must equal the size of fullSet, or the fold to "ALL" comes too early or never.
  if (static_cast<int>(list.size()) == fullCount) return {0};
  return list;
}

// A card.

void StackDollCard::Bind(Binder& bind) { BIND(bind, TrfBuildingMask, TrfRedIcon); }

// The click is connected in the callback given to Under rather than in SetItemData, which runs
// again when a row is reused and would add a connection each time.
CharacterCard* StackDollCard::Card() {
  return characterCard.Under(
      GetNode(), [this](CharacterCard& made) { made.BtnCard->Clicked.Connect(this, &StackDollCard::OnClick); });
}

void StackDollCard::SetItemData(std::shared_ptr<TempDollWithArms> dollInfo, int) {
  dollWithArms = std::move(dollInfo);
  const Doll& doll = *dollWithArms->Doll;
  // The gates as the view computes them; the cost is closed outright past the gated steps.
  const std::string* gate = StackUpRule::GateEventId(doll);
  camid = gate ? *gate : std::string();
  cam = StackUpRule::GateEvent(doll);
  isCamLvEnough = StackUpRule::IsEventCleared(doll);
  isLVEnough = StackUpRule::IsLevelMet(doll);
  isCostEnough = doll.CmdLevel <= 1 && StackUpRule::IsCostMet(doll);
  CharacterCard* card = Card();
  card->Init(dollWithArms, 1, 1);
  card->SetStateType();
  card->TrfUnitType->SetActive(false);
  card->TrfJobType->SetActive(false);
  // OnClick reads this flag and shows strDec instead of choosing the doll.
  isUsed = IsOnExpedition(doll);
  strDec = isUsed ? CodeText("tarmeln_0088") : std::string();
  const StackUpView* view = View();
  const TempDollWithArms* chosen = view ? view->ChosenDoll() : nullptr;
  // Compares the dolls, not the pairs, because InitTempDollWithArms makes new pairs each time it
  // fills the lists.
  isCurrent = chosen && chosen->Doll == dollWithArms->Doll;
  TrfBuildingMask->SetActive(isCurrent);
  // Raised above the character card, which Card() places under the same node. The red dot is
  // raised afterwards and so ends up above the mask.
  if (isCurrent) TrfBuildingMask->SetAsLastSibling();
  const bool ready = isCamLvEnough && isLVEnough && isCostEnough;
  TrfRedIcon->SetActive(ready);
  if (ready) TrfRedIcon->SetAsLastSibling();
}

void StackDollCard::OnClick() {
  if (isUsed) return Toast(strDec);
  if (isCurrent) return;
  if (auto* root = GameMediator::Shown<StackUpSceneController>()) root->ScpPopStackSelect()->OnBtnCharCardClick(*this);
}

void StackDollCardGroup::Bind(Binder& bind) { BIND(bind, mItemList); }

// The choice.

void PopStackSelect::Bind(Binder& bind) { BIND(bind, BtnBack, RootCG, mLoopListView); }

// Meant to run once, before the first OpenView: a second call would connect BtnBack again. The row
// source is in place before a count is set, since rows are made through it.
void PopStackSelect::Init() {
  RootCG->SetAlpha(0);
  SetVisible(false);
  tempDollWithArmseList.clear();
  BtnBack->Clicked.Connect(this, &PopStackSelect::CloseView);
  mLoopListView->SetSource([this](int index) { return OnGetItemByIndex(index); });
  mLoopListView->SetCount(0);
}

void PopStackSelect::OpenView(int) {
  // Lets the back key close the pop-up; CloseView gives the key back.
  key_.Take({this, &PopStackSelect::CloseView});
  SetVisible(true);
  GetNode()->SetAsLastSibling();
  Tween::Fade(RootCG, 1, 0.3f);
  UpdateShowCard();
}

void PopStackSelect::UpdateShowCard() {
  tempDollWithArmseList.clear();
  mLoopListView->StopMovement();
  // The list is still empty here, so the row count drops to 0 and no row is left showing old pairs
  // while the groups are refilled.
  Rebuild();
  mLoopListView->JumpTo(0);  // Every opening starts at the top.
  InitTempDollWithArms();
  UpdateCharacterCard(false);
}

void PopStackSelect::InitTempDollWithArms() {
  tmpOtherList.clear();
  tmpCanUpList.clear();
  tmpInRougeList.clear();
  tempDollWithArmseList.clear();
  for (Doll* doll : Model().DollData()->GetUnLockDollList(0)) {
    auto pair = TempDollWithArms::OfOwned(*doll);
    // Tested first, so a doll that is both on expedition and ready for a step goes into the last
    // group.
    if (IsOnExpedition(*doll)) {
      tmpInRougeList.push_back(std::move(pair));
    } else if (GetCanUp(*doll)) {
      tmpCanUpList.push_back(std::move(pair));
    } else {
      tmpOtherList.push_back(std::move(pair));
    }
  }
}

// The list's own test reads the stage's grade, where the red dot reads its state.
bool PopStackSelect::GetCanUp(const Doll& doll) {
  // A doll past step 1, or one without a gate event, is never listed as ready, whatever her level
  // and cost.
  if (doll.CmdLevel > 1 || !StackUpRule::GateEventId(doll)) return false;
  return StackUpRule::IsEventGraded(doll) && StackUpRule::IsLevelMet(doll) && StackUpRule::IsCostMet(doll);
}

void PopStackSelect::UpdateCharacterCard(bool) {
  Tween::CompleteId(kPopStackSelectCardTween);
  Tween::KillId(kPopStackSelectCardTween);
  // Each group is sorted on its own before joining, so a high degree never lifts a doll out of her
  // group.
  for (auto* group : {&tmpCanUpList, &tmpOtherList, &tmpInRougeList}) GetDollListBySort(*group);
  tempDollWithArmseList = tmpCanUpList;
  tempDollWithArmseList.insert(tempDollWithArmseList.end(), tmpOtherList.begin(), tmpOtherList.end());
  tempDollWithArmseList.insert(tempDollWithArmseList.end(), tmpInRougeList.begin(), tmpInRougeList.end());
  // The count has to match the new list before Refresh fills the visible rows again.
  Rebuild();
  mLoopListView->Refresh();
}

// Highest ReformDegree first; a pair without DollInfo counts as 0. The stable sort keeps dolls of
// equal degree in the order the model gave them.
void PopStackSelect::GetDollListBySort(std::vector<std::shared_ptr<TempDollWithArms>>& list) {
  const auto degree = [](const std::shared_ptr<TempDollWithArms>& pair) {
    return pair->DollInfo ? pair->DollInfo->ReformDegree : 0;
  };
  std::ranges::stable_sort(list, std::greater(), degree);
}

// Rounds up to whole rows: 13 dolls give (13 + 5) / 6 = 3 rows, and none give 0. The total is
// stored before SetCount, because OnGetItemByIndex reads it.
void PopStackSelect::Rebuild() {
  mListItemTotalCount = static_cast<int>(tempDollWithArmseList.size());
  mLoopListView->SetCount((mListItemTotalCount + mItemCountPerRow - 1) / mItemCountPerRow);
}

Node* PopStackSelect::OnGetItemByIndex(int index) {
  if (index < 0) return nullptr;
  auto* row = mLoopListView->NewItem<StackDollCardGroup>("StackDollCardGroup");
  // Also limited by the cards the row really has, which may be fewer than six.
  for (int k = 0; k < mItemCountPerRow && k < static_cast<int>(row->mItemList.size()); ++k) {
    StackDollCard& card = *row->mItemList[k];
    // With 13 dolls, row 2 starts at entry 12: its first card shows the last doll and the other
    // five are hidden. Visibility is set both ways because a reused row may have had a different
    // number of cards showing.
    const int entry = index * mItemCountPerRow + k;
    const bool shown = entry < mListItemTotalCount && tempDollWithArmseList[entry];
    card.SetVisible(shown);
    if (shown) card.SetItemData(tempDollWithArmseList[entry], entry);
  }
  return row->GetNode();
}

// Closes even when the view is gone; the choice is then dropped.
void PopStackSelect::OnBtnCharCardClick(StackDollCard& card) {
  if (StackUpView* view = View()) view->InstSingleDollCard(card.dollWithArms, "");
  CloseView();
}

void PopStackSelect::CloseView() {
  key_.GiveBack();
  // Hidden only once the fade is over, since hiding at once would cut it off.
  Tween::Fade(RootCG, 0, 0.3f).OnComplete(this, [this] { SetVisible(false); });
}

// The sort pop.

void PopStackSort::Bind(Binder& bind) {
  BIND(bind, SpriteArray, BtnClose, BtnEnter, BtnReset, BtnJobItem, TrfGroundJobRoot, TrfSkyJobRoot, ImageGroundType,
       ImageSkyType, ImageWeight, ImageShowType, ImageShowUnitTypeAndJob, ImageSortType1, ImageSortType2, OpenType,
       OnBtnShowClick, OnBtnShowUnitTypeAndJobClick, OnBtnSort1Click, OnBtnSort2Click, OnBtnGroundTypeClick,
       OnBtnSkyTypeClick, OnBtnWeightClick);
}

void PopStackSort::Init() {
  ImageGroundJob.clear();
  ImageSkyJob.clear();
  BtnClose->Clicked.Connect(this, &PopStackSort::OnBtnCloseClick);
  BtnReset->Clicked.Connect(this, &PopStackSort::OnBtnResetClick);
}

void PopStackSort::CloseView() { SetVisible(false); }

// Resets only the page given by OpenType: 2 for the show options, 1 for the filters, anything else
// for the two sort orders.
void PopStackSort::OnBtnResetClick() {
  if (OpenType == 2) {
    ShowType = 2;
    ShowUnitTypeAndJob = 1;
    UpdateOptions(ImageShowType, ShowType);
    UpdateOptions(ImageShowUnitTypeAndJob, ShowUnitTypeAndJob);
  } else if (OpenType == 1) {
    // Filters are reset to empty lists, not to {0}, so that even the "ALL" images go dark.
    for (auto* list : {&SortGorundTypeList, &SortSkyTypeList, &SortWeightList, &SortGounrdJobList, &SortSkyJobList})
      list->clear();
    UpdateGroundTypeShow();
    UpdateSkyTypeShow();
    UpdateWeightShow();
    UpdateGounrdJobShow();
    UpdateSkyJobShow();
  } else {
    SortType1 = SortType2 = 1;
    UpdateOptions(ImageSortType1, SortType1);
    UpdateOptions(ImageSortType2, SortType2);
  }
}

// The option is stored inside the call, before the redraw; the other option handlers do the same.
void PopStackSort::OnBtnShowClick(int type) { UpdateOptions(ImageShowType, ShowType = type); }
void PopStackSort::OnBtnShowUnitTypeAndJobClick(int type) {
  UpdateOptions(ImageShowUnitTypeAndJob, ShowUnitTypeAndJob = type);
}
void PopStackSort::OnBtnSort1Click(int type) { UpdateOptions(ImageSortType1, SortType1 = type); }
void PopStackSort::OnBtnSort2Click(int type) { UpdateOptions(ImageSortType2, SortType2 = type); }

void PopStackSort::OnBtnGroundTypeClick(int type) {
  SortGorundTypeList = ToggleFilterValue(SortGorundTypeList, type, 4, kGroundTypes);
  UpdateGroundTypeShow();
}

void PopStackSort::OnBtnSkyTypeClick(int type) {
  SortSkyTypeList = ToggleFilterValue(SortSkyTypeList, type, 3, kSkyTypes);
  UpdateSkyTypeShow();
}

void PopStackSort::OnBtnWeightClick(int type) {
  SortWeightList = ToggleFilterValue(SortWeightList, type, 3, kWeights);
  UpdateWeightShow();
}

void PopStackSort::OnBtnGroundJobClick(int jobid) {
  // Read afresh on each click, because the listed jobs depend on the player's current job levels.
  // Leaving "ALL" therefore selects just the jobs that have a button.
  const std::vector<int> jobs = ListedJobs(1);
  SortGounrdJobList = ToggleFilterValue(SortGounrdJobList, jobid, static_cast<int>(jobs.size()), jobs);
  UpdateGounrdJobShow();
}

void PopStackSort::OnBtnSkyJobClick(int jobid) {
  const std::vector<int> jobs = ListedJobs(2);
  SortSkyJobList = ToggleFilterValue(SortSkyJobList, jobid, static_cast<int>(jobs.size()), jobs);
  UpdateSkyJobShow();
}

// Entry 1 is the chosen look and entry 0 the plain one; with fewer than two sprites the image is
// left alone.
void PopStackSort::Look(Image& image, bool chosen) const {
  if (SpriteArray.size() >= 2) image.SetSprite(SpriteArray[chosen ? 1 : 0]);
}

// Options count from 1: value 1 lights images[0], and the starting value 0 lights none.
void PopStackSort::UpdateOptions(const std::vector<Ref<Image>>& images, int value) {
  for (size_t i = 0; i < images.size(); ++i) Look(*images[i], static_cast<int>(i) == value - 1);
}

// The last image is "ALL"; image j stands for the value j + first.
void PopStackSort::UpdateFilter(const std::vector<Ref<Image>>& images, const std::vector<int>& list, int first) {
  // A 0 in the list lights every image. With first = 4 and the list {4, 6}, images 0 and 2 light
  // up and the last one stays dark.
  const bool all = std::ranges::count(list, 0) > 0;
  for (size_t j = 0; j < images.size(); ++j) {
    const bool isAll = j + 1 == images.size();
    Look(*images[j], all || (!isAll && std::ranges::count(list, static_cast<int>(j) + first) > 0));
  }
}

void PopStackSort::UpdateGroundTypeShow() { UpdateFilter(ImageGroundType, SortGorundTypeList, 4); }
void PopStackSort::UpdateSkyTypeShow() { UpdateFilter(ImageSkyType, SortSkyTypeList, 1); }
void PopStackSort::UpdateWeightShow() { UpdateFilter(ImageWeight, SortWeightList, 1); }

// Same source as the buttons in BuildJobs, so a filter's full set and its buttons agree.
std::vector<int> PopStackSort::ListedJobs(int group) const {
  std::vector<int> jobs;
  for (const Job* job : JobsOf(group)) jobs.push_back(job->Jobid);
  return jobs;
}

// Replaces a column's buttons and refills images in the same order. Each handler keeps its own job
// ID, so a click does not depend on the button's position.
void PopStackSort::BuildJobs(Node* root, std::vector<Ref<Image>>& images, int group) {
  root->DestroyChildren();
  images.clear();
  const auto add = [&](const std::string& name, int value) {
    Node* button = BtnJobItem.Instantiate(root);
    button->SetActive(true);
    button->Require("Name")->Require<Text>()->SetText(name);
    button->Require<Button>()->Clicked.Connect(
        this, [this, group, value] { group == 1 ? OnBtnGroundJobClick(value) : OnBtnSkyJobClick(value); });
    images.push_back(button->Require("Look")->Require<Image>());
  };
  for (const Job* job : JobsOf(group)) add(job->JobName, job->Jobid);
  // Has to come last, because UpdateFilter treats the final image as "ALL".
  add("ALL", 0);
}

// Ground buttons stand for jobs 1 to G, sky buttons for G + 1 on, in key order.
void PopStackSort::UpdateGounrdJobShow() {
  BuildJobs(TrfGroundJobRoot.Get(), ImageGroundJob, 1);
  UpdateFilter(ImageGroundJob, SortGounrdJobList, 1);
}

void PopStackSort::UpdateSkyJobShow() {
  BuildJobs(TrfSkyJobRoot.Get(), ImageSkyJob, 2);
  // With 5 ground jobs the first sky image stands for job 6. This holds only while job IDs run on
  // without gaps, ground before sky, since the lit image is found by position and not by the
  // stored ID.
  UpdateFilter(ImageSkyJob, SortSkyJobList, static_cast<int>(ListedJobs(1).size()) + 1);
}

}  // namespace velkars
