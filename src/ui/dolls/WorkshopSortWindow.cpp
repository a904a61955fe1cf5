/*
 * Keeps a doll list's filter and order as bit masks and a sort number, and colours the buttons to
 * match. Init wires the buttons and builds the job row, so it must run before OpenView, which
 * shows the filter page for type 1 and the sort page otherwise. A tap changes the kept values at
 * once and recolours its group, so closing keeps the choice; the enter button also runs the
 * callback.
 */
#include "ui/dolls/WorkshopSortWindow.h"

#include "app/Game.h"
#include "engine/ui/ScrollView.h"
#include "model/BaseDataLibrary.h"
#include "model/doll/DollsDataProxy.h"
#include "model/skill/Job.h"

namespace velkars {

REGISTER_COMPONENT(WorkshopSortWindow);

namespace {

constexpr Color kSelected = Color::Bytes(255, 192, 0);

void ShowSelected(Button& button, bool selected) { button.Label()->SetColor(selected ? kSelected : Color::White()); }

// Bit 0 means all: when it is set only button 0 is lit, even though the other bits are set too.
void ShowGroup(const std::vector<Ref<Button>>& buttons, uint32_t mask) {
  const bool all = mask & 1;
  for (size_t i = 0; i < buttons.size(); ++i) ShowSelected(*buttons[i], i == 0 ? all : !all && (mask >> i & 1));
}

}  // namespace

void WorkshopSortWindow::Bind(Binder& bind) {
  BIND(bind, BtnClose, BtnReset, BtnEnter, BtnJobItem, TrfJobRoot, TrfScrollRect1, TrfScrollRect2, ImageType,
       ImageWeight, ImageSchoolType, ImageSortType, TextSchoolNameArray, OnBtnTypeClick, OnBtnWeightClick,
       OnBtnSchoolClick, OnBtnSortClick);
}

void WorkshopSortWindow::Init(OwnedCallback<> entered) {
  entered_ = std::move(entered);
  ResetValues();
  // The window closes first, so the callback runs with it hidden and the back key given back.
  BtnEnter->Clicked.Set(this, [this] {
    CloseView();
    entered_();
  });
  BtnClose->Clicked.Set(this, &WorkshopSortWindow::CloseView);
  BtnReset->Clicked.Set(this, &WorkshopSortWindow::OnBtnResetClick);
  InitJobBtn();
  for (size_t i = 0; i < TextSchoolNameArray.size(); ++i)
    TextSchoolNameArray[i]->SetText(CodeText(std::to_string(382 + i)));
  if (ImageType.size() > 3) ImageType[3]->SetText("爆撃機");
  if (ImageWeight.size() > 3) ImageWeight[3]->SetText("軽型");
}

void WorkshopSortWindow::ResetValues() {
  classmask = kClassAll;
  variantmask = kVariantAll;
  nationmask = kNationAll;
  JobSortMask = kJobAll;
  SortType = 0;
  UpdateSortMask();
}

void WorkshopSortWindow::InitJobBtn() {
  TrfJobRoot->DestroyChildren();
  ImageJob.clear();
  auto add = [this](int job, const std::string& name) {
    auto* button = BtnJobItem.Instantiate<Button>(TrfJobRoot.Get());
    button->SetText(name);
    button->Clicked.Set(this, [this, job] { OnBtnJobClick(job); });
    ImageJob[job] = button;
  };
  add(0, "ALL");
  for (const auto& [key, job] : BaseDataLibrary::Instance().JobDic) {
    // A job is one bit of a 32-bit mask, hence the limit of 31. Of each job, only the entry at its
    // current level gets a button.
    if (job->Jobid <= 31 && job->JobLevel == Model().DollData()->GetCurrJobLevel(job->Jobid))
      add(job->Jobid, job->JobName);
  }
}

void WorkshopSortWindow::OpenView(int type) {
  opentype = type;
  backKey_.Take({this, &WorkshopSortWindow::CloseView});
  // Above the window that opened it.
  GetNode()->SetAsLastSibling();
  GetNode()->SetActive(true);
  TrfScrollRect1->SetActive(type == 1);
  TrfScrollRect2->SetActive(type != 1);
  // Each opening starts at the top of its page.
  if (auto* page = TrfScrollRect1->Get<ScrollView>()) {
    page->StopMovement();
    page->ScrollToStart();
  }
  if (type == 1) {
    UpdateTypeShow();
    UpdateWeightShow();
    UpdateJobShow();
    UpdateSchoolTypeShow();
  } else {
    UpdateSort();
  }
}

void WorkshopSortWindow::CloseView() {
  GetNode()->SetActive(false);
  backKey_.GiveBack();
}

void WorkshopSortWindow::OnBtnResetClick() {
  // Reset on the filter page clears the sort order too, through ResetValues; on the sort page it
  // leaves the filters alone.
  if (opentype == 1) {
    ResetValues();
    UpdateTypeShow();
    UpdateWeightShow();
    UpdateJobShow();
    UpdateSchoolTypeShow();
  } else {
    SortType = 0;
    UpdateSort();
  }
}

// From all, a tap starts afresh: mask 255 with bit 3 becomes 0, then 8; bit 2 next gives 12, and
// bit 3 again gives 4. Bit 0 switches between all and nothing.
void WorkshopSortWindow::Toggle(uint32_t& mask, uint32_t all, int bit) {
  if (bit == 0) {
    mask = mask == all ? 0 : all;
    return;
  }
  if (mask == all) mask = 0;
  mask ^= 1u << bit;
}

void WorkshopSortWindow::OnBtnTypeClick(int type) {
  Toggle(classmask, kClassAll, type);
  UpdateSortMask();
  UpdateTypeShow();
}

void WorkshopSortWindow::OnBtnWeightClick(int type) {
  Toggle(variantmask, kVariantAll, type);
  UpdateSortMask();
  UpdateWeightShow();
}

void WorkshopSortWindow::OnBtnSchoolClick(int type) {
  Toggle(nationmask, kNationAll, type);
  UpdateSortMask();
  UpdateSchoolTypeShow();
}

void WorkshopSortWindow::OnBtnJobClick(int job) {
  Toggle(JobSortMask, kJobAll, job);
  UpdateJobShow();
}

void WorkshopSortWindow::OnBtnSortClick(int type) {
  // A second tap on the same order returns to 0, which means no order is chosen.
  SortType = type == SortType ? 0 : type;
  UpdateSort();
}

// Schools take bits 0 to 5, weights 8 to 11 and classes 16 to 23. With all chosen that is 63 + 15
// * 256 + 255 * 65536 = 16715583, the initial value of InfoSortMask.
void WorkshopSortWindow::UpdateSortMask() { InfoSortMask = nationmask | variantmask << 8 | classmask << 16; }
void WorkshopSortWindow::UpdateTypeShow() { ShowGroup(ImageType, classmask); }
void WorkshopSortWindow::UpdateWeightShow() { ShowGroup(ImageWeight, variantmask); }
void WorkshopSortWindow::UpdateSchoolTypeShow() { ShowGroup(ImageSchoolType, nationmask); }

void WorkshopSortWindow::UpdateJobShow() {
  const bool all = JobSortMask & 1;
  for (const auto& [job, button] : ImageJob) ShowSelected(*button, job == 0 ? all : !all && (JobSortMask >> job & 1));
}

void WorkshopSortWindow::UpdateSort() {
  // Button i stands for SortType i + 1, so a SortType of 0 lights none.
  for (size_t i = 0; i < ImageSortType.size(); ++i)
    ShowSelected(*ImageSortType[i], static_cast<int>(i) == SortType - 1);
}

}  // namespace velkars
