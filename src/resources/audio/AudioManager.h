#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "resources/audio/SoundType.h"

namespace velkars {

class CueSheet;
class Playback;
class SoundPlayer;
enum class SoundStatus;

// The contexts, each with its own music and effect sheets.
enum class MyAcb { AVG, Battle, Main };

// Plays music, effects and voices. A cue that the loaded sheets lack is silently ignored.
class AudioManager {
 public:
  static void InitAudioManager();
  static void ApplyStoredVolumes();
  static void ChangeVolume_Music(float volume);
  static void ChangeVolume_Sound(float volume);
  static void ChangeVolume_CV(float volume);
  static void ChangeVolume_Main(float volume);
  static float Volume_Sound();

  static void LoadOtherAcb(MyAcb context);
  static void LoadOtherAcb_PreviousType(bool playOld);

  static void PlayerMusic(std::string_view cue);
  // Beside whatever plays, from a time on. Answers the cue's length in milliseconds, or none when nothing started.
  static std::optional<int> PlayerOtherMusic(std::string_view cue, int startMilliseconds, Playback& playback);
  static void CurBGM_Pause(std::string_view temporaryCue = {});
  static void CurBGM_Play();
  static void StopMusic();
  static const std::string& CurBGM();

  // Stops the voice that plays. Answers the cue's length in seconds, or 0 when the sheet lacks it.
  static float PlayCVSound(const CueSheet* sheet, std::string_view cue);
  static void PlayCVSound_AVG(std::string_view cue);
  static void StopCVSound();
  static SoundStatus GetCVStatus();

  static void PlayerSoundEffects(SoundType type) { PlayerSoundEffects(CueName(type)); }
  static void PlayerSoundEffects(std::string_view cue);
  static void PlayerSoundEffects(SoundPlayer& player, std::string_view cue);
  static void StopSound();
  static float GetCurPitch();
};

}  // namespace velkars
