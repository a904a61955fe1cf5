#pragma once

#include <memory>
#include <string>

#include "engine/media/ArchiveBinder.h"
#include "engine/media/Sound.h"

namespace velkars {

class Texture;

enum class MovieStatus { Stopped, Preparing, Playing, PlayEnd, Error };

// Plays one movie at a time. Its state follows Advance alone; pictures are decoded only when somebody asks for one.
class MoviePlayer {
 public:
  MoviePlayer();
  ~MoviePlayer();

  // Stops, and chooses the file ("Opening.usm") for the next Start.
  void SetFile(const ArchiveBinder& binder, std::string name);
  const std::string& File() const { return name_; }
  // From the beginning, unless it is running already. A missing or damaged file logs an error and gives Error.
  void Start();
  void Stop();
  // A paused movie still counts as playing.
  void SetPaused(bool paused);
  bool IsPaused() const { return isPaused_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool Loops() const { return loop_; }
  void SetSpeed(float speed);
  float Speed() const { return speed_; }
  void SetVolume(float volume);
  float Volume() const { return volume_; }

  MovieStatus Status() const { return status_; }
  bool IsRunning() const { return status_ == MovieStatus::Preparing || status_ == MovieStatus::Playing; }
  // In seconds; both are 0 while stopped.
  float Position() const { return static_cast<float>(seconds_); }
  float Duration() const;

  void Advance(float seconds);
  // What to show now, or null. The last frame stays after the end.
  Texture* Picture();

 private:
  struct Reel;

  void Load();
  void StartSound();
  void FailWith(const std::exception& exception);

  std::shared_ptr<Archive> archive_;
  std::string name_;
  std::unique_ptr<Reel> reel_;
  Playback sound_;
  MovieStatus status_ = MovieStatus::Stopped;
  double seconds_ = 0;
  float speed_ = 1;
  float volume_ = 1;
  bool loop_ = false;
  bool isPaused_ = false;
};

}  // namespace velkars
