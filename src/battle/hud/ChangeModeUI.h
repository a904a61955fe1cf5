#pragma once

#include "engine/scene/Tween.h"

namespace velkars {

class ArchiveBinder;
class Image;
class MovieView;

// The banners that announce the opening, each side's turn and the outcome.
class ChangeModeUI : public Component {
 public:
  static constexpr int kOpening = 0, kPlayerTurn = 1, kEnemyTurn = 2, kVictory = 3, kDefeat = 4;

  void initialization();
  // A later banner replaces one that is playing, and its callback.
  void ShowEffect(int code, Callback<> callback);

 private:
  void Bind(Binder& bind) override;
  void OnFrame() override;
  void Play(ArchiveBinder* archive);
  void Finish();

  Ref<Image> BackGround;
  Ref<Node> Blur;
  Ref<MovieView> MyPlayer_Change;
  int code_ = kOpening;
  bool isPlaying_ = false;
  Callback<> CallBack;
};

}  // namespace velkars
