/*
 * Plays cues as voices whose position and status are kept by the mixer's own clock, while the
 * device is merely brought into line with them. Play creates a voice and hands out a handle to it;
 * Update then moves each voice by the frame's time and its rate, and drops it once it has ended
 * and given back its channel. Setters change the shared mixer state and call Sync, which pushes
 * gain, rate and pause to the device. A voice can therefore run and end without ever having a
 * channel.
 */
#include "engine/media/Sound.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/media/Archive.h"
#include "engine/media/SoundOutput.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"

namespace velkars {

// Shared between the mixer's list and the Playback handles, so a handle can still read the final
// status after the mixer has let go. A channel of 0 means that the device is not playing it.
struct Voice {
  std::shared_ptr<Cue> cue;
  SoundStatus status = SoundStatus::Playing;
  double seconds = 0;
  float rate = 1;
  float volume = 1;
  float ownSpeed = 1;
  float ownVolume = 1;
  bool isPaused = false;
  unsigned channel = 0;
};

namespace {

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

struct Control {
  std::vector<Vec2> curve;
  std::optional<float> value;

  // Interpolates between neighbouring points, which must be in rising order of x. With points (0,
  // 1) and (1, 2), a value of 0.25 gives 1.25. Values beyond either end take that end's y, and a
  // control without a value or a curve leaves the rate at 1.
  float Rate() const {
    if (!value || curve.empty()) return 1;
    const auto after = std::ranges::find_if(curve, [&](Vec2 point) { return point.x > *value; });
    if (after == curve.begin()) return after->y;
    const Vec2 before = after[-1];
    return after == curve.end() ? before.y : Lerp(before.y, after->y, (*value - before.x) / (after->x - before.x));
  }
};

struct Category {
  std::string bus = "MasterOut";
  float volume = 1;
  int limit = 0;
  ByName<Control> controls;
};

// The voices stand in the order they were started, which MakeRoomIn and PlayingCues rely on.
struct Mixer {
  ByName<Category> categories;
  ByName<float> buses;
  std::vector<std::shared_ptr<Voice>> voices;
  ByName<int> starts;
  bool isHeld = false;
  bool hasTriedDevice = false;
};

// Never destroyed, because players may be.
Mixer& TheMixer() {
  static auto* mixer = new Mixer;
  return *mixer;
}

// Creates the category at its first mention, so a volume or control can be set before the project
// is registered.
Category& CategoryOf(std::string_view name) { return TheMixer().categories[std::string(name)]; }

float RateOf(const Voice& voice) {
  float rate = voice.rate * voice.ownSpeed;
  for (const auto& [name, control] : CategoryOf(voice.cue->category).controls) rate *= control.Rate();
  // Never negative, so a position cannot run backwards.
  return rate > 0 ? rate : 0;
}

// The first outcome stays: a voice that has already reached PlayEnd is not turned into Stopped.
// Zeroing the channel makes a second call harmless.
void End(Voice& voice, SoundStatus status) {
  if (voice.status == SoundStatus::Playing) voice.status = status;
  if (voice.channel) SoundOutput::Release(std::exchange(voice.channel, 0));
}

// Brings the device level with the voice.
void Sync(Voice& voice) {
  if (voice.status != SoundStatus::Playing || !SoundOutput::IsOpen()) return;
  Cue& cue = *voice.cue;
  if (!voice.channel) {
    bool isReady = false;
    if (cue.isBroken || !Guard("Decoding " + cue.name, [&] { isReady = SoundOutput::Prepare(*cue.wave); })) {
      cue.isBroken = true;
      return End(voice, SoundStatus::Error);
    }
    if (isReady) voice.channel = SoundOutput::Acquire(*cue.wave, voice.seconds, cue.loop);
    // Still decoding, or no channel was free. Update tries again each frame, and the sound then
    // comes in at the position the clock has reached.
    if (!voice.channel) return;
  }
  const Category& category = CategoryOf(cue.category);
  const float gain = cue.volume * voice.volume * voice.ownVolume * category.volume * Sound::BusVolume(category.bus);
  SoundOutput::Adjust(voice.channel, Clamp01(gain), RateOf(voice));
  // A rate of 0 pauses the channel, just as it stops the voice's clock in Update.
  SoundOutput::SetPaused(voice.channel, voice.isPaused || TheMixer().isHeld || RateOf(voice) == 0);
}

void SyncAll() {
  for (const auto& voice : TheMixer().voices) Sync(*voice);
}

void Advance(Voice& voice, double seconds) {
  if (voice.status != SoundStatus::Playing || voice.isPaused) return;
  const double length = voice.cue->lengthMilliseconds / 1000.0;
  voice.seconds += seconds;
  if (voice.seconds < length) return;
  // A loop of 2 seconds at 1.9 that advances by 0.3 lands at 0.2. A loop without length ends
  // instead, because fmod by 0 gives no position.
  if (voice.cue->loop && length > 0) {
    voice.seconds = std::fmod(voice.seconds, length);
  } else {
    voice.seconds = length;
    voice.status = SoundStatus::PlayEnd;
  }
}

// The oldest playbacks of a full category give way.
void MakeRoomIn(const std::string& category) {
  // Called before the new voice joins the list. With a limit of 2, the newest playing voice brings
  // room to 1 and stays, the next brings it to 0 and ends, which leaves one place. A limit of 0 or
  // less means no limit.
  int room = CategoryOf(category).limit;
  if (room <= 0) return;
  auto& voices = TheMixer().voices;
  for (auto at = voices.rbegin(); at != voices.rend(); ++at) {
    Voice& voice = **at;
    if (voice.status == SoundStatus::Playing && voice.cue->category == category && --room <= 0) {
      End(voice, SoundStatus::Stopped);
    }
  }
}

// A broken cue is logged at its first play only, so that a button tapped again adds no error.
bool ReadWave(Cue& cue) {
  // A cue can have its wave and still be broken, when Sync failed to decode it.
  if (cue.wave || cue.isBroken) return !cue.isBroken;
  cue.isBroken = !Guard("Playing " + cue.name, [&] {
    std::string encoded = cue.waves->Read(*cue.waves->Find(cue.name, "ogg"));
    cue.wave = std::make_shared<Wave>();
    cue.wave->encoded = std::move(encoded);
  });
  return !cue.isBroken;
}

void OnFrame() {
  if (Window::IsOpen()) Sound::OpenDevice();
  // Before Update, so that the frame in which the focus is lost no longer moves the positions.
  Sound::Hold(!Application::IsFocused());
  Sound::Update(Time::UnscaledDelta());
}

const bool kHooked = Application::AddHook(Phase::Media, OnFrame) && Application::AddShutdownHook(Sound::Shutdown);

}  // namespace

SoundStatus Playback::Status() const {
  if (!voice_) return SoundStatus::Stopped;
  // A disposed cue reads as stopped at once, although its voice is ended only by the next Update.
  return voice_->status == SoundStatus::Playing && voice_->cue->isDisposed ? SoundStatus::Stopped : voice_->status;
}

bool Playback::IsPaused() const { return Status() == SoundStatus::Playing && voice_->isPaused; }

int Playback::PositionMilliseconds() const { return voice_ ? RoundHalfAway(voice_->seconds * 1000) : 0; }

void Playback::Pause() {
  if (!voice_) return;
  voice_->isPaused = true;
  Sync(*voice_);
}

void Playback::Resume() {
  if (!voice_) return;
  voice_->isPaused = false;
  Sync(*voice_);
}

void Playback::Stop() {
  if (voice_) End(*voice_, SoundStatus::Stopped);
}

void Playback::SetVolume(float volume) {
  if (!voice_) return;
  voice_->ownVolume = volume;
  Sync(*voice_);
}

void Playback::SetSpeed(float speed) {
  if (!voice_) return;
  voice_->ownSpeed = speed;
  Sync(*voice_);
}

Playback SoundPlayer::Start() {
  // Ended playbacks are dropped here rather than when they end, so that Status can still tell how
  // the last one went.
  std::erase_if(playbacks_, [](const Playback& playback) { return playback.Status() != SoundStatus::Playing; });
  // Cents become a rate: 1200 give 2, -1200 give 0.5 and 0 gives 1.
  return playbacks_.emplace_back(Sound::Play(cue_, startMilliseconds_, std::exp2(cents_ / 1200), volume_));
}

void SoundPlayer::Stop() {
  for (Playback& playback : playbacks_) playback.Stop();
  playbacks_.clear();
}

SoundStatus SoundPlayer::Status() const {
  for (const Playback& playback : playbacks_) {
    if (playback.Status() == SoundStatus::Playing) return SoundStatus::Playing;
  }
  return playbacks_.empty() ? SoundStatus::Stopped : playbacks_.back().Status();
}

// Once a run: a machine without a sound card does not grow one.
void Sound::OpenDevice() {
  // The flag is set only when no device is open, and Shutdown resets it, so a later run may try
  // again.
  if (SoundOutput::IsOpen() || std::exchange(TheMixer().hasTriedDevice, true)) return;
  if (!SoundOutput::OpenDevice()) Log::Warning("There is no sound device; playing silently");
}

void Sound::OpenLoopback() {
  if (!SoundOutput::IsOpen()) SoundOutput::OpenLoopback(kCaptureRate);
}

std::vector<float> Sound::Capture(float seconds) { return SoundOutput::Render(RoundHalfAway(seconds * kCaptureRate)); }

void Sound::Shutdown() {
  // Channels are released while the device is still open. Handles that outlive the mixer keep a
  // stopped voice without a channel.
  for (const auto& voice : TheMixer().voices) End(*voice, SoundStatus::Stopped);
  TheMixer() = {};
  SoundOutput::Close();
}

void Sound::Hold(bool held) {
  // Called every frame, so the voices are synced only when the state changes.
  if (std::exchange(TheMixer().isHeld, held) != held) SyncAll();
}

bool Sound::IsHeld() { return TheMixer().isHeld; }

void Sound::Update(float unscaledDeltaTime) {
  auto& voices = TheMixer().voices;
  for (const auto& voice : voices) {
    if (voice->cue->isDisposed) End(*voice, SoundStatus::Stopped);
    // The position moves at the rate the device is given: 0.1 seconds at rate 1.5 add 0.15.
    if (!IsHeld()) Advance(*voice, double{unscaledDeltaTime} * RateOf(*voice));
    if (!voice->channel) Sync(*voice);
    // The device runs a little behind the clock, so a tail is left to ring out.
    if (voice->status == SoundStatus::PlayEnd && voice->channel && !SoundOutput::IsSounding(voice->channel)) {
      End(*voice, SoundStatus::PlayEnd);
    }
  }
  // A voice at PlayEnd stays while it has a channel; erasing it earlier would lose the channel
  // number before its release.
  std::erase_if(voices, [](const auto& voice) { return voice->status != SoundStatus::Playing && !voice->channel; });
}

bool Sound::RegisterProject(const std::string& path) {
  return Guard("Registering the sound project", [&] {
    const Archive archive(path);
    const Archive::Entry* entry = archive.Find("categories", "json");
    if (!entry) Fail("{} has no categories", path);
    const Json categories = Json::Parse(archive.Read(*entry));
    for (const auto& [name, settings] : categories.Members()) {
      Category& category = CategoryOf(name);
      category.bus = settings.TextOr("bus", category.bus);
      category.limit = settings.IntOr("limit");
      if (!settings.Has("controls")) continue;
      for (const auto& [control, points] : settings["controls"].Members()) {
        // Emptied first, so registering again replaces the points instead of adding to them. The
        // control's value is kept.
        std::vector<Vec2>& curve = category.controls[control].curve = {};
        for (const Json& point : points) curve.emplace_back(point[size_t{0}].Float(), point[1].Float());
      }
    }
  });
}

void Sound::SetCategoryVolume(std::string_view category, float volume) {
  CategoryOf(category).volume = volume;
  SyncAll();
}

float Sound::CategoryVolume(std::string_view category) { return CategoryOf(category).volume; }

void Sound::SetCategoryControl(std::string_view category, std::string_view control, float value) {
  CategoryOf(category).controls[std::string(control)].value = value;
  SyncAll();
}

std::optional<float> Sound::CategoryControl(std::string_view category, std::string_view control) {
  return CategoryOf(category).controls[std::string(control)].value;
}

void Sound::SetBusVolume(std::string_view bus, float volume) {
  TheMixer().buses[std::string(bus)] = volume;
  SyncAll();
}

// Looks up without inserting; a bus that was never set counts as 1.
float Sound::BusVolume(std::string_view bus) {
  const auto found = TheMixer().buses.find(bus);
  return found == TheMixer().buses.end() ? 1 : found->second;
}

Playback Sound::Play(std::shared_ptr<Cue> cue, int startMilliseconds, float rate, float volume) {
  auto voice = std::make_shared<Voice>(Voice{.cue = cue, .rate = rate, .volume = volume});
  // The failed voice never enters the mixer, but the caller still gets a handle, which reads
  // Error.
  if (!cue || cue->isDisposed || !ReadWave(*cue)) {
    voice->status = SoundStatus::Error;
    return Playback(voice);
  }
  MakeRoomIn(cue->category);
  ++TheMixer().starts[cue->name];
  TheMixer().voices.push_back(voice);
  // The start time is not scaled by the rate. A non-looping cue started at or past its length goes
  // straight to PlayEnd and is never heard.
  Advance(*voice, std::max(startMilliseconds, 0) / 1000.0);
  Sync(*voice);
  return Playback(voice);
}

int Sound::StartsOf(std::string_view cue) {
  const auto found = TheMixer().starts.find(cue);
  return found == TheMixer().starts.end() ? 0 : found->second;
}

int Sound::VoiceCount() { return static_cast<int>(TheMixer().voices.size()); }

std::vector<std::string> Sound::PlayingCues(std::string_view category) {
  std::vector<std::string> names;
  if (IsHeld()) return names;
  for (const auto& voice : TheMixer().voices) {
    if (!category.empty() && voice->cue->category != category) continue;
    if (Playback(voice).Status() == SoundStatus::Playing && !voice->isPaused) names.push_back(voice->cue->name);
  }
  return names;
}

}  // namespace velkars
