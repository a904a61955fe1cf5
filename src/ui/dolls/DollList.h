#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/dolls/DollSorting.h"

namespace velkars {

class Button;
class RecyclingList;

// The player's dolls in a recycling list under its filter, sort and order buttons ("Prefabs/Common/DollList").
// The child of the <Use> is the pattern of a cell; children with slot="tools" stand at the left of the buttons.
class DollList : public Component {
 public:
  // Reads the dolls again, filters and sorts them, and shows them from the top.
  void UpdateShowCard();
  // The dolls as the settings list them, without showing them.
  std::vector<DollPair> Listed() const;
  // Fills the shown cells again where they stand.
  void Refresh();
  void Clear();
  const std::vector<DollPair>& Dolls() const { return dolls_; }

  void Bind(Binder& bind) override;

  std::function<std::vector<DollPair>()> Source = OwnedDollPairs;
  std::function<void(std::vector<DollPair>& dolls, DollSortKey key)> Sort = SortDolls;
  std::function<void(Node& cell, const DollPair& pair, int index)> FillCell;
  // Shows the filtered and sorted dolls in place of the cells, for a list of its own layout.
  std::function<void(std::vector<DollPair>& dolls)> ShowDolls;
  // The jobs that the filter page offers; the row's jobs when unset.
  std::function<std::vector<const Job*>()> Jobs;
  // The player changed the filter, the sort or a toggle.
  std::function<void()> Changed;
  // The list has been rebuilt, by its owner or by its own buttons; Dolls() holds the new order.
  std::function<void()> Rebuilt;
  Ref<RecyclingList> List;

  DollFilter Filter;
  DollSortKey SortType = DollSortKey::Level;
  DollSortKey ResetKey = DollSortKey::Level;  // What the sort page resets to.
  bool IsAscending = false;
  int ShowUnitTypeAndJob = 1;  // As CharacterCard::Init takes it.
  int CurrType = 0;            // The row that is listed; 0 for both.
  std::vector<int> SortKeys;   // What the sort page offers.
  // The string table that names the sort keys, types and weights ("SortType1", "Type1", "Weight1"); when empty,
  // the client's own texts do.
  std::string LabelTable;

 private:
  void OnBtnChangeType();
  void OnBtnSort();
  void OnBtnUpAndDown();
  void OnBtnShowType();
  void UpdateButtons();

  Ref<Button> BtnSort, BtnUpAndDown, BtnShowType;
  Ref<Node> FilterMark, EmptyNote;
  std::vector<DollPair> dolls_;
};

}  // namespace velkars
