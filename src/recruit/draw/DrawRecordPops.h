#pragma once

#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"
#include "engine/core/Json.h"
#include "engine/ui/Ui.h"

namespace velkars {

// The chances of a pool group: each rarity's total, then every doll, featured ones in their colour.
class PopDrawProbability : public PopupWindow {
 public:
  void OpenPop(const Json& rows);
  void ClosePop();

  void Bind(Binder& bind) override;

 private:
  void OnHidden() override;

  Template ObjProbilityBar, ObjTotalProbilityCard;
  Ref<Node> TrfProbilityBarRoot, TrfTotalProbilityCardRoot;
  std::vector<std::shared_ptr<Sprite>> ArrRareSpt;
};

// One line of the draw record.
class RecordBar : public Component {
 public:
  void SetData(const std::string& dollId, bool isNew, const std::string& drawTime);

  void Bind(Binder& bind) override;

 private:
  Ref<Node> ImgNew;
  Ref<Text> TxtName, TxtCharVariantAndClass, TxtDrawTime;
  Ref<Image> ImgRare;
  std::vector<std::shared_ptr<Sprite>> RareSprites;
};

// The player's past draws of a pool, a page at a time.
class PopDrawRecord : public PopupWindow {
 public:
  void OpenPop(const Json& data);
  void ClosePop();

  void Bind(Binder& bind) override;

 private:
  void Refresh(const Json& data);
  void OnBtnPrePageClick();
  void OnBtnNextPageClick();

  std::vector<Ref<RecordBar>> RecordBars;
  Ref<Button> BtnPrePage, BtnNextPage;
  Ref<Text> TxtCurrentPage, TxtEmpty;
  int _totalPage = 0, _currentPage = 0;
  std::string _poolId;
  bool _isOpen = false;
};

}  // namespace velkars
