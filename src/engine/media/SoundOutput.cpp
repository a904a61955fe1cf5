/*
 * Wraps one OpenAL device, either the sound card or a loopback that renders into memory, and turns
 * waves into buffers and channels for it. Prepare must have returned true for a wave before
 * Acquire uses its buffer; SetPaused then starts the channel. The device, its context and a serial
 * number are shared globals, and the serial tells whether a wave's buffer belongs to the device
 * that is open now.
 */
#include "engine/media/SoundOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <cstdlib>

#include "engine/core/Error.h"

namespace velkars {
namespace {

// Shorter waves decode in about a millisecond, and an effect must not start late.
constexpr size_t kDecodeAtOnceBelow = 32 * 1024;

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
// Starts at 1 while a new wave has 0, so an unprepared wave never matches. Close raises it, which
// makes every buffer made before out of date.
int deviceSerial = 1;
bool isLoopback = false;

bool Start(ALCdevice* opened, const ALCint* attributes) {
  device = opened;
  context = device ? alcCreateContext(device, attributes) : nullptr;
  if (context && alcMakeContextCurrent(context)) return true;
  SoundOutput::Close();
  return false;
}

void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card, both libraries explain at length on the console why there is none; the caller says so once.
// A setting of the player's own still counts.
void QuietenLibraries() {
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY)) {
    if (auto* set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreAlsa);
  }
}

ALint StateOf(unsigned channel) {
  // Stays at stopped if the query fails.
  ALint state = AL_STOPPED;
  alGetSourcei(channel, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

Wave::~Wave() {
  // The left side is the wave's own serial. After a device change the number in buffer could name
  // another wave's buffer, so it is not deleted.
  if (deviceSerial == velkars::deviceSerial) alDeleteBuffers(1, &buffer);
}

bool SoundOutput::OpenDevice() {
  Close();
  QuietenLibraries();
  return Start(alcOpenDevice(nullptr), nullptr);
}

void SoundOutput::OpenLoopback(int rate) {
  Close();
  const ALCint attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
  if (!Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes)) Fail("The loopback sound device cannot be opened");
  // Set after Start, because Close clears it.
  isLoopback = true;
}

void SoundOutput::Close() {
  if (context) {
    // A context must not be current when it is destroyed, and it has to go before its device.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
  if (device) alcCloseDevice(device);
  context = nullptr;
  device = nullptr;
  isLoopback = false;
  ++deviceSerial;
}

bool SoundOutput::IsOpen() { return context != nullptr; }

std::vector<float> SoundOutput::Render(int sampleCount) {
  if (!isLoopback) Fail("Only the loopback device can be captured");
  std::vector<float> samples(static_cast<size_t>(sampleCount));
  alcRenderSamplesSOFT(device, samples.data(), sampleCount);
  return samples;
}

bool SoundOutput::Prepare(Wave& wave) {
  if (wave.deviceSerial == deviceSerial) return true;
  if (!wave.decoding.valid()) {
    const bool atOnce = isLoopback || wave.encoded.size() < kDecodeAtOnceBelow;
    // The decoder gets its own copy of the bytes; the original stays for decoding again after a
    // device change. Destroying a wave waits for a decode still running on its thread.
    wave.decoding = std::async(atOnce ? std::launch::deferred : std::launch::async, DecodeOgg, wave.encoded);
  }
  // A deferred task reports deferred, not timeout, so it falls through and get decodes it on this
  // thread.
  if (wave.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return false;

  // Rethrows a decoding error and leaves the future invalid, so a later call starts a new decode.
  const Pcm pcm = wave.decoding.get();
  alGenBuffers(1, &wave.buffer);
  alBufferData(wave.buffer, pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.samples.data(),
               static_cast<ALsizei>(pcm.samples.size() * sizeof(std::int16_t)), pcm.rate);
  wave.deviceSerial = deviceSerial;
  return true;
}

unsigned SoundOutput::Acquire(const Wave& wave, double startSeconds, bool loop) {
  ALuint channel = 0;
  alGenSources(1, &channel);
  if (channel == 0) return 0;
  alSourcei(channel, AL_BUFFER, static_cast<ALint>(wave.buffer));
  alSourcei(channel, AL_LOOPING, loop);
  alSourcef(channel, AL_SEC_OFFSET, static_cast<float>(startSeconds));
  return channel;
}

void SoundOutput::Adjust(unsigned channel, float gain, float rate) {
  alSourcef(channel, AL_GAIN, gain);
  alSourcef(channel, AL_PITCH, rate);
}

void SoundOutput::SetPaused(unsigned channel, bool paused) {
  const ALint state = StateOf(channel);
  if (paused && state == AL_PLAYING) alSourcePause(channel);
  // Playing a source that already plays would restart it. A stopped one is left alone, so a
  // finished sound is not repeated.
  if (!paused && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(channel);
}

bool SoundOutput::IsSounding(unsigned channel) { return StateOf(channel) == AL_PLAYING; }

void SoundOutput::Release(unsigned channel) { alDeleteSources(1, &channel); }

}  // namespace velkars
