#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;

// Plays the change from one stage's map to the next.
class BossRushMapTransitionWin : public Component {
 public:
  void OpenView();
  void DoTransition();
  void CloseView();

  void Bind(Binder& bind) override;

  Ref<Node> Root, TitleRoot;
  Ref<CanvasGroup> RootCG, TitleCG;
  Ref<Image> BG, ImgNew, ImgOld, ImgTitle;
  Ref<Button> BtnClose;
  Tween seq;
};

}  // namespace velkars
