#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/CueSheet.h"

namespace velkars {

struct Voice;

enum class SoundStatus { Stopped, Preparing, Playing, PlayEnd, Error };

// One sounding of a cue. An empty handle reads as stopped; a paused playback still counts as playing.
class Playback {
 public:
  Playback() = default;

  SoundStatus Status() const;
  bool IsPaused() const;
  // From the cue's beginning, so it includes the start time and wraps with a loop.
  int PositionMilliseconds() const;
  void Pause();
  void Resume();
  void Stop();
  // These multiply whatever the cue, its player and its category say.
  void SetVolume(float volume);
  void SetSpeed(float speed);

 private:
  friend class Sound;
  explicit Playback(std::shared_ptr<Voice> voice) : voice_(std::move(voice)) {}

  std::shared_ptr<Voice> voice_;
};

// Starts cues, which overlap until they end or are stopped. Destroying the player stops them.
class SoundPlayer {
 public:
  SoundPlayer() = default;
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;
  ~SoundPlayer() { Stop(); }

  // The settings hold for every later Start. Starting a cue that the sheet lacks gives the error status.
  void SetCue(const CueSheet& sheet, std::string_view name) { cue_ = sheet.Share(name); }
  void SetStartTime(int milliseconds) { startMilliseconds_ = milliseconds; }
  void SetPitch(float cents) { cents_ = cents; }
  void SetVolume(float volume) { volume_ = volume; }

  Playback Start();
  void Stop();
  // Playing while any playback is; otherwise how the last one ended.
  SoundStatus Status() const;

 private:
  std::shared_ptr<Cue> cue_;
  int startMilliseconds_ = 0;
  float cents_ = 0;
  float volume_ = 1;
  std::vector<Playback> playbacks_;
};

// The mixer. Positions and states follow the engine's unscaled clock, with or without a device to hear them on.
class Sound {
 public:
  static constexpr int kCaptureRate = 44100;

  // Happens by itself once there is a window. Without a sound card the game stays silent.
  static void OpenDevice();
  // Mixes into memory instead: Capture answers the next stretch of mono samples.
  static void OpenLoopback();
  static std::vector<float> Capture(float seconds);
  // Stops everything, closes the device and forgets the project and the volumes.
  static void Shutdown();
  static void Update(float unscaledDeltaTime);
  // While the game is in the background (each frame, as the application's focus says) nothing sounds and every
  // position stands still, so that music and voices go on from where they were.
  static void Hold(bool held);
  static bool IsHeld();

  // Reads the categories with their buses, limits and control curves. Logs an error and answers false if it cannot.
  static bool RegisterProject(const std::string& path);
  static void SetCategoryVolume(std::string_view category, float volume);
  static float CategoryVolume(std::string_view category);
  // The project's curve for the control turns the value into the category's playback rate.
  static void SetCategoryControl(std::string_view category, std::string_view control, float value);
  static std::optional<float> CategoryControl(std::string_view category, std::string_view control);
  static void SetBusVolume(std::string_view bus, float volume);
  static float BusVolume(std::string_view bus);

  static Playback Play(std::shared_ptr<Cue> cue, int startMilliseconds = 0, float rate = 1, float volume = 1);
  // The names of the cues that are playing and not paused, oldest first, none while held; with a category, only its.
  static std::vector<std::string> PlayingCues(std::string_view category = {});
  // The playbacks that the mixer keeps, ended ones included until it lets them go.
  static int VoiceCount();
  // How many times the cue has been started since the mixer was last shut down, a stop and start within a frame too.
  static int StartsOf(std::string_view cue);
};

}  // namespace velkars
