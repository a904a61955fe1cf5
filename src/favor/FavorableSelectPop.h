#pragma once

#include <vector>

#include "app/popup/PopupWindow.h"
#include "ui/dolls/DollSorting.h"

namespace velkars {

class DollList;
class FavorableView;

// Chooses the favor scene's doll among the owned dolls with favor data. Its sorted list is also the order in which the
// main view steps from doll to doll; its filter and sort settings last as long as the scene.
class FavorableSelectPop : public PopupWindow {
 public:
  void Init();
  void OpenView();
  // Fades out, then the main view shows the scene's doll.
  void CloseView();
  void UpdateShowCard();
  // The list as the settings give it, without opening.
  void InitCharList();
  void OnBtnCardClick(int index);
  bool HasList() const { return hasList_; }

  void Bind(Binder& bind) override;

  std::vector<DollPair> tempDollWithArmseList;
  int CurrIndex = 0;

 private:
  void OnBtnClose();
  void FillCell(Node& cell, const DollPair& pair, int index);
  // None while the scene is not shown.
  FavorableView* View() const;
  void IndexCurrent();

  Ref<DollList> Dolls;
  bool hasList_ = false;
};

// The favor scene's order of key 19: the support doll first, then by favor level and level.
void SortFavorDolls(std::vector<DollPair>& dolls, DollSortKey key);

}  // namespace velkars
