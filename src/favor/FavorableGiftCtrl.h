/*
 * Declares the gift strip's two components: the controller keeps a list of entries and one
 * separate reference to a single entry, and each entry points at the item data it stands for. Both
 * get their scene parts through Bind.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace velkars {

class Button;
class CanvasGroup;
class FavorableView;
class Image;
class ScrollRectEx;
struct Sprite;
class Text;
struct ItemFavorite;

// One gift of the strip.
class FavorableGetItem : public Component {
 public:
  void SetUI(const ItemFavorite* item);
  void OnBtnClick();
  void SetSelected(bool selected);
  bool IsLiked() const;
  void SetLiked(bool liked);

  void Bind(Binder& bind) override;

  // Starts null. As a plain pointer it keeps nothing alive, so the item data must outlast the
  // entry's use of it.
  const ItemFavorite* itemData = nullptr;
  Ref<CanvasGroup> CGRoot;

 private:
  Ref<Node> TrfLight, TrfNotHave, TrfSelected;
  Ref<Text> TextNum;
  Ref<Image> ImageState, ImageIcon;
  std::vector<std::shared_ptr<Sprite>> SpriteArray;
};

// The gifts: a strip of every favor gift, a detail pop of the chosen one, one given at a time.
class FavorableGiftCtrl : public Component {
 public:
  void Init();
  void SetUI(bool showItem, bool closePop);
  void ShowItemIE();
  void OpenItemDes(FavorableGetItem& card);
  void OnBtnClosePopClick();
  void OnBtnSendClick();
  void OnBtnBuyOnClick();
  void UpdateItemNum();
  void NormalScrollRectExStopScrollCallback(Node* scroll);
  // Const, so asking whether the pop is up can be done from code that holds the controller
  // read-only.
  bool IsPopShown() const;

  void Bind(Binder& bind) override;

  Ref<Image> ImageAI, ImageName;
  Ref<Node> RectAI, RectPop;
  Ref<CanvasGroup> PopCGRoot;

 private:
  // Gives a reference, so callers get no null to test for.
  FavorableView& View() const;
  Routine ShowItem();
  void Send();

  Ref<Image> ImagePopItemIcon;
  Ref<Node> ImageLight, TrfNotHave, RectItemRoot, TrfArrowLeft, TrfArrowRight;
  Ref<Text> TextPopItemCount, TextPopItemName, TextPopItemDes;
  Ref<ScrollRectEx> ScrollRectEx;
  Ref<Button> BtnSend, BtnBuy, BtnClose;
  std::string FavorableGetItemPre;
  std::vector<Ref<FavorableGetItem>> FavorableGetItemList;
  Ref<FavorableGetItem> GetItem;
  RoutineHandle showing_;
};

}  // namespace velkars
