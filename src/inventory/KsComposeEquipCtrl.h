#pragma once

#include <string>
#include <vector>

#include "app/popup/GrowingPopup.h"

namespace velkars {

class Button;
class Image;
class RecyclingList;
struct Equipment;
struct Sprite;
class Text;

// One equipment offered for a batch compose.
struct TempKsComposeBox {
  TempKsComposeBox(Equipment* item, int count) : im(item), Count(count) {}

  Equipment* im;
  int Count;  // A multiple of three.
  bool selected = true;
};

// Hands in spare equipment of one family and level by threes, up to 300 pieces in one request.
class KsComposeEquipCtrl : public GrowingPopup {
 public:
  static constexpr char kName[] = "PoplComposeEquip";
  static constexpr int kBatchLimit = 300;

  // 1 frames, 2 implants.
  void OpenView(int type);
  void OnBtnSortClick();
  void OnBtnCloseDropClick();
  void OnBtnDropClick(std::string entry);
  void OnBtnComposeClick();
  void ComputeComposeValue();
  void CloseView() override;

  // What is offered of the held equipment, in the walk's order.
  static std::vector<TempKsComposeBox> Offer(int type, const std::string& level);
  // "A,6;B,3" of the chosen entries.
  static std::string BatchText(const std::vector<TempKsComposeBox>& entries);

  const std::vector<TempKsComposeBox>& Entries() const { return ItemList; }
  const std::string& Level() const { return SortLevel; }

  void Bind(Binder& bind) override;

 private:
  void InitList();
  std::string LevelText(const std::string& level) const;
  int EntryOfLevel() const;

  Ref<Text> TextValue, TextSort;
  std::vector<Ref<Text>> DropTexts;
  std::vector<Ref<Image>> DropImages;
  std::vector<Ref<Node>> DropSelected;
  Ref<Image> ImageSort;
  Ref<Node> TrfDrop;
  Ref<Button> BtnCompose;
  Ref<RecyclingList> NormalItemLoopListView;
  std::vector<std::shared_ptr<Sprite>> SpriteArray;
  std::vector<TempKsComposeBox> ItemList;
  int OpenType = 1;
  std::string SortLevel = "2";
};

}  // namespace velkars
