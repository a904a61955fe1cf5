/*
 * Splits the shop into a page tab, a goods slot and the panel that joins them. The panel creates
 * the tabs at run time, while the slots and stars come in through Bind, so their number is fixed
 * by the scene.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class ItemSmallBox;
class Text;
struct ExchangeOfficeCost;
struct ExchangeOfficeItem;
struct ExchangeOfficePage;

// One page tab; a page opens once the one before it is bought out and within its dates.
class SystemPageItemCtrl : public Component {
 public:
  // The page before is null for the first tab, which then has no predecessor to wait for.
  void SetData(const ExchangeOfficePage& shown, const ExchangeOfficePage* before);
  void SetSelected(bool selected);
  void Bind(Binder& bind) override;

  // 0 is open and 1 is locked. It is worked out from the server time when SetData runs and does
  // not change by itself in between.
  int State = 0;
  const ExchangeOfficePage* page = nullptr;

 private:
  Ref<Node> TrfLock, TrfUnlock, TrfSelected;
};

// One slot of goods.
class SystemShopItemCtrl : public Component {
 public:
  void SetData(const ExchangeOfficeItem& good);
  void SetNull();
  void OnBtnBuyClick();
  void OnBtnLockClick();
  void OnBtnItemClick();
  void Bind(Binder& bind) override;

  // Not owned; null while the slot is empty.
  const ExchangeOfficeItem* exchangeOfficeItem = nullptr;

 private:
  Ref<Node> TrfNull, TrfHas, TrfLockBtn, TrfLock, TrfCanBuy, TrfBuyFinish;
  Ref<Button> BtnBuy;
  Ref<Image> ImageRewardIcon, ImagePriceIcon;
  Ref<Text> TextRewardCount, TextHasCount, TextPrice;
};

// The shop tab: the spend milestones on top, the page tabs, and the selected page's goods.
class SystemShopPanelCtrl : public Component {
 public:
  void OpenPanel();
  void UpdateShop();
  void ClosePanel();
  // Reached through the tab's SetSelected(true).
  void OnPageSelected(SystemPageItemCtrl& tab);
  void OnBtnLeftClick() { Step(-1); }
  void OnBtnRightClick() { Step(1); }
  void OnBtnTopRewardClick();
  void SetTopInfo();
  void Bind(Binder& bind) override;

 private:
  void ShowCurrency();
  void FillSlots(const ExchangeOfficePage& page);
  void ShowRewards(const ExchangeOfficeCost& milestone);
  void Step(int by);
  int IndexOf(const ExchangeOfficePage* page) const;

  Ref<Text> TextUsePre, TextUseTotal, TextLockTip, TextItemCount;
  Ref<Image> ImageFilled, ImageBg, ImageItemIcon;
  Ref<CanvasGroup> CGRootUp, CGRootRoot, CGItemRoot;
  Ref<Node> TrfBtnLeft, TrfBtnRight, TrfDownPageGroup, TrfRewardGroup, TrfLockTip;
  std::vector<Ref<Node>> TrfStarArray, TrfStarLightArray;
  Ref<Button> BtnGetReward;
  std::vector<Ref<SystemPageItemCtrl>> SystemPageItemCtrlList;
  // Null until a tab is selected, and when the office has no pages.
  Ref<SystemPageItemCtrl> CurrCtrl;
  // The milestone a claim is sent for, pointing into the proxy's list; null if there is none.
  const ExchangeOfficeCost* CurrCost = nullptr;
  std::vector<Ref<ItemSmallBox>> ItemSmallBoxList;
  std::vector<Ref<SystemShopItemCtrl>> SystemShopItemCtrlArray;
  // Same order and length as SystemPageItemCtrlList after OpenPanel, so one index serves both.
  std::vector<ExchangeOfficePage*> pageList;
  Tween tween_;
};

}  // namespace velkars
