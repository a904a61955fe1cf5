#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class ItemSmallBox;
struct Item;
class Text;

// A card that a tap takes into a batch or leaves out: "Prefabs/KnapsackScene/KsChoiceBox".
class KsChoiceBox : public Component {
 public:
  // `selected` outlives the card's use; `changed` runs after each tap.
  void SetInfo(const Item& item, int count, bool& selected, std::function<void()> changed, bool named);
  void SetSelected(bool selected);
  // After SetInfo, for surplus pieces: the doll's picture in place of the item's.
  void ShowDollPiece(const std::string& skinId);

  void Bind(Binder& bind) override;

 private:
  Ref<ItemSmallBox> Card;
  Ref<Node> TrfSelected, TrfUnSelected;
  Ref<Text> TextItemName;
};

// A row of them, five across.
class KsChoiceGroup : public Component {
 public:
  static constexpr size_t kPerRow = 5;

  // Fills row `index` of a list of entries.
  template <class Entry, class Fill>
  void Show(std::vector<Entry>& entries, int index, Fill fill) {
    for (size_t slot = 0; slot < mItemList.size(); ++slot) {
      const size_t entry = static_cast<size_t>(index) * kPerRow + slot;
      mItemList[slot]->SetVisible(entry < entries.size());
      if (entry < entries.size()) fill(*mItemList[slot], entries[entry]);
    }
  }

  void Bind(Binder& bind) override;

  std::vector<Ref<KsChoiceBox>> mItemList;
};

}  // namespace velkars
