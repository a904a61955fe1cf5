#pragma once

#include <vector>

#include "app/popup/PopupWindow.h"
#include "ui/banners/AdData.h"

namespace velkars {

class Image;
class MainSceneDialogController;
class ScrollRectAd;

// One banner: a tap opens its web page or its scene.
class AdItem : public Component {
 public:
  void SetUI(const AdData& data);

  void Bind(Binder& bind) override;

 private:
  void OnBtnClick();

  Ref<Image> ImageAd;
  AdData data_;
};

// The home panel's strip of banners, which turns by itself.
class AdController : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void InitDate();
  void RestartPager();
  void OnBtnOpenDetailedClick();

  Ref<ScrollRectAd> Strip;
  std::vector<AdData> dataArray_, shown_;
};

// Every current banner at once, in pages.
class BannerDetailedPop : public PopupWindow {
 public:
  void OpenPop(const std::vector<AdData>& banners);
  void ClosePop() { Dismiss(); }

  void Bind(Binder& bind) override;

 private:
  void OnHidden() override;
  void OnBtnLeft();
  void OnBtnRight();

  Ref<ScrollRectAd> Pages;
  Ref<Node> Frame, BannerArrayItemPre, BtnLeft, BtnRight;
  // Kept from talking while the pop is open; let go when it hides, wherever the player has gone by then.
  Ref<MainSceneDialogController> held_;
};

}  // namespace velkars
