#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class Button;
class CanvasGroup;
class FavorableView;
class Image;
class Text;

// A voice line of the doll in view, locked or not.
class FavorableCVItem : public Component {
 public:
  void SetUI(const std::string& armsId, const std::string& cvType, bool locked, int needLevel);
  void OnBtnCvClick();
  void Bind(Binder& bind) override;

 private:
  Ref<Node> TrfUnLock, TrfLock;
  Ref<Text> TextUnLockValue, TextLockValue;
  bool lockState = false;
  std::string armsId, cvType, content;
  int needLevel = 0;
};

// The voice list: the marriage lines, the lines that favor levels unlock and the basic touch lines.
class FavorableCVCtrl : public Component {
 public:
  void Init() {}
  void SetUI();
  void Bind(Binder& bind) override;

  Ref<CanvasGroup> CGRoot, CGRootScrollRect;
  Ref<Node> RectRoot, RectScrollRect;

 private:
  Ref<Node> RectCVItemRoot;
  std::string FavorableCVItemPre;
  std::vector<Ref<FavorableCVItem>> ItemList;
};

// A favor story of the doll in view.
class FavorableAvgItem : public Component {
 public:
  void SetUI(const std::string& avgId, bool locked, int needLevel, int index);
  void OnBtnClick();
  void Bind(Binder& bind) override;

 private:
  Ref<Node> TrfLockMask, TrfRedIcon;
  Ref<Image> ImageCover;
  Ref<Text> TextAVGName, TextNeed;
  std::string avgId;
  bool lockState = false;
  int needLevel = 0, index = 0;
};

// The favor stories, each unlocked by a favor level and played from here.
class FavorableAVGCtrl : public Component {
 public:
  void Init() {}
  void SetUI();
  void Bind(Binder& bind) override;

  Ref<Node> RectDian, RectAVGBg;
  Ref<CanvasGroup> AVGCGRoot, NameCGRoot;
  Ref<Image> ImageLight, ImageName, ImageDian;

 private:
  Ref<Text> TextName;
  Ref<Image> ImageSchool;
  Ref<Node> TrfRoot;
  std::string FavorableAvgItemPre;
  std::vector<Ref<FavorableAvgItem>> FavorableAvgItemList;
};

}  // namespace velkars
