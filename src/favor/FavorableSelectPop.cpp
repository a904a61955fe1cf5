/*
 * Offers the owned dolls that have favor data and turns a tap on a card into the scene's current
 * doll. Init hands the list its source, sort and cell callbacks, so it has to run before the list
 * is shown or asked for. A rebuilt list copies its order into tempDollWithArmseList, and the main
 * view later steps through that copy by CurrIndex. The choice itself is kept in the scene
 * controller's tempDollWithArms; closing the window makes the main view read it again.
 */
#include "favor/FavorableSelectPop.h"

#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "favor/FavorableSceneController.h"
#include "favor/FavorableView.h"
#include "model/doll/Doll.h"
#include "model/doll/TempDollWithArms.h"
#include "model/favor/FavoriteProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "ui/RedIconCtrl.h"
#include "ui/dolls/CharacterCard.h"
#include "ui/dolls/DollList.h"

namespace velkars {

namespace {

// A cell of the doll choice: the doll's card, whether she is the one in view, and her favor red dot.
class FavorableCharItem : public Component {
 public:
  void Bind(Binder& bind) override { BIND(bind, characterCard, TrfSelectedMask, TrfRedIcon); }

  Ref<CharacterCard> characterCard;
  Ref<Node> TrfSelectedMask, TrfRedIcon;
};

REGISTER_COMPONENT(FavorableCharItem);

std::vector<DollPair> DollsWithFavor() {
  std::vector<DollPair> pairs = OwnedDollPairs();
  std::erase_if(pairs, [](const DollPair& pair) { return !Model().FavoriteData()->FindFavorite(pair->Doll->CharID); });
  return pairs;
}

FavorableSceneController* SelectRoot() { return GameMediator::Shown<FavorableSceneController>(); }

}  // namespace

REGISTER_COMPONENT(FavorableSelectPop);

// Other keys go to the general sort. The tuples are compared from left to right and greater puts
// the larger first, so a support doll with favor level 1 still precedes another doll with level 9.
// A doll without a user record counts as level 0, and equal levels are settled by CharID.
void SortFavorDolls(std::vector<DollPair>& dolls, DollSortKey key) {
  if (key != DollSortKey::Favor) return SortDolls(dolls, key);
  const std::string& support = Model().PlayerData()->SupportDollId;
  const auto valuesOf = [&support](const DollPair& pair) {
    const auto favor = Model().FavoriteData()->FindUserFavorite(pair->Doll->CharID);
    return std::tuple(pair->Doll->CharID == support ? 1 : 0, favor ? favor->FavoriteLevel : 0, pair->Doll->Lv,
                      pair->Doll->CharID);
  };
  std::ranges::stable_sort(dolls, std::greater(), valuesOf);
}

void FavorableSelectPop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, Dolls, OnBtnClose);
}

FavorableView* FavorableSelectPop::View() const {
  FavorableSceneController* root = SelectRoot();
  return root ? root->View() : nullptr;
}

void FavorableSelectPop::Init() {
  Dolls->Source = DollsWithFavor;
  Dolls->Sort = SortFavorDolls;
  Dolls->Filter = {};
  Dolls->SortType = Dolls->ResetKey = DollSortKey::Favor;
  Dolls->IsAscending = false;
  Dolls->ShowUnitTypeAndJob = CharacterCard::kShowJob;
  Dolls->FillCell = [this](Node& cell, const DollPair& pair, int index) { FillCell(cell, pair, index); };
  // The list's own order, sort and filter buttons rebuild it too: taps and steps follow the order shown.
  Dolls->Rebuilt = [this] {
    tempDollWithArmseList = Dolls->Dolls();
    hasList_ = true;
  };
}

void FavorableSelectPop::OpenView() {
  Present({this, &FavorableSelectPop::CloseView});
  UpdateShowCard();
}

void FavorableSelectPop::UpdateShowCard() { Dolls->UpdateShowCard(); }

void FavorableSelectPop::InitCharList() {
  tempDollWithArmseList = Dolls->Listed();
  hasList_ = true;
  IndexCurrent();
}

// Finds the current doll by CharID, because sorting and filtering move her. In the order A, B, C
// with C current the index becomes 2; a doll that the filter has hidden gives 0. Without a scene
// or a doll the old index stays.
void FavorableSelectPop::IndexCurrent() {
  const FavorableSceneController* root = SelectRoot();
  if (!root || !root->tempDollWithArms) return;
  const auto& current = root->tempDollWithArms;
  const auto found = std::ranges::find_if(
      tempDollWithArmseList, [&current](const DollPair& pair) { return pair->Doll->CharID == current->Doll->CharID; });
  CurrIndex = found == tempDollWithArmseList.end() ? 0 : static_cast<int>(found - tempDollWithArmseList.begin());
}

void FavorableSelectPop::FillCell(Node& cell, const DollPair& pair, int index) {
  auto* item = cell.Require<FavorableCharItem>();
  const std::string& dollId = pair->Doll->CharID;
  cell.SetName(dollId);
  item->characterCard->Init(pair, static_cast<int>(Dolls->SortType), Dolls->ShowUnitTypeAndJob);
  const FavorableSceneController* root = SelectRoot();
  const auto current = root ? root->tempDollWithArms : nullptr;
  const bool isSelected = current && current->Doll->CharID == dollId;
  item->TrfSelectedMask->SetActive(isSelected);
  item->TrfSelectedMask->SetAsLastSibling();
  item->TrfRedIcon->SetActive(RedIconCtrl::CheckFavoritesRedIconByCharId(dollId) ||
                              RedIconCtrl::CheckFavoritesAVGRedIconByCharId(dollId));
  // Moved after the mask, so the dot is the later sibling of the two.
  item->TrfRedIcon->SetAsLastSibling();
  item->characterCard->BtnCard->Clicked.Set(this, [this, index, isSelected] {
    if (!isSelected) OnBtnCardClick(index);
  });
}

void FavorableSelectPop::OnBtnCardClick(int index) {
  FavorableSceneController* root = SelectRoot();
  // A second tap during the fade would otherwise replace the choice already made.
  if (IsClosing() || !root) return;
  CurrIndex = index;
  root->tempDollWithArms = tempDollWithArmseList.at(index);
  CloseView();
}

void FavorableSelectPop::OnBtnClose() {
  // The doll stays the same, but a new sort or filter may have moved her, so her index is looked
  // up again before the main view steps from it.
  IndexCurrent();
  CloseView();
}

void FavorableSelectPop::CloseView() {
  Dismiss([this] {
    if (FavorableView* view = View()) view->ReFreshDoll();
  });
}

}  // namespace velkars
