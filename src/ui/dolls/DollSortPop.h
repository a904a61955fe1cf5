/*
 * Declares one popup with two pages that are built from the same kind of chip. OpenView has to
 * come first, since it sets the list that the page builders and the buttons read.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/popup/PopupWindow.h"
#include "ui/dolls/DollSorting.h"

namespace velkars {

class DollList;
class PopupFrame;
class ScrollView;
class Toggle;

// Edits a copy of a doll list's filter or sort key, and hands it back on confirmation.
class DollSortPop : public PopupWindow {
 public:
  enum class Page { Filter, Sort };

  static DollSortPop* Shared();
  static std::string LabelOf(const DollList& list, DollSortKey key);

  void OpenView(Page page, DollList* list);
  void CloseView() { Dismiss(); }

  void Bind(Binder& bind) override;

 private:
  using Choices = std::vector<std::pair<int, std::string>>;
  struct Chip {
    Ref<Toggle> toggle;
    // Asked again after a tap or a reset, so the answer must come from the edited copy and not
    // from a value stored at creation.
    std::function<bool()> isChosen;
  };

  void BuildFilterPage();
  void BuildSortPage();
  void BuildGroup(Node* root, std::string_view name, FilterGroup& group, Choices choices);
  void AddChip(Node* root, std::string name, std::string label, std::function<bool()> isChosen,
               std::function<void()> choose);
  void UpdateChips();
  void OnBtnResetClick();
  void OnBtnEnterClick();

  Ref<PopupFrame> Frame;
  Ref<ScrollView> FilterPage, SortPage;
  Ref<Node> TrfTypeRoot, TrfWeightRoot, TrfJobRoot, TrfSchoolRoot, TrfSortRoot;
  Ref<Toggle> ChipPattern;
  std::vector<Chip> chips_;
  Ref<DollList> list_;
  Page page_ = Page::Filter;
  // Chips refer to the groups inside it, so change it in place and keep it at least as long as the
  // chips.
  DollFilter filter_;
  DollSortKey sortType_ = DollSortKey::Level;
};

}  // namespace velkars
