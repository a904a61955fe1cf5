#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace velkars {

class Button;
class Image;
class MovieView;

// Plays a full-screen movie over black while the music rests.
class VideoPlayerManager : public Component {
 public:
  static inline Ref<VideoPlayerManager> Instance;

  // The callback gets "VideoOver", also when the movie cannot be played.
  void PlayerVideo(const std::string& archive, const std::string& movieId,
                   std::function<void(const std::string&)> onFinish);
  void KillVideo();
  void KillVideoAndCallBack();
  bool IsPlaying() const { return isPlay_; }

  void Bind(Binder& bind) override;

  Ref<Button> BtnSkip;

 private:
  void OnWake() override { Instance = this; }
  void OnFrame() override;
  void PlayerOver();
  void Finish();

  Ref<Node> Stage;
  Ref<Image> BackGround;
  Ref<MovieView> MyMoviePlayer;
  std::function<void(const std::string&)> finishCallBack_;
  std::string cpk_;
  bool isPlay_ = false;
};

}  // namespace velkars
