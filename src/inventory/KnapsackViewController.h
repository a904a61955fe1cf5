#pragma once

#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "model/items/Item.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class ItemSimpleBox;
class KsItemBoxGroup;
class RecyclingList;
struct Sprite;
class Text;

// The inventory's item list: four groups of tabs, five cards a row, and the pieces' and equipment's buttons.
class KnapsackViewController : public UIPanel {
 public:
  static constexpr char kName[] = "KnapsackView";
  static constexpr int kPerRow = 5;
  static constexpr float kRowHeight = 190;

  void OpenView();
  void OnBtnGroupClick(int group);
  void OnBtnSubTabClick(std::string key);
  // Rebuilds the open tab: scrolled to the top, or redrawn in place.
  void UpdateItem(const std::string& key, bool reset);
  void UpdateItemList(bool reset) { UpdateItem(lastOpenType, reset); }
  void OnBtnComposeClick();
  void OnBtnSellClick();
  // The recycling scene: pieces are decomposed, experience items exchanged.
  void OnBtnRecycleClick();
  void OnPanelClose() override;

  const std::string& OpenTab() const { return lastOpenType; }
  const std::vector<TempItem>& Entries() const { return ItemList; }
  bool HasSell = false;
  bool CanCompose = false;

  void Bind(Binder& bind) override;

 private:
  void ShowGroup(int group, bool open);
  void RebuildNormalItem(bool reset);
  void OnGetNormalItemByIndex(KsItemBoxGroup& row, int index);
  void OnBtnCardClick(const ItemSimpleBox& card);
  void UpdateScrollHints();
  void OnScrolled();

  Ref<Node> RectLeftRoot;
  Ref<CanvasGroup> CGLeftGroup, CGRightGroup;
  Ref<Node> TrfUpArrow, TrfDownArrow, TrfNonItem, TrfCanCompose, TrfNotCompose;
  std::vector<Ref<Node>> RectGroups, SubTabRoots;
  std::vector<Ref<Button>> GroupButtons, SubTabButtons;
  Ref<Button> BtnSellAll, BtnCompose, BtnRecycle;
  Ref<Image> ImageSellState;
  Ref<Text> TextTitle, TextSellAll;
  std::vector<std::shared_ptr<Sprite>> SpriteArray;
  Ref<RecyclingList> NormalItemLoopListView;

  std::vector<TempItem> ItemList;
  int mListItemTotalCount = 0;
  std::string lastOpenType = "0";
};

}  // namespace velkars
