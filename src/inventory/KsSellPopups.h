#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/popup/GrowingPopup.h"
#include "ui/items/ItemUsePopups.h"

namespace velkars {

class Image;
class RecyclingList;
struct ItemMaterial;
struct ItemSuit;

// After a sale of pieces: the chips fly from the popup to the counter, which swells, and the list is redrawn. The
// sale's reply holds the queue until `release` runs, at the end, or when the popup goes some other way.
class ChipFlight {
 public:
  void Start(Component& owner, Node& effect, const Node& from, bool hideOnArrival, std::function<void()> closePopup,
             std::function<void()> release);
  // Releases the queue if the flight could not end.
  void Abandon();

 private:
  std::function<void()> release_;
};

// Sells pieces of one doll for chips.
class KsSellItemPopCtrl : public ItemCountPopup {
 public:
  static constexpr char kName[] = "PoplSellItem";

  void OpenView(const ItemMaterial& pieces);
  void OnBtnUseClick();
  // Closes once the chips have flown, and then runs release.
  void CloseViewTween(std::function<void()> release);

  int EachSellPrice = 0;

  void Bind(Binder& bind) override;

 private:
  void OnCountChanged(int count) override;
  void OnHidden() override { flight_.Abandon(); }

  Ref<Image> ImageRewardIcon;
  Ref<Text> TextValue;
  Ref<Node> RectEffect;
  Ref<Button> BtnUse;
  const ItemMaterial* im = nullptr;
  ChipFlight flight_;
};

// Dismantles class suits for a share of what they cost.
class KsSellSuitItemPopCtrl : public ItemCountPopup {
 public:
  static constexpr char kName[] = "PoplSellSuitItem";
  static constexpr size_t kRows = 4;

  void OpenView(const ItemSuit& suit);
  void OnBtnUseClick();
  void CloseViewTween();

  std::array<int64_t, kRows> EachSellPrice{};

  void Bind(Binder& bind) override;

 private:
  void OnCountChanged(int count) override;

  std::vector<Ref<Node>> TrfResArray;
  std::vector<Ref<Image>> ImageResArray;
  std::vector<Ref<Text>> TextResArray;
  Ref<Button> BtnUse;
  const ItemSuit* im = nullptr;
};

// One kind of surplus pieces offered for the sale of all of them.
struct TempKsSellDollBox {
  std::string InitialSkinid;
  ItemMaterial* im = nullptr;
  int Count = 0;
  bool selected = true;
};

// Sells every surplus piece, but those left out, in one request.
class KsAutoSellCtrl : public GrowingPopup {
 public:
  static constexpr char kName[] = "PoplAutoSell";

  void OpenView();
  void ComputeSellValue();
  void OnBtnSellClick();
  // Closes once the chips have flown, and then runs release.
  void CloseViewTween(std::function<void()> release);
  void CloseView() override;

  static std::vector<TempKsSellDollBox> Offer();
  const std::vector<TempKsSellDollBox>& Entries() const { return ItemList; }
  std::vector<TempKsSellDollBox>& EditEntries() { return ItemList; }

  void Bind(Binder& bind) override;

 private:
  void OnHidden() override { flight_.Abandon(); }

  Ref<Text> TextValue;
  Ref<Image> ImageRewardIcon;
  Ref<Button> BtnSell;
  Ref<Node> RectEffect;
  Ref<RecyclingList> NormalItemLoopListView;
  std::vector<TempKsSellDollBox> ItemList;
  ChipFlight flight_;
};

}  // namespace velkars
