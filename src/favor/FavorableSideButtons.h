#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace velkars {

class Button;
class CanvasGroup;
class FavorableView;
class Image;
struct Sprite;

// The left-hand buttons of the favor main view: the doll choice, and the doll's file in the archives.
class FavorableLeftButtonCtrl : public Component {
 public:
  void Init();
  void OpenView() { SetVisible(true); }
  void CloseView() { SetVisible(false); }
  void OnBtnInfoClick();
  void OnBtnChangeCharClick();

  void Bind(Binder& bind) override;

  Ref<Node> RectRoot;
  Ref<CanvasGroup> CGRoot;

 private:
  FavorableView& View() const;

  Ref<Button> BtnInfo, BtnChangeChar;
};

// The right-hand buttons: voices, stories, gifts, and marriage with its whole flow up to the request.
class FavorableRightButtonCtrl : public Component {
 public:
  void Init();
  void SetBtnMarry();
  void OnBtnCVClick();
  void OnBtnAVGClick();
  void OnBtnGiftClick();
  void OnBtnMarry();

  void Bind(Binder& bind) override;

  Ref<CanvasGroup> CGRoot;
  Ref<Button> BtnGift, BtnAVG, BtnCV, BtnMarry;
  bool isMarryUnlock = false;
  bool canMarry = false;

 private:
  FavorableView& View() const;
  void Pulse(const Ref<Node>& rect, float up, float at);

  Ref<Node> RectRootGift, RectRootAVG, RectRootCV;
  Ref<Image> ImgMarry;
  std::vector<std::shared_ptr<Sprite>> BtnMarrySprites;
};

}  // namespace velkars
