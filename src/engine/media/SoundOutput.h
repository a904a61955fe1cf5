#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/Decoding.h"

namespace velkars {

// A cue's wave data on its way from the file to the device.
struct Wave {
  ~Wave();

  std::string encoded;
  std::future<Pcm> decoding;
  unsigned buffer = 0;
  int deviceSerial = 0;  // Of the device that owns `buffer`.
};

// The sound card, or memory. A channel is a number other than 0.
namespace SoundOutput {

bool OpenDevice();
void OpenLoopback(int rate);
void Close();
bool IsOpen();
std::vector<float> Render(int sampleCount);

// Whether the wave can be played yet; long ones are decoded on another thread. Throws when it is damaged.
bool Prepare(Wave& wave);
// 0 when every channel is taken. The channel is silent until it is resumed.
unsigned Acquire(const Wave& wave, double startSeconds, bool loop);
void Adjust(unsigned channel, float gain, float rate);
void SetPaused(unsigned channel, bool paused);
bool IsSounding(unsigned channel);
void Release(unsigned channel);

}  // namespace SoundOutput
}  // namespace velkars
