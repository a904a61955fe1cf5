#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
struct ItemAppearance;
class ScrollRectArrow;
class ScrollView;
class Text;

// One entry of the avatar picker.
class AppearanceItem : public Component {
 public:
  // None stands for the default picture.
  void SetData(const ItemAppearance* item);
  void SetSelected(bool selected);
  void Bind(Binder& bind) override;

  std::string ItemId;

 private:
  void OnBtnClick();

  Ref<Node> TrfUnSelected, TrfSelected, TrfRoundSelected, TrfIcon, TrfLock;
  Ref<Image> ImageSprite;
  Ref<Text> TextName;
  const ItemAppearance* item_ = nullptr;
};

// Lists the player's looks. While it is open it borrows the profile's large avatar as its preview.
class AppearancePop : public Component {
 public:
  void OpenPop();
  void ClosePop();
  void HideNow();
  void OnItemClick(AppearanceItem* item);
  void ShowAvatar(const std::string& itemId);
  void Bind(Binder& bind) override;

  Ref<Node> AvatarRoot1;

 private:
  void OnBtnSelectedClick();
  void AddEntry(const ItemAppearance* item);
  void Slide(float at, float opacity, float listX, float sideX);
  void MoveAvatarTo(Node* holder);

  Template Entry;
  Ref<Node> TrfRoot, RectRoot, RectSkin, TrfBtnChange, AvatarRoot2;
  Ref<Button> BtnSelected;
  Ref<CanvasGroup> CGRoot;
  Ref<Image> ImageAvatar;
  Ref<ScrollView> Entries;
  Ref<ScrollRectArrow> Arrows;
  Ref<AppearanceItem> currItem_;
  Tween motion_;
};

}  // namespace velkars
