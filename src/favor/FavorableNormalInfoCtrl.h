#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Button;
class CanvasGroup;
class FavorableView;
class Image;
struct Sprite;
class Text;

// The chosen doll's block of the favor main view: name, school, favor level and progress, the red dots, the button to
// the level details, and her speech bubble with its lock.
class FavorableNormalInfoCtrl : public Component {
 public:
  void Init();
  // True also releases the speech lock.
  void SetUI(bool setLockDef);
  // With willLock the line is dropped while another is being said; without, it replaces it.
  void SetSpeek(std::string value, const std::string& armsId, const std::string& cvType, bool willLock);
  void CloseView() { SetVisible(false); }
  void HideRewardDot();
  void OnBtnFavorableInfoClick();
  // The bubble is hidden: no line is fading in or shown.
  bool IsQuiet() const;

  void Bind(Binder& bind) override;

  Ref<Node> RectRoot;
  Ref<CanvasGroup> CGRoot, CGDialogRoot;
  std::vector<std::shared_ptr<Sprite>> SpriteArray;
  bool lockstate = false;

 private:
  FavorableView& View() const;

  Ref<Node> ContentFrame, TrfRedIcon, TrfAVGRedIcon;
  Ref<Image> ImageExpSlider, ImageSchool;
  Ref<Text> TextFavorableLv, TextFavorableExp, TextCharName, TextDialog;
  Ref<Button> BtnOpenFavorableInfo;
  Tween sq;
  std::string hisCharId;
};

// The progress of a doll's favor as the overview and the level details show it.
struct FavorProgress {
  int level = 0;
  std::string exp;
  float fill = 0;
};
// None when the doll has no favor table.
std::optional<FavorProgress> FavorProgressOf(const std::string& dollId);

}  // namespace velkars
