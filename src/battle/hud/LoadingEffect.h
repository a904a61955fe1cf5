#pragma once

#include "engine/scene/Tween.h"

namespace velkars {

class CanvasGroup;
class Image;
class Text;

// Covers the battle while it is set up.
class LoadingEffect : public Component {
 public:
  // It closes on reaching 1.
  void SetProgress(float fraction);
  void Close();

 private:
  void Bind(Binder& bind) override;
  void OnWake() override;
  void OnLoaded();

  Ref<Text> TipText;
  Ref<Image> CurProgress;
  Ref<Node> FeiTing;
  Tween advance_;
};

}  // namespace velkars
