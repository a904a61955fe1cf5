/*
 * Declares the view that plays a doll's reveal as tweens, in the order that its steps name.
 * GetViewController starts it with Play, calls Complete when a tap comes before the end, and calls
 * Stop once its popup is hidden.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

struct BuildResultEx;
class CanvasGroup;
class Image;
class ParticleEmitter;
class Text;

// The three steps of a doll's reveal: smoke, her arrival, and her introduction.
class GetView : public Component {
 public:
  // The controller's onEnd marks the reveal as complete, and from then on a tap closes the popup
  // instead of calling Complete.
  void Play(const BuildResultEx& result, Callback<> onEnd);
  // Jumps to the last picture.
  void Complete();
  void Stop();

  void Bind(Binder& bind) override;

 private:
  void SetData(const BuildResultEx& result);
  void Rewind();
  Tween Step1();
  Tween Step2();
  Tween AnimStar(Node& row);
  void PlayLightParticle();

  Ref<CanvasGroup> CvgStep0, CvgStep1, cvgStep2, cvgDialog;
  Ref<Node> Smoke, RtfStep1StarRoot, rtfStep2StarRoot;
  Ref<Image> ImgStep0Smoke0, ImgStep0Smoke1;
  Ref<Image> ImgStep1DollBg, ImgStep1Logo, ImgStep1Decoration, ImgStep1Decoration_Small, ImgStep1Btm;
  Ref<Image> imgStep2Bg0, imgStep2Bg1, imgStep2Doll, imgStep2Icon;
  Ref<Text> Step1Word, txtDollName, txtDialogContent, WordDollType;
  std::vector<Ref<ParticleEmitter>> Light;
  Tween steps_, smoke_;
  int rare_ = 1;
  std::string dialogDec_;
};

}  // namespace velkars
