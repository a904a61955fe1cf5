/*
 * Builds the chips of the filter or sort page for the list that opened the popup, and lets taps
 * edit copies of that list's settings. A chip stores no choice of its own: it asks the copy
 * whether it is on, and a tap changes the copy and then redraws the chips from it. Confirming
 * writes both copies back and rebuilds the list, while closing leaves the list as it was.
 */
#include "ui/dolls/DollSortPop.h"

#include "app/Game.h"
#include "model/skill/Job.h"
#include "ui/dolls/DollList.h"

namespace velkars {

namespace {
constexpr int kClassCount = 7, kWeightCount = 3, kNationCount = 5;
constexpr int kTextBeforeNations = 381;

// The list's string table, under the table's name for the kind, or the client's own text.
std::string Label(const DollList& list, std::string_view tableKind, std::string_view clientKind, int number) {
  // For class 4 the key is "Type4" in the list's own table, or "dollList.class4" among the
  // client's texts.
  return list.LabelTable.empty() ? CodeText(fmt::format("dollList.{}{}", clientKind, number))
                                 : ResMgr::GetStringTable(list.LabelTable, fmt::format("{}{}", tableKind, number));
}
}  // namespace

REGISTER_COMPONENT(DollSortPop);

void DollSortPop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, Frame, FilterPage, SortPage, TrfTypeRoot, TrfWeightRoot, TrfJobRoot, TrfSchoolRoot, TrfSortRoot,
       ChipPattern, CloseView, OnBtnResetClick, OnBtnEnterClick);
}

DollSortPop* DollSortPop::Shared() { return GameManager::SharedPopup<DollSortPop>("DollSortPop"); }

std::string DollSortPop::LabelOf(const DollList& list, DollSortKey key) {
  return Label(list, "SortType", "sort", static_cast<int>(key));
}

void DollSortPop::OpenView(Page page, DollList* list) {
  page_ = page;
  list_ = list;
  filter_ = list->Filter;
  sortType_ = list->SortType;
  // The pages share chips_, so the chips of the last opening are destroyed before new ones are
  // built; otherwise they would pile up under the same roots.
  for (const Chip& chip : std::exchange(chips_, {})) chip.toggle->GetNode()->DestroyNow();
  page == Page::Filter ? BuildFilterPage() : BuildSortPage();
  UpdateChips();

  Frame->SetTitle(CodeText(page == Page::Filter ? "dollList.filter" : "dollList.sort"));
  FilterPage->SetVisible(page == Page::Filter);
  SortPage->SetVisible(page == Page::Sort);
  Present({this, &DollSortPop::CloseView});
  (page == Page::Filter ? FilterPage : SortPage)->ScrollToStart();
}

void DollSortPop::BuildFilterPage() {
  Choices classes, weights, jobs, nations;
  for (int value = 1; value <= kClassCount; ++value) {
    // With a row set, just its classes get chips: 4 to 7 for the ground, 1 to 3 for the sky.
    if (ClassFitsRow(value, list_->CurrType)) classes.emplace_back(value, Label(*list_, "Type", "class", value));
  }
  for (int value = 1; value <= kWeightCount; ++value) {
    weights.emplace_back(value, Label(*list_, "Weight", "weight", value));
  }
  for (const Job* job : list_->Jobs ? list_->Jobs() : JobsOfRow(list_->CurrType)) {
    jobs.emplace_back(job->Jobid, job->JobName);
  }
  for (int value = 1; value <= kNationCount; ++value) {
    // Nation 1 takes text 382 and nation 5 takes 386, so these texts have to stay consecutive and
    // in the order of the nations.
    nations.emplace_back(value, CodeText(std::to_string(kTextBeforeNations + value)));
  }
  BuildGroup(TrfTypeRoot.Get(), "Type", filter_.SortTypeList, classes);
  BuildGroup(TrfWeightRoot.Get(), "Weight", filter_.SortWeightList, weights);
  BuildGroup(TrfJobRoot.Get(), "Job", filter_.SortJobList, jobs);
  BuildGroup(TrfSchoolRoot.Get(), "School", filter_.SortSchoolList, nations);
}

void DollSortPop::BuildGroup(Node* root, std::string_view name, FilterGroup& group, Choices choices) {
  // Counted before the chip for all is put in front, because Toggle compares it with the number of
  // real values chosen. With three weights, choosing the third makes three of three and turns the
  // group back into all.
  const size_t valueCount = choices.size();
  choices.emplace(choices.begin(), FilterGroup::kAll, CodeText("dollList.all"));
  for (const auto& [value, label] : choices) {
    AddChip(
        root, fmt::format("{}{}", name, value), label, [&group, value] { return group.Holds(value); },
        [&group, value, valueCount] { group.Toggle(value, valueCount); });
  }
}

void DollSortPop::BuildSortPage() {
  for (const int number : list_->SortKeys) {
    const auto key = static_cast<DollSortKey>(number);
    AddChip(
        TrfSortRoot.Get(), fmt::format("Sort{}", number), LabelOf(*list_, key),
        [this, key] { return sortType_ == key; }, [this, key] { sortType_ = key; });
  }
}

void DollSortPop::AddChip(Node* root, std::string name, std::string label, std::function<bool()> isChosen,
                          std::function<void()> choose) {
  auto* toggle = ChipPattern->GetNode()->Clone(root)->Require<Toggle>();
  toggle->GetNode()->SetName(std::move(name));
  toggle->SetText(std::move(label));
  toggle->SetVisible(true);
  // The toggle's own new state is ignored. One tap can change other chips as well, such as all
  // going off when a single value is chosen, so the whole page is redrawn.
  toggle->Changed.Connect(this, [this, choose](bool) {
    choose();
    UpdateChips();
  });
  chips_.push_back({toggle, std::move(isChosen)});
}

void DollSortPop::UpdateChips() {
  // Setting the state without notice matters: a notice would run the Changed handler again and
  // toggle the value a second time.
  for (const Chip& chip : chips_) chip.toggle->SetOnWithoutNotify(chip.isChosen());
}

void DollSortPop::OnBtnResetClick() {
  if (page_ == Page::Filter) {
    filter_ = {};
  } else {
    sortType_ = list_->ResetKey;
  }
  UpdateChips();
}

void DollSortPop::OnBtnEnterClick() {
  // When Dismiss answers false, or no list is set, the list's settings stay untouched.
  if (!Dismiss() || !list_) return;
  // Both settings go back whichever page was open; the one that was not on show still has the
  // value copied in OpenView.
  list_->Filter = filter_;
  list_->SortType = sortType_;
  if (list_->Changed) list_->Changed();
  list_->UpdateShowCard();
}

}  // namespace velkars
