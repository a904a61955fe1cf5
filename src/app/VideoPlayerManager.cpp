/*
 * Plays one movie from an archive, with a background that fades in before it and out after it, and
 * then calls back with "VideoOver". PlayerVideo fetches the archive and starts the movie when the
 * fade-in ends; OnFrame notices that the movie has stopped, and PlayerOver fades out, unbinds the
 * archive, resumes the music and calls Finish. The callback, the archive name and isPlay_ belong
 * to the current video, and a new PlayerVideo overwrites them.
 */
#include "app/VideoPlayerManager.h"

#include "app/Game.h"
#include "engine/media/MovieView.h"
#include "engine/render/Window.h"

namespace velkars {

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kNarrowestFullRatio = 1.7f;

}  // namespace

REGISTER_COMPONENT(VideoPlayerManager);

void VideoPlayerManager::Bind(Binder& bind) {
  BIND(bind, Stage, BackGround, MyMoviePlayer, BtnSkip, KillVideoAndCallBack);
}

void VideoPlayerManager::PlayerVideo(const std::string& archive, const std::string& movieId,
                                     std::function<void(const std::string&)> onFinish) {
  Tween::KillAll(BackGround.Get());
  BackGround->SetColor(Color::Clear());
  // Screens narrower than 1.7 to 1 shrink the movie: 1024 by 768 gives 1.33 / 1.7, about 0.78.
  // Wider ones keep scale 1.
  MyMoviePlayer->GetNode()->SetLocalScale(std::min(Screen::Size().x / Screen::Size().y / kNarrowestFullRatio, 1.0f));
  finishCallBack_ = std::move(onFinish);
  cpk_ = archive;
  isPlay_ = false;
  ResMgr::GetCriBinder(archive, {this, [this, movieId](ArchiveBinder* binder) {
                                   // Without an archive nothing plays, but the callback still
                                   // comes, so the caller can go on.
                                   if (!binder) return Finish();
                                   Stage->SetActive(true);
                                   MyMoviePlayer->SetFile(*binder, movieId + ".usm");
                                   MyMoviePlayer->SetVolume(AudioManager::Volume_Sound());
                                   AudioManager::CurBGM_Pause();
                                   Tween::Fade(BackGround, 1, kFadeSeconds).OnComplete(this, [this] {
                                     // Set only now, because OnFrame would take a player that has
                                     // not started yet for a finished one.
                                     isPlay_ = true;
                                     BtnSkip->SetVisible(true);
                                     MyMoviePlayer->Start();
                                   });
                                 }});
}

void VideoPlayerManager::KillVideo() {
  // Dropped first, so the fade-out that follows ends without calling back.
  finishCallBack_ = nullptr;
  if (!Stage->IsActive()) return;
  MyMoviePlayer->Stop();
  PlayerOver();
}

// Only stops the player; OnFrame then runs PlayerOver, and the callback comes after the fade-out.
// During the fade-in this does nothing.
void VideoPlayerManager::KillVideoAndCallBack() {
  if (isPlay_) MyMoviePlayer->Stop();
}

void VideoPlayerManager::OnFrame() {
  if (isPlay_ && !MyMoviePlayer->IsRunning()) PlayerOver();
}

void VideoPlayerManager::PlayerOver() {
  isPlay_ = false;
  BtnSkip->SetVisible(false);
  MyMoviePlayer->Stop();
  // Ends a fade-in that is still running, whose completion would start the movie after all.
  Tween::KillAll(BackGround.Get());
  Tween::Fade(BackGround, 0, kFadeSeconds).OnComplete(this, [this] {
    ResMgr::UnbindCpk(cpk_);
    AudioManager::CurBGM_Play();
    Finish();
  });
}

void VideoPlayerManager::Finish() {
  Stage->SetActive(false);
  BtnSkip->SetVisible(false);
  // The member is emptied before the call, so the callback can start another video without its new
  // callback being lost.
  if (const auto callback = std::exchange(finishCallBack_, nullptr)) callback("VideoOver");
}

}  // namespace velkars
