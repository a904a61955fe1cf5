/*
 * Keeps a filtered and sorted copy of the dolls that Source supplies and shows it through the
 * recycling list or the owner's own layout. The buttons change the settings, tell the owner
 * through Changed and then rebuild, so the copy, the button texts and the cells follow the same
 * settings. The cells look their doll up in that copy by index.
 */
#include "ui/dolls/DollList.h"

#include "app/Game.h"
#include "model/doll/Arms.h"
#include "model/doll/TempDollWithArms.h"
#include "ui/dolls/CharacterCard.h"
#include "ui/dolls/DollSortPop.h"

namespace velkars {

REGISTER_COMPONENT(DollList);

void DollList::Bind(Binder& bind) {
  BIND(bind, List, SortKeys, LabelTable, BtnSort, BtnUpAndDown, BtnShowType, FilterMark, EmptyNote, OnBtnChangeType,
       OnBtnSort, OnBtnUpAndDown, OnBtnShowType);
}

std::vector<DollPair> DollList::Listed() const {
  std::vector<DollPair> dolls = Source();
  std::erase_if(dolls, [this](const DollPair& pair) {
    return !ClassFitsRow(pair->Arms->CharClass, CurrType) || !Filter.Passes(*pair->Arms);
  });
  Sort(dolls, SortType);
  // The default Sort puts the greatest first, so ascending is its exact reverse, with the order of
  // ties turned round as well.
  if (IsAscending) std::ranges::reverse(dolls);
  return dolls;
}

void DollList::UpdateShowCard() {
  dolls_ = Listed();
  // Stands before the early return below, so that lists with their own layout report a rebuild
  // too.
  if (Rebuilt) Rebuilt();

  UpdateButtons();
  if (ShowDolls) return ShowDolls(dolls_);
  EmptyNote->SetActive(dolls_.empty());
  List->SetSource([this](int index) {
    Node* cell = List->NewItem();
    FillCell(*cell, dolls_.at(index), index);
    return cell;
  });
  List->SetCount(0);
  List->StopMovement();
  List->SetCount(static_cast<int>(dolls_.size()));
}

void DollList::Refresh() { List->Refresh(); }

void DollList::Clear() {
  // The count goes first because the cell source reads dolls_ by index, and at() throws for an
  // index past the end.
  List->SetCount(0);
  dolls_.clear();
}

void DollList::UpdateButtons() {
  BtnSort->SetText(DollSortPop::LabelOf(*this, SortType));
  BtnUpAndDown->SetText(CodeText(IsAscending ? "dollList.ascending" : "dollList.descending"));
  BtnUpAndDown->Icon()->SetSprite(IsAscending ? "Icons/arrow-up" : "Icons/arrow-down");
  const bool showsJob = ShowUnitTypeAndJob == CharacterCard::kShowJob;
  BtnShowType->SetText(CodeText(showsJob ? "381" : "380"));
  BtnShowType->Icon()->SetSprite(showsJob ? "Icons/hexagon" : "Icons/tank");
  const auto groups = {&Filter.SortTypeList, &Filter.SortWeightList, &Filter.SortJobList, &Filter.SortSchoolList};
  // A group without kAll narrows the list, and one such group is enough to light the mark.
  FilterMark->SetActive(std::ranges::any_of(groups, [](auto* group) { return !group->Holds(FilterGroup::kAll); }));
}

void DollList::OnBtnChangeType() { DollSortPop::Shared()->OpenView(DollSortPop::Page::Filter, this); }
void DollList::OnBtnSort() { DollSortPop::Shared()->OpenView(DollSortPop::Page::Sort, this); }

void DollList::OnBtnUpAndDown() {
  IsAscending = !IsAscending;
  if (Changed) Changed();
  UpdateShowCard();
}

void DollList::OnBtnShowType() {
  const bool showedJob = ShowUnitTypeAndJob == CharacterCard::kShowJob;
  ShowUnitTypeAndJob = showedJob ? CharacterCard::kShowUnitType : CharacterCard::kShowJob;
  if (Changed) Changed();
  UpdateShowCard();
}

}  // namespace velkars
