#pragma once

#include <string>
#include <vector>

#include "app/panel/UIPanel.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class MovieView;
class ScrollRectEx;

// One page of the advert carousel.
class StoreAdItem : public Component {
 public:
  void SetUI(const std::string& banner);
  void SetSelected(bool selected);

  void Bind(Binder& bind) override;

  Ref<Button> BtnClick;
  Ref<Image> ImageLight;

 private:
  Ref<Image> ImageAd;
  bool selected = false;
};

// The banners of the skin store, turning every five seconds.
class StoreAdController : public Component {
 public:
  static constexpr float kPageWidth = 720;

  void SetUI();
  void MoveToNext();
  // The page under the strip while it is dragged.
  static int PageAt(float stripX, int pages);

  void Bind(Binder& bind) override;

  int Index = 0, MaxIndex = 0;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void CheckLight();
  void StartPaging();
  void MoveTo(int index);

  std::vector<Ref<StoreAdItem>> ItemArray;
  Ref<ScrollRectEx> ScrollRectAd;
  Ref<Node> RectRoot, TrfLeftArrow, TrfRightArrow, Dots;
  std::vector<std::string> SkinAdArray;
};

// The store's front page: the entrances and the carousel.
class ShopTopViewController : public UIPanel {
 public:
  void Init();
  void OpenView();
  void OpenStore(int entrance);
  void OnBtnFa1Click();
  void OnBtnFa2Click();
  void OnPanelClose() override;

  void Bind(Binder& bind) override;

 private:
  void OnEnable() override;

  Ref<MovieView> Movie;
  Ref<StoreAdController> AdController;
  Ref<CanvasGroup> CGRoot, CGAdRoot;
  Ref<Node> RectAd, RectStore7;
  std::vector<Ref<Button>> Stores;
  std::vector<Ref<Image>> Images;
  Vec2 store7Home_;  // Where the seventh entrance rests once it has slid in.
};

}  // namespace velkars
