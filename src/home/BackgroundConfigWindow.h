#pragma once

#include <string>

#include "app/popup/PopupWindow.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class ItemSmallBox;
class Text;

// Chooses the home screen's background, and the secretary's skin.
class BackgroundConfigWindow : public PopupWindow {
 public:
  void OpenView();
  // Brings the cards' marks and the confirm button up to date.
  void CheckState();
  void ChangeSkinCallBack();

  void Bind(Binder& bind) override;

 private:
  void CloseView();
  void OnHidden() override;
  void AddCard(const std::string& id);
  void ShowPreview();
  void OnChangeBG(const std::string& id);
  void OnBtnChange();
  void OnBtnCurrSkinItemClick();
  void OnBtnCloseSkinItem();

  Ref<Image> ImgChar, ImgBG, ImgPreviewM;
  Ref<CanvasGroup> CGChar, CGDesc;
  Ref<Text> TxtName, TxtDec;
  Ref<Button> BtnConfirm, CardObj;
  Ref<Node> CardRoot, TrfCurrItem, TrfSkinScrollRect, TrfSkinGroup, BGSkinItemPre;
  Ref<ItemSmallBox> itemSmallBox;
  std::string current;
  Tween sq;
};

}  // namespace velkars
