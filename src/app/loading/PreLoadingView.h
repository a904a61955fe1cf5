#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velkars {

class Button;
class Image;
class MovieView;
class Text;

// The first screen of every run: progress over a looping movie, and the cache-clear button.
class PreLoadingView : public Component {
 public:
  void SetProgress(float fraction, const std::string& tip);
  void SetProgress(float fraction);
  // The download-size line.
  void SetDownSpeed(const std::string& text);
  void BtnCleanClick();

  void Bind(Binder& bind) override;

  Ref<Text> downSpeed;
  Ref<Button> BtnClear;

 private:
  void OnStart() override;
  void OnDisable() override;

  Ref<Image> progressBar;
  Ref<Text> progressTxt;
  Ref<Text> tipTxt;
  Ref<Node> CanvasRoot;
  Ref<MovieView> MyUIAnim;
  std::string archive_;
};

}  // namespace velkars
