/*
 * Edits copies of the doll list's filter and sort settings on one of two pages and writes them
 * back on confirm. OpenView copies the settings from the list panel, a tap changes one copied
 * group through Choose, and the matching update method relights its options. A group is a list of
 * option numbers in which 0 stands for "all". Closing without a confirm leaves the list as it was.
 * The job buttons differ from the rest, as they are made anew on each redraw from the job data.
 */
#include "roguelike/team/RoguelikeCharViewSortPop.h"

#include <algorithm>

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/BaseDataLibrary.h"
#include "model/skill/Job.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/team/RoguelikeCharView.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_CharView_SortPop);

namespace {

// Options of a group without its "all" entry, since Choose compares them with the size of a group
// that does not hold 0.
constexpr int kWeights = 3;
constexpr int kSchools = 5;
// Both bounds belong to the range of job ids that UpdateJobShow lists.
constexpr int kFirstRunJob = 100, kLastRunJob = 1000;

Roguelike_CharView& List() { return *RogueUI().MyCharView(); }

bool RoguelikeCharViewSortPopHolds(const std::vector<int>& list, int value) {
  return std::ranges::find(list, value) != list.end();
}

}  // namespace

// Zero never stands beside another option. With three options, a tap on 2 turns {0} into {2}, taps
// on 1 and 3 then make {2, 1, 3}, which collapses to {0}. A second tap on the last option left
// gives an empty group, in which UpdateGroup lights nothing.
void Roguelike_CharView_SortPop::Choose(std::vector<int>& group, int option, int optionCount) {
  if (option == 0) {
    group = RoguelikeCharViewSortPopHolds(group, 0) ? std::vector<int>{} : std::vector<int>{0};
  } else if (RoguelikeCharViewSortPopHolds(group, 0)) {
    group = {option};
  } else if (RoguelikeCharViewSortPopHolds(group, option)) {
    std::erase(group, option);
  } else {
    group.push_back(option);
    if (static_cast<int>(group.size()) == optionCount) group = {0};
  }
}

void Roguelike_CharView_SortPop::Bind(Binder& bind) {
  BIND(bind, SpriteArray, TrfScrollRect1, TrfScrollRect2, ImageType, ImageWeight, ImageSchoolType, ImageSortType,
       TextSchoolNameArray, BtnJobItem, TrfJobRoot, OnBtnTypeClick, OnBtnWeightClick, OnBtnSchoolClick, OnBtnSortClick,
       OnBtnResetClick, OnBtnEnterClick, OnBtnCloseClick);
}

void Roguelike_CharView_SortPop::Init() {
  GetNode()->SetActive(false);
  ImageJob.clear();
  for (size_t i = 0; i < TextSchoolNameArray.size(); ++i) {
    // Labels take consecutive text codes in array order, so the third reads "384"; the bound order
    // has to match the order of the texts.
    TextSchoolNameArray[i]->SetText(ResMgr::GetCodeTxt(std::to_string(382 + i), ""));
  }
}

void Roguelike_CharView_SortPop::OpenView(int openType, int currType, Callback<> Before) {
  OpenFrom(std::move(Before));
  OpenType = openType;
  CurrType = currType;
  TrfScrollRect1->ScrollToStart();
  TrfScrollRect2->ScrollToStart();
  const Roguelike_CharView& list = List();
  // All five settings are copied whichever page opens, because confirming writes all five back;
  // the page not shown then returns its values unchanged.
  SortType = list.SortType;
  SortTypeList = list.SortTypeList;
  SortWeightList = list.SortWeightList;
  SortJobList = list.SortJobList;
  SortSchoolList = list.SortSchoolList;
  if (openType == kSortPage) {
    TrfScrollRect2->GetNode()->SetActive(true);
    TrfScrollRect1->GetNode()->SetActive(false);
    UpdateSort();
  } else if (openType == kFilterPage) {
    TrfScrollRect1->GetNode()->SetActive(true);
    TrfScrollRect2->GetNode()->SetActive(false);
    // Sky classes are 1 to 3, ground ones 4 to 7.
    for (int i = 1; i < static_cast<int>(ImageType.size()); ++i) {
      // Kind 1 hides the sky classes, kind 2 the ground ones, and kind 0 shows all seven. Index 0,
      // the "all" option, is outside the loop and stays as it is.
      ImageType[i]->GetNode()->SetActive(i <= 3 ? currType != 1 : currType != 2);
    }
    UpdateTypeShow();
    UpdateWeightShow();
    UpdateJobShow();
    UpdateSchoolTypeShow();
  }
}

// Has to agree with the class buttons that OpenView leaves visible: four ground, three sky or all
// seven. Otherwise a full choice would not collapse to "all".
int Roguelike_CharView_SortPop::ClassCount() const { return CurrType == 1 ? 4 : CurrType == 2 ? 3 : 7; }

void Roguelike_CharView_SortPop::UpdateGroup(const std::vector<Ref<Image>>& options, const std::vector<int>& chosen) {
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    // A group that holds 0 lights the first image alone; otherwise an image lights when its own
    // index is in the group.
    const bool on =
        RoguelikeCharViewSortPopHolds(chosen, 0) ? i == 0 : i > 0 && RoguelikeCharViewSortPopHolds(chosen, i);
    options[i]->SetSprite(SpriteArray.at(on ? 1 : 0));
  }
}

void Roguelike_CharView_SortPop::UpdateTypeShow() { UpdateGroup(ImageType, SortTypeList); }
void Roguelike_CharView_SortPop::UpdateWeightShow() { UpdateGroup(ImageWeight, SortWeightList); }
void Roguelike_CharView_SortPop::UpdateSchoolTypeShow() { UpdateGroup(ImageSchoolType, SortSchoolList); }

void Roguelike_CharView_SortPop::UpdateJobShow() {
  // A tapped button may be among them, so they go at the frame's end.
  for (const Ref<Image>& button : ImageJob) {
    // Hidden at once, since the old buttons would otherwise stand beside the new ones until they
    // are destroyed.
    button->GetNode()->SetActive(false);
    button->GetNode()->Destroy();
  }
  ImageJob.clear();
  const auto add = [this](const std::string& label, int number) {
    Node* made = BtnJobItem.Instantiate(TrfJobRoot.Get());
    made->SetName(fmt::format("Job{}", number));
    made->SetActive(true);
    made->Require<Button>()->SetText(label);
    made->Require<Button>()->Clicked.Connect(this, [this, number] { OnBtnJobClick(number); });
    ImageJob.emplace_back(made->Require<Button>()->Background());
  };
  add(CodeText("roguelike.all_jobs"), 0);
  // Walks one job group, counts its distinct job numbers and, if asked, adds a button for each.
  // Only level 0 jobs in the id range count. The number is the id's last two digits, so 101 and
  // 201 in the same group both give 1 and make one button.
  const auto walk = [&add](int group, bool list) {
    std::vector<int> numbers;
    int count = 0;
    for (const auto& [key, job] : BaseDataLibrary::Instance().JobDic) {
      if (job->Jobid < kFirstRunJob || job->Jobid > kLastRunJob || job->JobLevel != 0 || job->Groupid != group)
        continue;
      const int number = job->Jobid % 100;
      if (RoguelikeCharViewSortPopHolds(numbers, number)) continue;
      numbers.push_back(number);
      ++count;
      if (list) add(job->JobName, number);
    }
    return count;
  };
  if (CurrType == 0 || CurrType == 1) walk(1, true);
  // Counted even when no ground button is listed, because the sky offset below needs it.
  firstGroupJobs_ = walk(1, false);
  if (CurrType == 0 || CurrType == 2) walk(2, true);
  // A sky button k stands for the job numbered after the ground ones.
  const int offset = CurrType == 2 ? firstGroupJobs_ : 0;
  for (int k = 0; k < static_cast<int>(ImageJob.size()); ++k) {
    // A tap stores the job's number, but the light goes by the button's place. The two agree while
    // the numbers run from 1 without gaps in the order of the walk. With six ground jobs, sky
    // button 2 lights when the group holds 8.
    const bool on = RoguelikeCharViewSortPopHolds(SortJobList, 0)
                        ? k == 0
                        : k > 0 && RoguelikeCharViewSortPopHolds(SortJobList, offset + k);
    ImageJob[k]->SetSprite(SpriteArray.at(on ? 1 : 0));
  }
}

void Roguelike_CharView_SortPop::UpdateSort() {
  for (int i = 0; i < static_cast<int>(ImageSortType.size()); ++i) {
    // Sort keys start at 1 and images at 0, so key 1 lights the first image.
    ImageSortType[i]->SetSprite(SpriteArray.at(i == SortType - 1 ? 1 : 0));
  }
}

void Roguelike_CharView_SortPop::OnBtnTypeClick(int option) {
  Choose(SortTypeList, option, ClassCount());
  UpdateTypeShow();
}

void Roguelike_CharView_SortPop::OnBtnWeightClick(int option) {
  Choose(SortWeightList, option, kWeights);
  UpdateWeightShow();
}

void Roguelike_CharView_SortPop::OnBtnJobClick(int option) {
  // The count leaves out the "all" button. It is read before UpdateJobShow clears and refills the
  // list.
  Choose(SortJobList, option, static_cast<int>(ImageJob.size()) - 1);
  UpdateJobShow();
}

void Roguelike_CharView_SortPop::OnBtnSchoolClick(int option) {
  Choose(SortSchoolList, option, kSchools);
  UpdateSchoolTypeShow();
}

void Roguelike_CharView_SortPop::OnBtnSortClick(int key) {
  SortType = key;
  UpdateSort();
}

// Resets the open page alone, and only in the copies, so the list changes no sooner than the next
// confirm.
void Roguelike_CharView_SortPop::OnBtnResetClick() {
  if (OpenType == kSortPage) {
    SortType = 1;
    return UpdateSort();
  }
  SortTypeList = SortWeightList = SortJobList = SortSchoolList = {0};
  UpdateTypeShow();
  UpdateWeightShow();
  UpdateJobShow();
  UpdateSchoolTypeShow();
}

void Roguelike_CharView_SortPop::OnBtnEnterClick() {
  Roguelike_CharView& list = List();
  list.SortType = SortType;
  list.SortTypeList = SortTypeList;
  list.SortWeightList = SortWeightList;
  list.SortJobList = SortJobList;
  list.SortSchoolList = SortSchoolList;
  CloseView();
  // Comes after the settings are stored, as the redraw takes no arguments and works from the
  // list's own fields.
  list.UpdateShowCard();
}

void Roguelike_CharView_SortPop::OnBtnCloseClick() { CloseView(); }

void Roguelike_CharView_SortPop::SetCurPanel() {
  ShowOnTop(RogueLikeTopBar::Keep, {this, &Roguelike_CharView_SortPop::CloseView});
}

void Roguelike_CharView_SortPop::CloseView() { CloseToBefore(); }

}  // namespace velkars
