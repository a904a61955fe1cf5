/*
 * Plays music, effects and voices on three players that share one AudioState, made on first use.
 * LoadOtherAcb picks the music and effect sheets for a context, and the play methods then look
 * their cues up in them, so a context must be loaded before its cues can sound. InitAudioManager
 * prepares all this and enters Main. The names of the current and the previous music are kept, so
 * that a return to the earlier context can start its music again.
 */
#include "resources/audio/AudioManager.h"

#include "engine/core/Math.h"
#include "engine/device/AppSettings.h"
#include "engine/device/Prefs.h"
#include "engine/device/Storage.h"
#include "engine/media/Sound.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"

namespace velkars {

namespace {

// A loaded sheet, and the context that owns it.
struct MyAcbInfo {
  // Also false while there is no sheet, so a true answer is what permits dereferencing `sheet`.
  bool Has(std::string_view cue) const { return sheet && sheet->Has(cue); }

  std::optional<MyAcb> context;
  CueSheetPtr sheet;
};

// Members are destroyed last to first, so the playbacks and players go before the sheets they play
// from.
struct AudioState {
  MyAcbInfo base, music, effects;
  SoundPlayer musicPlayer, effectPlayer, voicePlayer;
  Playback currentMusic, temporaryMusic;
  MyAcb previousContext = MyAcb::Main;
  std::string previousCue, currentCue;
  float effectVolume = 1;
};

std::unique_ptr<AudioState> state;

const bool kHooked = Application::AddShutdownHook([] { state.reset(); });

AudioState& Audio() {
  if (!state) state = std::make_unique<AudioState>();
  return *state;
}

CueSheetPtr LoadEffects(const std::string& name) { return CueSheet::Load(Storage::PersistentPath(name + ".acb")); }

CueSheetPtr LoadMusic(const std::string& name) {
  return CueSheet::Load(Storage::PersistentPath(name + ".acb"), Storage::PersistentPath(name + ".awb"));
}

// Sets the start time on every call because the player keeps the last one: without the 0, music
// could begin at a time left behind by PlayerOtherMusic.
Playback Play(SoundPlayer& player, const CueSheet& sheet, std::string_view cue, int startMilliseconds = 0) {
  player.SetCue(sheet, cue);
  player.SetStartTime(startMilliseconds);
  return player.Start();
}

// "NONE" is how data says that a place has no music of its own.
bool IsNewMusic(std::string_view cue) { return cue != "NONE" && cue != Audio().currentCue && Audio().music.Has(cue); }

void Silence(SoundPlayer& player) {
  player.Stop();
  player.SetPitch(0);
}

}  // namespace

void AudioManager::InitAudioManager() {
  Sound::RegisterProject(Storage::PersistentPath("Velkaras.acf"));
  if (!Audio().base.sheet) Audio().base.sheet = LoadEffects("SE_Base");
  ApplyStoredVolumes();
  LoadOtherAcb(MyAcb::Main);
}

void AudioManager::ApplyStoredVolumes() {
  ChangeVolume_Music(Prefs::GetFloatIn("Volume_Music", 0, 1, 1));
  ChangeVolume_Sound(Prefs::GetFloatIn("Volume_Sound", 0, 1, 1));
  ChangeVolume_CV(Prefs::GetFloatIn("Volume_CV", 0, 1, 1));
}

void AudioManager::ChangeVolume_Music(float volume) { Sound::SetCategoryVolume("Category_BGM", Clamp01(volume)); }
void AudioManager::ChangeVolume_CV(float volume) { Sound::SetCategoryVolume("Category_Voice", Clamp01(volume)); }
void AudioManager::ChangeVolume_Main(float volume) { Sound::SetBusVolume("MasterOut", Clamp01(volume)); }
float AudioManager::Volume_Sound() { return Audio().effectVolume; }

void AudioManager::ChangeVolume_Sound(float volume) {
  Audio().effectVolume = Clamp01(volume);
  for (const char* category : {"Category_SE", "Category_limit_SE"}) Sound::SetCategoryVolume(category, Volume_Sound());
}

void AudioManager::LoadOtherAcb(MyAcb context) {
  AudioState& audio = Audio();
  audio.previousContext = audio.effects.context.value_or(audio.previousContext);
  // Battle borrows Main's music sheet, so `music.context` is never Battle. Going from Main to
  // Battle therefore stops the playing music and remembers its cue, yet keeps the sheet loaded;
  // only the effects change, from "SE_UI" to the battle sheet.
  if (audio.music.context != context && audio.musicPlayer.Status() == SoundStatus::Playing) {
    if (!audio.currentCue.empty()) audio.previousCue = audio.currentCue;
    StopMusic();
  }

  const bool isStory = context == MyAcb::AVG;
  if (const MyAcb owner = isStory ? MyAcb::AVG : MyAcb::Main; audio.music.context != owner) {
    audio.music = {owner, LoadMusic(isStory ? "BGM_AVG" : "BGM_Main")};
  }
  if (audio.effects.context == context) return;
  // Stopped before the sheet it may be playing from is replaced.
  audio.effectPlayer.Stop();
  const std::string battleSheet = "SE_Battle" + AppSettings::GetString("AreaClothing");
  audio.effects = {context, LoadEffects(isStory ? "SE_AVG" : context == MyAcb::Battle ? battleSheet : "SE_UI")};
}

// With `playOld`, the current cue is cleared first. Otherwise LoadOtherAcb would store it over
// `previousCue`, and the wrong music would come back.
void AudioManager::LoadOtherAcb_PreviousType(bool playOld) {
  if (playOld) Audio().currentCue.clear();
  LoadOtherAcb(Audio().previousContext);
  if (playOld) PlayerMusic(Audio().previousCue);
}

void AudioManager::PlayerMusic(std::string_view cue) {
  if (!IsNewMusic(cue)) return;
  AudioState& audio = Audio();
  audio.musicPlayer.Stop();
  audio.currentMusic = Play(audio.musicPlayer, *audio.music.sheet, cue);
  audio.currentCue = cue;
}

// Shares the music player without stopping it and leaves `currentCue` alone, so CurBGM still names
// the main music. The caller controls the new sound through `playback`, which is emptied first and
// stays so when nothing starts.
std::optional<int> AudioManager::PlayerOtherMusic(std::string_view cue, int startMilliseconds, Playback& playback) {
  playback = {};
  if (!IsNewMusic(cue)) return std::nullopt;
  const CueSheet& sheet = *Audio().music.sheet;
  const int length = sheet.Find(cue)->lengthMilliseconds;
  if (length < 0) return std::nullopt;
  SoundPlayer& player = Audio().musicPlayer;
  // A negative start leaves the player's start time as it was.
  if (startMilliseconds >= 0) player.SetStartTime(startMilliseconds);
  player.SetCue(sheet, cue);
  playback = player.Start();
  return length;
}

// Pauses the playback, not the player, so the temporary cue can run on the same player until
// CurBGM_Play resumes the music. A cue that the music sheet lacks makes this only a pause.
void AudioManager::CurBGM_Pause(std::string_view temporaryCue) {
  AudioState& audio = Audio();
  audio.currentMusic.Pause();
  if (!audio.music.Has(temporaryCue)) return;
  audio.temporaryMusic.Stop();
  audio.temporaryMusic = Play(audio.musicPlayer, *audio.music.sheet, temporaryCue);
}

void AudioManager::CurBGM_Play() {
  Audio().temporaryMusic.Stop();
  Audio().currentMusic.Resume();
}

void AudioManager::StopMusic() {
  Audio().musicPlayer.Stop();
  // Otherwise that music could not be started again.
  Audio().currentCue.clear();
}

const std::string& AudioManager::CurBGM() { return Audio().currentCue; }

// The cue is checked before the stop, so a missing one leaves the current voice speaking. A cue of
// 2500 milliseconds answers 2.5.
float AudioManager::PlayCVSound(const CueSheet* sheet, std::string_view cue) {
  if (!sheet || !sheet->Has(cue)) return 0;
  Audio().voicePlayer.Stop();
  Play(Audio().voicePlayer, *sheet, cue);
  return sheet->Find(cue)->lengthMilliseconds / 1000.0f;
}

void AudioManager::PlayCVSound_AVG(std::string_view cue) { PlayCVSound(Audio().effects.sheet.get(), cue); }
void AudioManager::StopCVSound() { Silence(Audio().voicePlayer); }
SoundStatus AudioManager::GetCVStatus() { return Audio().voicePlayer.Status(); }

void AudioManager::PlayerSoundEffects(std::string_view cue) { PlayerSoundEffects(Audio().effectPlayer, cue); }

void AudioManager::PlayerSoundEffects(SoundPlayer& player, std::string_view cue) {
  // The base sheet wins when both sheets have the cue.
  const MyAcbInfo& source = Audio().base.Has(cue) ? Audio().base : Audio().effects;
  if (!source.Has(cue)) return;
  // Game speed 1 gives a control value of about 0.33, and speed 3 gives 1.
  Sound::SetCategoryControl("Category_limit_SE", "AisacControl_playback_rate", Time::Scale() / 3);
  Play(player, *source.sheet, cue);
}

void AudioManager::StopSound() { Silence(Audio().effectPlayer); }
// Normal speed gives 0, speed 1.5 gives 400 and speed 2 gives 800. The caller has to apply it to a
// player.
float AudioManager::GetCurPitch() { return (Time::Scale() - 1) * 800; }

}  // namespace velkars
