#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "app/popup/PopupWindow.h"
#include "engine/core/OrderedMap.h"
#include "model/items/Item.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class RecyclingList;
class Text;

// The units of the open type, one card each, to pick by hand or up to a star, and to lock on the server.
class MemoryPanelController : public UIPanel {
 public:
  static constexpr char kName[] = "MemoryPanel";
  static constexpr char kSortKey[] = "MemorySceneSortInfo";
  static constexpr int kPerRow = 6;
  static constexpr float kRowHeight = 190;

  using Yield = std::array<int, 6>;

  void Init(int openType);
  void UpdateList();
  void OnBtnUpOrDownClick();
  void OnBtnSortTypeClick();
  void OnBtnExchangeClick();
  void OnBtnAutoExchangeClick();
  void OnBtnBackClick();
  void OnBtnEachChoiceClick();
  void OnBtnChoiceClick(int star);
  void OnBtnStartLockClick();
  void OnBtnEndLockClick();
  void OnBtnCardClick(TempItem& entry);
  // What the server said to the lock asked for last: the card asked for turns, while the list still holds it; else the
  // list is read again from the items.
  void OnLocked(bool succeeded);

  // Of the units in SellDic; an item without sale prices yields nothing.
  static Yield SumYield(const OrderedMap<std::string, int>& units);
  const std::vector<TempItem>& Entries() const { return TempItemList; }
  std::vector<TempItem>& EditEntries() { return TempItemList; }
  const OrderedMap<std::string, int>& Sale() const { return SellDic; }
  int Star() const { return currStar; }
  int OpenType = 0;

  void Bind(Binder& bind) override;

 private:
  void OnWake() override;
  void ReadSortInfo();
  void StoreSortInfo() const;
  void ShowSortInfo();
  void ShowChoiceMarks();
  // The chosen star on the closed choice, and what the automatic choice takes up to.
  void ShowEachChoice();
  void OfferSale(const std::string& emptyText);
  void StopScrollCallback();
  void FillRow(class MemoryItemGroup& row, int index);

  Ref<Button> BtnStartLock, BtnEndLock;
  Ref<Text> TextTitle, TextSortType, TextEachSelected, TextAutoExchange, TextExchange;
  Ref<Image> ImageUpOrDown;
  std::vector<Ref<Node>> TrfSelected, TrfUnSelected;  // Stars 2 to 5.
  std::vector<Ref<Text>> ChoiceTexts;
  Ref<CanvasGroup> CGTotalChoice;
  Ref<Node> TrfEachChoice, TrfArrowUp, TrfArrowDown, TrfNonItem;
  Ref<RecyclingList> mLoopListView;

  std::vector<TempItem> TempItemList;
  // The card whose lock is being asked for, by its place in the list and its item.
  struct AskedLock {
    size_t index;
    std::string id;
  };
  std::optional<AskedLock> askedLock_;
  OrderedMap<std::string, int> SellDic;
  int currStar = 2;
  int currSort = 0;
  int upOrDown = 0;
  int mListItemTotalCount = 0;
  bool InCheck = false;
  float wh = 0;
};

// Shows what the chosen units yield, and sells them when confirmed.
class MemoryEnterExchangePopPanelController : public PopupWindow {
 public:
  static constexpr char kName[] = "MemoryEnterExchangePopPanel";

  void OpenView(const MemoryPanelController::Yield& sums);
  void OnBtnCancelClick();
  void OnBtnEnterExchangeClick();

  void Bind(Binder& bind) override;

 private:
  std::vector<Ref<Node>> TransformResPop;
  std::vector<Ref<Text>> txtResPop;
  std::vector<Ref<Image>> imgResPop;
};

}  // namespace velkars
