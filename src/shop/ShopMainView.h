#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/render/Sprite.h"
#include "model/shop/ShopLayout.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class MovieView;
class RecyclingList;
class ScrollView;
struct Settlement;
class SkeletonView;
class Text;
class ShopItem;
class ShopMainViewController;

// A page's tab in the bar at the bottom.
class ShopBtnSelected : public Component {
 public:
  void Init(int type, bool selected);
  void SetState(bool selected);
  // Whether any good of the page is new, after `seen` is no longer.
  void UpdateThisNewState(const Shop* seen = nullptr);
  void OnBtnClick();

  void Bind(Binder& bind) override;

  int Type = 0;

 private:
  Ref<Image> ImageState, ImageIcon;
  Ref<Node> ImageLock, TrfSelectedArr, TrfNewIcon, RectRoot;
  Ref<Text> TextName;
  Ref<Button> BtnClick;
  bool isLocked_ = false;
};

// A skin's button in the skin store's bar.
class ShopBtnSelectedSkin : public Component {
 public:
  void Init(std::shared_ptr<Shop> good, bool selected);
  void SetState(bool selected);
  void UpdateThisNewState(bool shown);
  void OnBtnClick();

  void Bind(Binder& bind) override;

  std::shared_ptr<Shop> shop;

 private:
  Ref<Image> ImageIcon, ImageState;
  Ref<Text> TextName;
  Ref<Button> BtnClick;
  Ref<Node> TrfNewIcon, TrfSelectedArr, RectRoot;
};

// The goods of the selected page: small cards two to a column (kind 1) or large ones (kind 2).
class ShopGrid : public Component {
 public:
  void Init();
  void OpenView();
  void CloseView();
  void RebuildNormalItem(bool lastPos, bool jump);
  void NormalScrollRectExStopScrollCallback();
  void OnBtnCardClick(ShopItem& card);
  void ShowLockMask(bool shown);

  void Bind(Binder& bind) override;

  int Kind = 1;
  bool FirstOpen = true;

 private:
  void OnEnable() override;
  // Brings the first cards in; waits for the page to show when it is hidden.
  void StartReveal();
  Routine ShowCard();
  int VisibleGoods() const;
  float ColumnWidth() const;

  Ref<Image> ImageTag;
  Ref<Node> TrfArrowUp, TrfArrowDown, TrfMaskLock;
  Ref<RecyclingList> NormalItemLoopListView;
  ShopList TempShopList;
  RoutineHandle reveal_;
};

// The column of entrances at the left of the main view.
class ShopMainViewLeftCtrl : public Component {
 public:
  void Init();
  void ChangeTo(int entrance);
  void ChangeStore(int entrance, int page, std::string goodId, bool isFirstOpen);
  void SetNewMark(int entrance, bool shown);
  void StopMovies();
  void HideModel();
  // The store keeper bows, when she is shown.
  void TouchModel();

  void Bind(Binder& bind) override;

  Ref<MovieView> SkinMovie;
  bool LockTween = false;

 private:
  void OnFrame() override;
  void OnBtnStoreClick(int entrance);
  void PlayEntranceMovie();
  // The faces and heights of the buttons of the shown entrance's group.
  void SetButtons(int shown);

  Ref<Node> TrfTypeRoot1, TrfTypeRoot2, TrfStaticNormalDownBg, TrfStaticSkinDownBg, RectLogo, SkinMovieFrame, TrfModel;
  Ref<SkeletonView> Model;
  Vec2 logoRest_;
  Ref<Text> TextTitle, TextTitleDes;
  Ref<Image> ImageLogo, ImageTitle, ImageTxt;
  // For entrance k: 2k - 2 its button chosen, 2k - 1 not chosen; 13 + k its title, 20 + k its text, 27 + k its logo.
  std::vector<SpritePtr> SpriteArray;
  Ref<MovieView> NormalMovie;
  std::vector<Ref<Button>> Stores;
  std::vector<Ref<Node>> NewIcons;
  Ref<Button> BtnChangeTo1, BtnChangeTo2, BtnStore6;
  std::string willOpenVdxName = "Vidra1.usm";
  bool isShowNormal = false;
};

// One entrance of the store: its pages as tabs and their goods, or the skin store.
class ShopMainViewController : public UIPanel {
 public:
  void Init();
  void OpenView(int entrance, int page, const std::string& goodId);
  // Shows again what was shown, from the root's lists.
  void OpenView();
  void OnBtnChangeStore(int entrance, int page, const std::string& goodId);
  void UpdateDownBtn();
  void SetItemViewList(int page);
  void SetSelected();
  void ClearDownBtn();
  void CloseGrids();
  void HideBars();
  void HideNullShop() { TrfNullShop->SetActive(false); }
  void ResetGrids();
  const ShopList& GetCurrShopList() const;
  void UpdateTopPanel();
  void UpdateStoreTypeHasNewState();
  void UpdateRamdomShopList(const ShopList& goods, std::shared_ptr<RandomShop> shop);
  void UpdateRefreshShopList(const ShopList& goods, std::shared_ptr<RefreshShop> shop);
  void GetSingleShopBack(std::shared_ptr<Shop> good);
  void OnPurchaseItemReturn(const std::shared_ptr<Settlement>& settlement, const std::string& name, int count);
  void OnPanelClose() override;

  // The skin store.
  void OpenSkinView();
  void UpdateDownBtnSkin();
  void SetSkinView(ShopBtnSelectedSkin& button);
  void OnBtnBuySkinClick();

  Ref<ShopBtnSelected> CurrentTab() const { return CurrBtnSelected; }
  struct SkinPriceShown {
    std::string price, icon;
    bool canBuy = false, useMoney = false;
  };
  // A skin good's price at its step, its icon, and whether the player's holding pays for it.
  static SkinPriceShown SkinPriceOf(const Shop& good);
  // The shown skin's price as the page writes it, and its icon.
  const std::pair<std::string, std::string>& SkinPrice() const { return skinPrice_; }
  void HideRedrawButton();

  void Bind(Binder& bind) override;

  std::shared_ptr<Shop> Shop102Data;
  int ActiveTypeView = 0;
  bool UseLastPos = false;
  int ScreenType = 1;
  Ref<ShopGrid> Shop1Ctrl, Shop1Ctr2;
  Ref<ShopMainViewLeftCtrl> ShopMainViewLeftCtrl;

 private:
  void OnFrame() override;
  void OnBtnUpdateItemClick();
  void OnBtnHelp(int slot);
  void ShowCurrency(int slot, const std::optional<ShopResData>& currency);
  void UpdateArrows();
  void UpdateSkinArrows();
  void ShowSkinPrice();

  Ref<Node> RectLeft, RectRoot, RectLoopListView1, RectLoopListView2;
  std::vector<Ref<Node>> RectDownRoot;  // What stands right of the column and moves in with it.
  Ref<Node> RectDownNormal, RectDownSkin, TrfTopRoot, TrfNullShop, TrfArrowLeft, TrfArrowRight, TrfArrowSkinLeft,
      TrfArrowSkinRight, TrfSkinPreview;
  Ref<ScrollView> DownScrollRectEx, DownScrollRectSkinEx;
  Ref<Node> RectDownNormalGroup, RectDownSkinGroup;
  Ref<Button> BtnUpdateItem, BtnHelp1, BtnHelp2, BtnSkinBuy;
  std::vector<Ref<Node>> TrfRes;
  std::vector<Ref<Image>> ImageTopResIcon;
  std::vector<Ref<Text>> TextTopCount;
  Ref<Text> TextUpdateUseCount, TextSkinPrice, TextSkinName;
  Ref<Image> ImageSkinPriceIcon, ImageSkinAd;
  Ref<SkeletonView> SkinFigure;
  Ref<Node> ShopBtnSelectedTemplate, ShopBtnSelectedSkinTemplate;
  Ref<ShopBtnSelected> CurrBtnSelected;
  Ref<ShopBtnSelectedSkin> CurrBtnSelectedSkin;
  std::vector<Ref<ShopBtnSelected>> TempShopBtnSelectedList;
  std::vector<Ref<ShopBtnSelectedSkin>> TempShopBtnSelectedSkinList;
  std::shared_ptr<RandomShop> randomShop;
  std::shared_ptr<RefreshShop> refreshsShop;
  std::shared_ptr<Shop> TempShop;
  bool UseMoney = false, CanBuy = false, showSkin = false;
  std::string CurrSkinName;
  std::pair<std::string, std::string> skinPrice_;
};

}  // namespace velkars
